#pragma once

// The game's log, and the guard that keeps one misbehaving object from ending a child's play.

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/ref.h"

namespace engine {

/// An Error is something the game reports and copes with. A Fault is a bug, and MissingContent a hole in the content:
/// either fails a test.
enum class LogLevel { Info, Warning, Error, Fault, MissingContent };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Fault(std::string_view message) { Write(LogLevel::Fault, message); }
    static void MissingContent(std::string_view message) { Write(LogLevel::MissingContent, message); }

    /// Logs the exception being handled as a fault of `culprit` (which may be null) during `activity`.
    static void CurrentException(const Object* culprit, std::string_view activity);

    /// Returns the number that removes the listener again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    /// Lines below this level reach the listeners but not the terminal.
    static void SetPrintLevel(LogLevel level);
};

/// Runs game code on the engine's behalf: whatever it throws is logged as a fault and goes no further.
template <class Body>
void Guarded(const Object* culprit, std::string_view activity, Body&& body) {
    const Ref<const Object> alive = culprit;
    try {
        body();
    } catch (...) {
        Log::CurrentException(alive.Get(), activity);
    }
}

}  // namespace engine
