#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "tests/support/play_driver.h"

/// The game's driver throws where the game did not do what it was asked: that benchmark then ends with the driver's
/// message, and the others still run, with no finger left down.
template <class Run, class... Args>
auto Played(Run run, Args... args) {
    return [=](benchmark::State& state) {
        try {
            run(state, args...);
        } catch (const test::PlayFailure& failure) {
            engine::InputFeed::CancelAll();
            state.SkipWithError(failure.what());
        }
    };
}

/// The game starts once in a process. Should that fail, each benchmark that asks for it again ends with the same
/// reason rather than starting a half-started game once more.
class StartOnce {
public:
    test::PlayDriver& operator()(const std::function<test::PlayDriver&()>& start) {
        if (_started) return *_started;
        if (_failed) throw test::PlayFailure(*_failed);
        try {
            _started = &start();
        } catch (const test::PlayFailure& failure) {
            _failed = failure.what();
            throw;
        }
        return *_started;
    }

private:
    test::PlayDriver* _started = nullptr;
    std::optional<std::string> _failed;
};
