/*
 * Declares a sidekick's card and the component that turns it. The card forwards its four turning
 * calls to the animation controller, which reduces each to a starting and an ending side. Other
 * code reaches the card's images and transform through the getters.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class Animator;
class Image;
class Material;
class RectTransform;
}  // namespace engine

/// Turns a card. The trigger names the side to start from, and "IsFace" the side to end on.
class ItemViewAnimationController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Starting and ending on the same side puts the card there without a flip, whichever way it
    // lay before.
    void SetFace() { Turn(Side::Face, Side::Face); }
    void SetBack() { Turn(Side::Back, Side::Back); }
    void FlipToFace() { Turn(Side::Back, Side::Face); }
    void FlipToBack() { Turn(Side::Face, Side::Back); }

private:
    enum class Side { Face, Back };
    void Turn(Side from, Side to);

    engine::Ref<engine::Animator> _animator;
};

/// A sidekick's card.
class ItemView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Shares its name with the type, so inside this class the type has to be written with its
    // namespace.
    engine::Ref<engine::RectTransform> RectTransform() const { return _rectTransform; }
    // Stands for the whole picture by its first image; an empty list throws.
    engine::Ref<engine::Image> ItemImage() const { return _itemImages.at(0); }
    engine::Ref<engine::Image> FrameImage() const { return _frameImage; }
    engine::Ref<engine::Image> BackImage() const { return _backImage; }

    /// A hidden sidekick shows only as a silhouette.
    void SetHidden(bool hidden);
    void SetFace() { _animationController->SetFace(); }
    void SetBack() { _animationController->SetBack(); }
    void FlipToFace() { _animationController->FlipToFace(); }
    void FlipToBack() { _animationController->FlipToBack(); }

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    // SetHidden changes all of these together, while ItemImage hands out just the first.
    std::vector<engine::Ref<engine::Image>> _itemImages;
    engine::Ref<engine::Image> _frameImage, _backImage;
    std::shared_ptr<engine::Material> _hiddenMaterial;
    engine::Ref<ItemViewAnimationController> _animationController;
};

using ItemViewList = std::vector<engine::Ref<ItemView>>;
