#pragma once

#include "engine/tween/tween.h"
#include "game/house/collection/item_view.h"

namespace engine {
class Canvas;
class CanvasGroup;
}  // namespace engine

/// Fades the reveal's backdrop in and out.
class ItemsPanelView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Show();
    void Hide();

    engine::Event<> OnShowComplete, OnHideComplete;

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    float _showHideDuration = 0.5f;
};

/// The reveal: takes an opened pack's cards one by one, holds them up large, and destroys them when it has faded.
class ItemsPanel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void ShowItems(ItemViewList cards);

    /// The last card has arrived. From now on a tap ends the reveal.
    engine::Event<> OnAnimationItemsCompleted;

private:
    void Reveal();
    void Hide();
    void DestroyCards();

    engine::Ref<ItemsPanelView> _view;
    engine::Ref<engine::SceneObject> _content;
    float _durationForHide = 2.f;
    std::vector<engine::Ref<engine::RectTransform>> _rectTransforms;
    ItemViewList _itemViews;
    engine::Tween _sequence;
    bool _isReadyForSkip = false;
};
