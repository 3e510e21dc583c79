#pragma once

#include "core/runtime/agent.h"

/// The main thread's queue: what is added, from any thread, runs in a later frame, in order.
class NextFrameCall : public AgentObject<NextFrameCall> {
public:
    static void Add(engine::Callback action);
    /// Unless an equal action is already waiting.
    static void AddOneTimeCall(engine::Callback action);
    static bool Contains(const engine::Callback& action);
    /// Saves the stored settings once, however often it is asked in a frame.
    static void SavePrefs();

    void Update() override;
    /// First in the frame, so that what other components queue while they update waits for the next.
    int ExecutionOrder() const override { return -1000; }
};
