/*
 * Turns each message into a prefixed line on stderr if its level is high enough, then passes the
 * bare message to the registered listeners. CurrentException gives exceptions the same path by
 * wording them as faults.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

std::map<int, Log::Listener>& Listeners() {
    static auto& listeners = *new std::map<int, Log::Listener>;
    return listeners;
}

LogLevel printLevel = LogLevel::Info;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "FAULT: ", "MISSING CONTENT: "};
    if (level >= printLevel) {
        // Not fmt::print, which throws when the terminal has gone or the disk is full.
        std::fputs(fmt::format("{}{}\n", kPrefixes[static_cast<int>(level)], message).c_str(), stderr);
    }
    // Listeners may add or remove listeners while being called, so the loop walks a copy; one
    // removed midway still gets this message.
    const auto snapshot = Listeners();
    for (const auto& [id, listener] : snapshot) listener(level, message);
}

void Log::CurrentException(const Object* culprit, std::string_view activity) {
    std::string what = "unknown exception";
    try {
        // Rethrowing is how the exception's type is found, so a handler must be active; with none,
        // this ends the program.
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    Fault(culprit ? fmt::format("{}, in {}: {}", culprit->DebugName(), activity, what)
                  : fmt::format("in {}: {}", activity, what));
}

int Log::AddListener(Listener listener) {
    static int lastId = 0;
    Listeners()[++lastId] = std::move(listener);
    return lastId;
}

void Log::RemoveListener(int id) {
    Listeners().erase(id);
}

void Log::SetPrintLevel(LogLevel level) {
    printLevel = level;
}

}  // namespace engine
