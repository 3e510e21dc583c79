// Put before a program with LD_PRELOAD, it shows that program a wall clock of its own: TIBLO_CLOCK_SHIFT seconds ahead,
// and every clock running TIBLO_CLOCK_RATE times as fast as the real one (a fraction for a slow one) from the start.
// Nothing else of the program changes, so a run whose printed log depends on the time can be told from one that does
// not.

#include <dlfcn.h>
#include <sys/time.h>

#include <array>
#include <cstdlib>
#include <ctime>

namespace {

using ClockReader = int (*)(clockid_t, timespec*);

/// The clocks that tell time; those of a thread's or a process's own work are left alone.
constexpr std::array kClocks = {CLOCK_REALTIME,        CLOCK_MONOTONIC,        CLOCK_MONOTONIC_RAW,
                                CLOCK_REALTIME_COARSE, CLOCK_MONOTONIC_COARSE, CLOCK_BOOTTIME};

struct Start {
    clockid_t clock;
    timespec real;
};

ClockReader realClock = nullptr;
std::array<Start, kClocks.size()> starts;
double shift = 0.0;
double rate = 1.0;

double Seconds(const timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double Setting(const char* variable, double usual) {
    const char* text = std::getenv(variable);
    return text ? std::atof(text) : usual;
}

__attribute__((constructor)) void TakeTheStart() {
    realClock = reinterpret_cast<ClockReader>(dlsym(RTLD_NEXT, "clock_gettime"));
    shift = Setting("TIBLO_CLOCK_SHIFT", 0.0);
    rate = Setting("TIBLO_CLOCK_RATE", 1.0);
    for (std::size_t i = 0; i < kClocks.size(); ++i) {
        starts[i].clock = kClocks[i];
        realClock(kClocks[i], &starts[i].real);
    }
}

}  // namespace

extern "C" {

int clock_gettime(clockid_t clock, timespec* time) {
    const int result = realClock(clock, time);
    for (const Start& start : starts) {
        if (start.clock != clock || result != 0) continue;
        const bool isCalendar = clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE;
        const double begun = Seconds(start.real);
        const double shown = begun + (Seconds(*time) - begun) * rate + (isCalendar ? shift : 0.0);
        time->tv_sec = static_cast<time_t>(shown);
        time->tv_nsec = static_cast<long>((shown - static_cast<double>(time->tv_sec)) * 1e9);
    }
    return result;
}

int gettimeofday(timeval* time, void*) {
    timespec now{};
    const int result = clock_gettime(CLOCK_REALTIME, &now);
    *time = {now.tv_sec, now.tv_nsec / 1000};
    return result;
}

time_t time(time_t* seconds) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    if (seconds) *seconds = now.tv_sec;
    return now.tv_sec;
}
}
