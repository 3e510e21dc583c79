#pragma once

// What sits on the customer's head and answers to the tools. The stages count these static events.

#include <vector>

#include "game/salon/care/foam.h"

namespace engine {
class SpriteRenderer;
}

/// A drop of water on the hair. It starts dry and unseen.
class Drop : public engine::Component {
public:
    static inline engine::Event<> OnEnableDrop;
    static inline engine::Event<> OnDisableDrop;

    /// Appears, and creeps down.
    void EnableDrop();
    /// Is blown off to the left.
    void DisableDrop();
    bool IsWet() const { return _isActive; }

private:
    bool _isActive = false;
};

/// A blob of shampoo foam, which grows where a bottle passes and is rinsed away by the shower.
class Bubbles : public Foam {
public:
    static inline engine::Event<> OnEnterShampoo;

    void Start() override { startScale = Owner()->LocalScale().x; }
    void OnDisable() override { _tween.Kill(); }
    void OnTriggerEnter(engine::Collider& other) override;

    void ActiveBubble();
    void DisableBubble();
    bool IsShown() const { return _isActivate; }

private:
    float startScale = 1.f;
    bool _isActivate = false;
};

/// A place for one curler.
class CurlersSilhuette : public engine::Component {
public:
    static inline engine::Event<> OnSetCulers;

    bool IsBuisy() const { return _isBuisy; }
    void SetBuisy();

private:
    bool _isBuisy = false;
};

/// The trigger over the hair. Tells when the dye brush comes and goes.
class BrushArea : public engine::Component {
public:
    static inline engine::Event<bool> OnEnterBrushZone;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

namespace Zelvaro::HairSalon {

/// The customer's extra layers of hair, on which the dye shows.
class CharacterHairSalon : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// One for each piece of her Hair group, in the same order.
    std::vector<engine::Ref<engine::SpriteRenderer>> HairColor;
    engine::Ref<engine::SpriteRenderer> FrontHairMask;
    engine::Ref<engine::SpriteRenderer> BackHairMask;
};

}  // namespace Zelvaro::HairSalon

/// An authoring aid that scatters foam blobs over a rectangle.
class BubblesPaser : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void PasteBubbles();

private:
    engine::Ref<engine::SceneObject> _blueBubble;
    int _countOfBlueBubbles = 0;
    engine::Vec2 _topRightBorder{};
    engine::Vec2 _bottomLeftBorder{};
    engine::Vec2 _minMaxScale{};
};
