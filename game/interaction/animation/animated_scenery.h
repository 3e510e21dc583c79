#pragma once

// Scenery that moves by itself, and never quite like the copy next to it.

#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

/// Gives an animator random start values, so that copies of one object do not move in step.
class AnimatorInitParams : public engine::Component {
public:
    ENGINE_NESTED_ENUM(ParameterType, Offset, Float, Trigger);

    struct Parameter {
        void Describe(engine::Fields& fields);

        std::string m_Name;
        ParameterType m_ParameterType = ParameterType::Float;
        float m_MinRandomRange = 0.5f;
        float m_MaxRandomRange = 1.f;
    };

    void Describe(engine::Fields& fields) override;
    void Start() override;

private:
    engine::Ref<engine::Animator> m_Animator;
    std::vector<Parameter> m_Parameters;
};

/// A perching bird that now and then pecks, hops or preens, until it is shooed away.
class BirdController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    /// Its idle clip calls this at the end of each loop.
    void AnimationCycle();
    void GetOut();

    int ActionCount = 3;

private:
    engine::Ref<engine::Animator> m_animator;
    int m_idleCycles = 0;
};

/// A twinkling star of random pace, colour and size. Its twin in the second copy of a scrolling sky looks the same.
class SkyStar : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;

    void SetDublicateParametr(engine::Ref<SkyStar> star);
    float AnimationSpeed() const;
    engine::Color Color() const;
    engine::Vec3 Scale() const { return Owner()->LocalScale(); }

private:
    void SetLook(float speed, engine::Color color, engine::Vec3 scale);

    std::vector<engine::Color> m_Colors;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Ref<engine::Animator> m_Amimator;
    engine::Ref<SkyStar> m_DublicateInSecondBackground;
    bool m_IsDublicate = false;
    float m_MinScale = 0.3f;
    float m_MaxScale = 0.5f;
};
