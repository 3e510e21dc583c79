#pragma once

#include "engine/ui/pointer_event.h"
#include "game/painting/nails/frame.h"
#include "game/painting/nails/game_nail.h"
#include "game/painting/strokes/painting_state.h"

namespace engine {
class Image;
}
class UIItem;

namespace NailsPaint {

class PaintSceneController;
class UIController;

/// What one button of the mechanics panel stands for. Wire SetMecanic before ShowPanel, so that the panel's first item
/// finds its tool.
class PaintMechanicsController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetMecanic();
    /// Wakes the frames of its style.
    void OnItems();
    void ShowPanel();

private:
    engine::Ref<PaintSceneController> _paintSceneController;
    engine::Ref<UIController> _uiController;
    PaintingState paintingState = PaintingState::NONE;
    NailStyle _nailStyle = NailStyle::None;
    MemorizeSettings memorizeSettings = MemorizeSettings::None;
    int materialButton = 0;
    int process = 0;
};

/// Tints whichever category button was clicked last.
class CategoryButton : public engine::Component {
public:
    static inline engine::Event<engine::Ref<CategoryButton>> onClick;

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Click() { onClick(this); }
    virtual void OnItemClick(engine::Ref<CategoryButton> target);

private:
    engine::Color _selected{0.6f, 0.6f, 0.6f, 1.f}, _notSelected;
    engine::Ref<engine::Image> targetImage;
    bool selected = false;
};

/// A sticker or a stone can be pulled out of its panel as well as tapped: it comes out on the nail as a tap would
/// bring it, follows the finger, and is let go as if it had been moved on the nail.
class PullOutDecoration : public engine::Component,
                          public engine::IBeginDrag,
                          public engine::IDrag,
                          public engine::IEndDrag {
public:
    void Describe(engine::Fields& fields) override;
    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

private:
    engine::Ref<UIItem> _item;
    engine::Ref<Frame> _pulled;
};

/// Asks again whether to copy the last nail to all.
class ApplyButton : public engine::Component {
public:
    static inline engine::Event<bool> On_touch;

    void Describe(engine::Fields& fields) override;
    void Action() { On_touch(true); }
    void SetType(NailType nail) { type = nail; }

private:
    NailType type = NailType::Nail_1;
};

}  // namespace NailsPaint
