#pragma once

#include <vector>

#include "game/painting/nails/game_nail.h"
#include "game/painting/strokes/painting_state.h"

class UIItem;
namespace engine {
class RectTransform;
}

namespace NailsPaint {

class CategoryButton;
class PaintSceneController;

/// The panel of items that belongs to a mechanic. Its first child holds the items.
struct PanelsContainer {
    void Describe(engine::Fields& fields);
    ::PaintingState PaintingState() const { return _paintingState; }
    engine::Ref<engine::RectTransform> Panel() const { return _panel; }
    /// Chosen whenever the panel opens; none where choosing puts something on the nail.
    engine::Ref<UIItem> FirstUIItem() const { return _firstUIItem; }

    ::PaintingState _paintingState = ::PaintingState::NONE;
    engine::Ref<engine::RectTransform> _panel;
    engine::Ref<UIItem> _firstUIItem;
};

/// Slides the nail scene's panels and buttons in and out, asks its two questions, and ends the visit.
class UIController : public engine::Component {
public:
    /// A question has been answered, either way.
    engine::Event<> panelClosed;

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// Hides the panels of all other mechanics.
    void ShowPanel(PaintingState state);
    void HideAllPanels() { ShowPanel(PaintingState::NONE); }
    void ShowSmudgeElements(bool show);
    void ShowCleaner(bool show);
    /// The buttons of the whole hand, or else those of one nail.
    void ShowHandElements(bool show);
    void ShowMechanicsPanel(bool show);
    void HideMechanicsElements();
    void ShowDiamondsPanel(bool show) { DiamondsPanel->SetActive(show); }

    // Only one question is ever open.
    void ShowApplyPanel(bool show);
    void ShowClearAllPanel(bool show);
    void SubmitOkApplyForAll();
    void SubmitCancelApplyForAll();
    void SubmitOkClearAll();
    void SubmitCancelClearAll();
    void ApplyForAll(NailType type);
    void ClearAll();

    /// Pays, once, and leaves for the salon.
    void ShowFinishPanel(bool show);

private:
    static constexpr float hidePositionRight = 800.f, hidePositionLeft = -800.f;

    void ShowElementHorizontalMooving(engine::Ref<engine::RectTransform> element, float x,
                                      engine::Callback action = nullptr);
    void ShowElementVerticalMooving(engine::Ref<engine::RectTransform> element, float y);
    void ShowQuestion(engine::Ref<engine::SceneObject> question);

    engine::Ref<PaintSceneController> _paintSceneController;
    std::vector<PanelsContainer> _panels;
    engine::Ref<engine::RectTransform> _targetPanelPosition, HandButtonClearAll, Menu, HandButton, MechanicsPanel;
    engine::Ref<CategoryButton> CategoryStartUIItem;
    engine::Ref<engine::SceneObject> SubmitPanelApplyAll, SubmitPanelClearAll, DiamondsPanel, Blocker;
    int rewardForWin = 0;
    float tweenDuration = 0.3f;
    engine::Vec2 showLeftPosition{};
    bool _hasPaid = false;
};

}  // namespace NailsPaint
