#pragma once

// The panel that shows what is in a trolley, where a tap on a good puts it back.

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/pointer_event.h"
#include "game/flow/container/service.h"
#include "game/supermarket/goods/goods.h"

namespace engine {
class Image;
}
namespace UI {
class FitImageNativeSize;
}
class OrderController;
class Trolley;

/// One slot of the panel.
class UIItemInTRolley : public engine::Component, public engine::IPointerClick {
public:
    engine::Event<::Goods> OnDeleteImage;

    void Describe(engine::Fields& fields) override;
    void OnPointerClick(engine::PointerEvent&) override;

    /// `None` empties it.
    void SetSprite(engine::SpritePtr picture, ::Goods good);
    ::Goods Goods() const { return _goods; }
    bool isActive() const { return _goods != ::Goods::None; }

private:
    engine::Ref<engine::Image> _image;
    engine::Ref<UI::FitImageNativeSize> _fitter;
    ::Goods _goods = ::Goods::None;
};

/// Fills the slots from a trolley, each good under its icon on the shopping list.
class UICollecterItemsController : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void DisplayContentFor(engine::Ref<Trolley> trolley);

private:
    void Redraw();
    void SortByOrderIcons();
    void TakeOut(Goods good);

    std::vector<engine::Ref<UIItemInTRolley>> _slots;
    engine::Ref<OrderController> _orderController;
    engine::Ref<Trolley> _trolley;
};

/// Opens and closes the panel. It is one of the visit's services, so that any trolley can reach it.
class TrolleyUIPanelController : public engine::Component, public IService, public IDispose {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Dispose() override;

    void ShowPanelFor(engine::Ref<Trolley> trolley);
    void HidePanel();
    engine::Ref<Trolley> CurrentlyDisplayedTrolley() const { return _displayedTrolley; }

private:
    std::vector<engine::Ref<engine::SceneObject>> _roots;
    engine::Ref<UICollecterItemsController> _contentController;
    engine::Ref<Trolley> _displayedTrolley;
};
