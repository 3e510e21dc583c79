// The game itself, launched as a player would launch it, timed to its first picture in the window and to its menu
// settled: the fades over and the play button there to be pressed.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/program_folder.h"

namespace {

constexpr int kLaunches = 5;
/// A game that has shown nothing by then will not.
constexpr int kPatienceMs = 30'000;

using Clock = std::chrono::steady_clock;

/// Starts a program with its standard output in a pipe, and its standard error thrown away.
pid_t Launch(const std::vector<std::string>& command, int& output) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        _exit(127);
    }
    close(ends[1]);
    output = ends[0];
    return child;
}

/// Reads until a line starts with the text, or the pipe closes, or patience runs out. `text` keeps what was read after
/// that line, for the next call.
bool AwaitLine(int output, const std::string& start, std::string& text) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(kPatienceMs);
    for (;;) {
        for (std::size_t line = 0, next; (next = text.find('\n', line)) != text.npos; line = next + 1) {
            if (text.compare(line, start.size(), start) != 0) continue;
            text.erase(0, next + 1);
            return true;
        }
        pollfd waiting{output, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        char buffer[4096];
        const ssize_t read =
            left > 0 && poll(&waiting, 1, static_cast<int>(left)) > 0 ? ::read(output, buffer, sizeof buffer) : 0;
        if (read <= 0) return false;
        text.append(buffer, read);
    }
}

void Stop(pid_t child, int output) {
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    close(output);
}

/// The processor time that a process has had so far, all its threads together.
double ProcessorSeconds(pid_t process) {
    std::ifstream file("/proc/" + std::to_string(process) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // After the name: state, then eleven more before the user and system times.
    for (int skip = 0; skip < 11; ++skip) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// An X server of its own, as large as the window, for a machine with no display.
struct XServer {
    pid_t process = -1;
    int output = -1;

    XServer() {
        if (std::getenv("DISPLAY")) return;
        process = Launch({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x720x24"}, output);
        std::string display;
        char digit = 0;
        while (read(output, &digit, 1) == 1 && digit != '\n') display += digit;
        if (!display.empty()) setenv("DISPLAY", (":" + display).c_str(), 1);
    }
    ~XServer() {
        if (process <= 0) return;
        Stop(process, output);
        unsetenv("DISPLAY");
    }
};

double Median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

/// Each launch is a first start, in an empty data folder. The first of them only warms the caches.
void FirstPicture(benchmark::State& state) {
    const XServer screen;
    if (!std::getenv("DISPLAY")) return state.SkipWithError("There is no display, and Xvfb could not start one.");
    const std::string game = (test::ProgramFolder() / "tiblo").string();
    setenv("TIBLO_SAY_FIRST_PICTURE", "1", 1);
    setenv("TIBLO_SAY_SETTLED", "1", 1);

    for (auto _ : state) {
        std::vector<double> clock, processor, settled;
        for (int launch = 0; launch <= kLaunches; ++launch) {
            const std::filesystem::path data =
                std::filesystem::temp_directory_path() / ("tiblo-first-picture-" + std::to_string(getpid()));
            std::filesystem::remove_all(data);
            int output = -1;
            const Clock::time_point start = Clock::now();
            const pid_t child = Launch({game, "--size", "1280x720", "--data", data.string()}, output);
            std::string said;
            const bool shown = AwaitLine(output, "First picture", said);
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            const double processorSeconds = ProcessorSeconds(child);
            const bool ready = shown && AwaitLine(output, "Settled", said);
            const double settledSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            Stop(child, output);
            std::filesystem::remove_all(data);
            if (!shown) return state.SkipWithError("The game showed nothing.");
            if (!ready) return state.SkipWithError("The menu never settled.");
            if (launch == 0) continue;
            clock.push_back(seconds);
            processor.push_back(processorSeconds);
            settled.push_back(settledSeconds);
        }
        state.counters["first_picture_s"] = Median(clock);
        state.counters["processor_s"] = Median(processor);
        state.counters["settled_menu_s"] = Median(settled);
    }
    unsetenv("TIBLO_SAY_FIRST_PICTURE");
    unsetenv("TIBLO_SAY_SETTLED");
}

BENCHMARK(FirstPicture)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
