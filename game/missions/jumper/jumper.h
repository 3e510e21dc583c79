#pragma once

#include "game/missions/runner/runner.h"

class JumperItemBase;

/// A run among solid things instead of stars and obstacles. `InitJumper` gives it its runner and its voice.
class Jumper : public Runner {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Mission() override;
    void EndGame() override { FinishRunning(); }
    virtual void CollisionJumperItem(engine::Ref<JumperItemBase> item) = 0;

    void SetVoice(PlayingSound voice) { m_Voice = voice; }
    void SetJumper(engine::Ref<CharacterRunner> runner) { m_Runner = runner; }

private:
    void Begin();
};

/// A point for every puddle that is landed in.
class PuddleJumper : public Jumper {
public:
    void CollisionJumperItem(engine::Ref<JumperItemBase> item) override;
};
