#pragma once

#include "game/interaction/drag/items_base.h"

namespace engine {
class Animator;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine
class CurlersSilhuette;
class ICharacterProvider;

/// Wets the drops and rinses off the foam that it passes over.
class Shower : public ItemsBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Action() override;
    void StopAction() override;

private:
    engine::Ref<engine::ParticleSystem> _showerPS;
    /// Water dripping from the wet hair.
    engine::Ref<engine::ParticleSystem> _drops;
};

/// One of the bottles. It puts itself away when another is chosen.
class Shampoo : public ItemsBase {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeWayFor(engine::Ref<Shampoo> chosen);
};

/// The button that chooses one of the bottles.
class UIShampoo : public engine::Component, public engine::IPointerClick {
public:
    static inline engine::Event<engine::Ref<Shampoo>> OnClick;

    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent& event) override;

private:
    engine::Ref<Shampoo> _shampoo;
};

/// The hair dryer: blows the drops away, and the customer's hair about.
class Fan : public ItemsBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Action() override;
    void StopAction() override;

private:
    void Construct(engine::Ref<ICharacterProvider> characterProvider);

    engine::Ref<engine::ParticleSystem> _drops;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::ParticleSystem> _fanPS;
    engine::Ref<ICharacterProvider> _characterProvider;
};

/// A wavy streak of the dryer's air.
class TrailWind : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override { pos = Owner()->LocalPosition(); }
    void Update() override;

private:
    engine::Ref<engine::TrailRenderer> _child;
    float _delay = 0.f;
    float frequency = 5.f;
    float magnitude = 0.5f;
    /// Units a frame.
    float speed = -0.01f;
    engine::Vec3 pos{};
    float _timer = 0.f;
};

/// One curler. Let go over a free place, it stays in the hair.
class Curlers : public ItemsBase {
public:
    void Describe(engine::Fields& fields) override;
    void OnPointerUp(engine::PointerEvent& event) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    /// Falls out of the hair.
    void MoveDown();

private:
    /// The lock that is wound round it.
    engine::Ref<engine::SceneObject> _hair;
    engine::Ref<CurlersSilhuette> _curlersSilhuette;
};

namespace Zelvaro::HairSalon {

/// The dye brush. The brush area and the dye stages know it by its class.
class Brush : public ItemsBase {};

}  // namespace Zelvaro::HairSalon

/// Confirms the chosen hair, and goes away.
class OkButton : public engine::Component, public engine::IPointerClick {
public:
    engine::Event<> OnClick;

    void OnPointerClick(engine::PointerEvent& event) override;
};
