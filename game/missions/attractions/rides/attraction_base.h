#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
}
class Character;

/// A ride of the park. It waits disabled until it is the one chosen; the girl then vanishes from beside it, pops up on
/// its seat, and the ride starts. A fake ride has no rider, and runs by itself as scenery.
class AttractionBase : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    virtual void Init() {}
    virtual void SeatToAttractionPlace();
    virtual void Activate() {}
    virtual void Deactivate() { ResetAttraction(); }
    /// Her clip calls `SeatToAttractionPlace` and then `Activate`.
    virtual void SeatCharacter();
    /// Sorts her among the ride's pieces.
    virtual void SetCharacterLayer(engine::Ref<Character> /*character*/) {}
    /// Every frame, from the play button on.
    virtual void ProcessAttraction() {}
    virtual void ResetAttraction() {}

    /// Where she waits.
    engine::Ref<engine::SceneObject> TargetCharacterPosition;
    engine::Ref<engine::SceneObject> SitCharacterPosition;

protected:
    void PopHearts() const;
    /// Leaves her scale as it is.
    void AttachToSeat();
    void ShowBannerUnlessFake() const;

    engine::Ref<Character> m_character;
    engine::Ref<engine::Animator> _characterAnimator;
    bool m_fakeProccess = false;

private:
    /// The bool of her animator that holds while she rides; without one she stands.
    std::string _pose;
};
