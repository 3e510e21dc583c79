/*
 * Declares the buttons that the dressing panel works with. The panel creates item buttons for the
 * current category and replaces them when a category button raises its event. Tutorials listen to
 * the same events to learn what the child has tapped.
 */
#pragma once

#include "engine/ui/pointer_event.h"
#include "game/interaction/dolls/clothing.h"
#include "game/interaction/touch/interection.h"

namespace engine {
class Image;
}
class DressingItemSO;
class IDressingService;

/// One item of the wardrobe. Tapping it dresses the scene's doll.
class ClothesButton : public engine::Component, public engine::IPointerClick, public IInteraction {
public:
    /// The item's group and id, just before it is put on.
    engine::Event<ClothGroup, int> Selected;

    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent&) override;
    bool IsInteraction() const override { return _isInteraction; }
    // Switches taps on or off without changing how the button looks.
    void Interact(bool flag) override { _isInteraction = flag; }

    // Has to run before the button can be tapped; otherwise it would report group None with id 0.
    void Initialize(const DressingItemSO& item);
    engine::Ref<engine::Image> View() const { return _view; }

private:
    void Construct(engine::Ref<IDressingService> dressingService);

    engine::Ref<engine::Image> _view;
    ClothGroup _type = ClothGroup::None;
    int _id = 0;
    engine::Ref<IDressingService> _dressingService;
    bool _isInteraction = true;
};

/// The tab of one kind of clothes.
class DressingCategoryButton : public engine::Component, public engine::IPointerClick {
public:
    // Set from the scene's fields. The panel finds a category's button by comparing this value,
    // and the first match wins.
    ClothGroup Type = ClothGroup::None;
    engine::Event<ClothGroup> SelectedClothGroup;

    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent&) override { SelectedClothGroup(Type); }
    void Select() { ShowAsCurrent(true); }
    void UnSelect() { ShowAsCurrent(false); }

private:
    // The marker and the image are opposites: exactly one of them is switched on after a call.
    void ShowAsCurrent(bool isCurrent);

    engine::Ref<engine::SceneObject> _selectMarker;
    engine::Ref<engine::Image> _image;
};
