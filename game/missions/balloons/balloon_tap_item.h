#pragma once

#include <string>
#include <vector>

#include "game/missions/balloons/tap_game.h"

namespace engine {
class ParticleSystem;
}
class SVGColor;

/// A pooled balloon. It rises, dodges when tapped, and shows by its colour how many taps it can still take.
class BalloonTapItem : public TapItem {
public:
    struct SpawnSettings {
        void Describe(engine::Fields& fields);
        float CalculateTargetScale();

        float TargetScale = 1.f;
        engine::Vec2 MinMaxScale{0.3f, 1.f};
        float SpawnDuration = 0.5f;
    };
    struct Skin {
        void Describe(engine::Fields& fields);

        engine::Color BalloonColor, PatternColor;
        engine::Ref<SVGColor> Pattern;
    };

    void Describe(engine::Fields& fields) override;
    void OnTap(int tapsLeft) override;
    void SetNumberOfTaps(int number) override;
    void SetDropTimer(bool drop) override;

    /// Blows it up where it is, and lets it go. A `maxScale` of 0 stands for the usual largest size.
    void Spawn(float maxScale);
    void Explosion();
    /// A wavering way from `center` up to the world's `height`.
    engine::Tween GenerateMovement(engine::Vec3 center, float height, float duration, int numOfMovements,
                                   float deviation);
    static engine::Vec2 RandomPointInCircle(engine::Vec2 center, float radius);

    /// False while it waits in the pool.
    bool Active = false;

private:
    void ShowSkin(int tapsLeft);
    void AppendRise(engine::Vec3 from);
    void ReturnToPool();

    SpawnSettings m_SpawnSettings;
    engine::Ref<engine::ParticleSystem> m_ExplosionParticle;
    engine::Ref<SVGColor> m_SvgColorBalloon;
    /// The first is for one tap left.
    std::vector<Skin> m_Skins;
    /// Shown on a balloon that carries a bonus clock.
    engine::Ref<engine::SceneObject> m_Clock;
    std::vector<std::string> m_Sounds{"pop0"};
    engine::Tween m_FlySequence;
    float m_Size = 1.f;
};
