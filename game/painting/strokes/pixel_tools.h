#pragma once

#include <deque>

#include "game/painting/strokes/paint_process.h"

/// Drags the colours that are already there through one another: each new colour under the finger starts a tapering
/// trail, and all the trails follow the finger.
class Smudge : public APaintProcess {
public:
    Smudge() : APaintProcess(PaintingState::SMUDGE) {}

    void StartProcess() override;
    void Process() override;
    void FinishProcess(engine::Callback save) override;

protected:
    void LoadResources(int index) override;

private:
    /// Trails come in rounds of this many, each thinner than the last.
    static constexpr int kTrailsInRound = 5;

    void StartTrail(engine::Vec2 point);

    /// The trails that follow the finger, and the same ones waiting their turn to be removed.
    std::deque<engine::Ref<engine::SceneObject>> queueLines, queueLinesSmudge;
    engine::Ref<engine::SceneObject> thisTrail;
    /// The colour under the finger, and the rounded colour of the last trail.
    engine::Color lastColor = engine::Color::Clear(), compareColor = engine::Color::Clear();
    bool startDelete = false;
    int countInQueue = kTrailsInRound;
    float endWidth = 1.2f;
};

/// Wipes the paint off while the sponge is held.
class Cleaning : public APaintProcess {
public:
    Cleaning() : APaintProcess(PaintingState::CLEANER) {}

    void StartProcess() override;
    void Process() override;
    void FinishProcess(engine::Callback save) override;

protected:
    virtual bool IsMouseOnSponge() const { return false; }
};
