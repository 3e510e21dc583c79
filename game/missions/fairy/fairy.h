#pragma once

#include <memory>
#include <vector>

#include "game/missions/course/endless_course.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

class AnimationEventHandler;
class Fairy;
class FairyBook;
class FairyBoss;
class FairyClock;
class FairyObstacle;
class FairyPatternLevel;
class FairySticker;
class FireflyShoot;
class FlexibleImageContainer;
class TibloFairyCharacter;

/// The step before the fairy game: picks the land she flies through and who waits at its end.
class InitFairy : public MissionBase {
public:
    struct FairyMission {
        void Describe(engine::Fields& fields);

        std::vector<engine::Ref<FairyPatternLevel>> Patterns;
        std::shared_ptr<engine::AnimatorController> FairyAnimator;
        engine::Ref<FairyPatternLevel> StartPattern;
        engine::Ref<FairyBoss> Boss;
    };

    void Describe(engine::Fields& fields) override;
    void Mission() override;

private:
    engine::Ref<Fairy> m_MissionFairy;
    std::vector<FairyMission> m_MissionVariant;
    /// The variants that may be picked; all of them when empty.
    std::vector<int> m_IndexLocationForInit;
};

/// Tiblo flies to the right and casts a spell wherever the child taps ahead of her, which turns grumpy things into
/// friendly ones. When the time is up she meets the boss; then her stickers go into the book and the result shows.
class Fairy : public EndlessCourse {
public:
    /// The heroine as the one who casts the spells.
    struct TibloFairy {
        void Describe(engine::Fields& fields);

        engine::Ref<engine::Animator> Animator;
        engine::Ref<AnimationEventHandler> EventHandler;
        engine::Ref<engine::SceneObject> ParticleSpawnPos;
        /// A shot is free while it is hidden.
        std::vector<engine::Ref<FireflyShoot>> Particles;
        /// Taps that wait for the wand to swing, oldest first.
        std::vector<engine::Vec2> Targets;
    };

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Before the game wakes, since it makes its chunks then.
    void InitMission(const InitFairy::FairyMission& variant);
    void Mission() override;

    /// Swings the wand; the shot leaves when the swing calls Magic.
    void Attack(engine::Vec2 point);
    void Magic();
    void FireFlyShoot(engine::Ref<FireflyShoot> shot, engine::Vec3 from, engine::Vec2 to, float duration);
    void AddPoints(engine::Vec2 position);
    /// The scene calls it when a collected clock has reached the countdown.
    void AddTime();

    void StartBossFight();
    void EndGame();
    void Result();
    void CalculateResultScore();

protected:
    void GenerateLevel() override;
    void PatternToPool() override { TakeUpOldest(); }

private:
    void AimAtTouch();
    void CollisionObstacle(engine::Ref<FairyObstacle> obstacle);
    void FairyFree();
    void FlyOn();
    void TapClock(engine::Ref<FairyClock> clock);
    void StickerDropped(engine::Ref<FairySticker> sticker);
    void Victory() { EndGame(); }
    engine::Routine BringInBoss();
    engine::Routine FillBook();

    engine::Ref<TibloFairyCharacter> m_Runner;
    TibloFairy m_TibloFairy;
    engine::Ref<FairyBook> m_ContentBook;
    engine::Ref<FlexibleImageContainer> m_StickersContainer;
    float m_CountSecondAdd = 10.f;
    engine::SceneEvent<int, bool> m_OnTimeUpdate;
    /// Where the point or the clock that is announced next was won.
    engine::SceneEvent<engine::Vec2> m_OnPositionUpdate;

    engine::Ref<FairyBoss> m_Boss;
    bool m_CanAttack = true;
    /// What has got her; empty while she is free.
    engine::Ref<FairyObstacle> m_CurrentObstacle;
};
