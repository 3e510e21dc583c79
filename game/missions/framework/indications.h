#pragma once

// The score read-outs of a running game.

#include <string>
#include <vector>

#include "engine/scene/scene_event.h"
#include "engine/tween/tween.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

/// A read-out whose picture swells for a moment when the number changes.
class PulsingIndication : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    /// A pulse that is still playing is left to finish.
    void Pulse(engine::Ref<engine::SceneObject> picture);

    engine::Vec3 m_StartScale{1.f};

private:
    float m_ScaleMultiplier = 1.05f;
    float m_ScaleDuration = 0.5f;
    engine::Tween m_IndicationSequence;
};

/// Shows points at once.
class InGameIndication : public PulsingIndication {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override { SetImage(m_Image); }

    void Indication(int points);
    /// Only the pulse. Content calls this one "Pulse".
    void Indication() { Pulse(m_Image); }
    void SetImage(engine::Ref<engine::SceneObject> image);

private:
    engine::Ref<engine::SceneObject> m_Image;
    engine::Ref<engine::Text> m_PointsText;
    int m_Points = 0;
};

/// Shows a point when the little picture that carries it has flown from the game to the counter.
class ItemIndication : public PulsingIndication {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;

    /// Without `ParticleActive` the count shows at once. With every particle in the air, it is dropped.
    void CollectItem(int Count, bool ParticleActive);
    void AppendIndication(int Count);
    void SetSpawnTransform(engine::Ref<engine::SceneObject> place) { m_ParticleSpawnPos = place; }
    void SetSpawnPosition(engine::Vec2 point) { m_ParticleSpawnPos->SetPosition({point, 0.f}); }

    engine::SceneEvent<> m_OnParticleFlyComplete;

private:
    void ShowCount(int count, int serial);

    engine::Ref<engine::RectTransform> m_Item;
    engine::Ref<engine::Text> m_Text;
    /// Siblings of the icon with the same anchors. One is free while it is hidden.
    std::vector<engine::Ref<engine::RectTransform>> m_Particles;
    engine::Ref<engine::SceneObject> m_ParticleSpawnPos;
    std::string m_SoundFX = "kometa";

    /// Counts are numbered as they come, so that a late particle cannot put an older one back.
    int m_LastSerial = 0;
    int m_ShownSerial = 0;
};
