#pragma once

#include "core/ui/click_handlers.h"
#include "core/ui/ordered_views.h"

namespace WEQ {

namespace Linker {
/// Marks a class that is only kept so that older content still loads.
struct LinkerWarning {};
}  // namespace Linker

/// A panel that grows out of nothing over a blocker, in real time. It begins closed, and a tap beside it closes it.
/// The component belongs on an object that stays active, above the body and the blocker.
class DialoguePanel : public engine::Component, public IOrderedView {
public:
    void Describe(engine::Fields& fields) override;
    void OnVisibilityChanged(bool visible) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void ShowPannel(bool param, bool use_tween = true);
    void TogglePannel() { ShowPannel(!pannelVisible); }
    void OpenSettingsPannel() { TogglePannel(); }
    bool isVisible() const { return pannelVisible; }
    void ActivateView();
    void DeactivateView();

    /// Told whenever the body and the blocker are shown or hidden.
    engine::Event<bool> OnVisibleChanged;

protected:
    virtual void OnBlockerClick() { ShowPannel(false); }
    virtual void TweenAnimation(bool show, engine::Callback complete);
    virtual void NoTweenAction(bool show);
    virtual void ActivatePanelObjects(bool param);
    void CreateLink();
    void DestroyLink();

    engine::Ref<engine::RectTransform> pannel;
    engine::Ref<engine::SceneObject> blocker;
    float anim_duration = 0.2f;
    /// Whether it is an ordered view while open.
    bool contains_external_links = false;
    /// Whether a view in front closes it, or only hides it meanwhile.
    bool disable_on_overlap_view = true;
    int order_of_view = 0;

private:
    void OnBlockerTapped();
    void SetBodyScale(engine::Vec3 scale);

    bool pannelVisible = false;
    engine::Ref<PointerClickHandler> blocker_handler;
    /// The second half of a double tap on the opening button must not close it again.
    float timeAllowBlocker = 0.f;
    engine::RoutineHandle showRoutine;
};

class SettingsPanel : public DialoguePanel {
public:
    engine::Event<bool>& OnSettingsShown = OnVisibleChanged;
    Linker::LinkerWarning lw;
};

/// Announces a blocking layer as it comes, goes or is tapped.
class CanvasBlocker : public engine::Component, public engine::IPointerClick {
public:
    using Callback = engine::Event<bool>;
    using ActionCallback = engine::Event<>;

    static inline Callback OnCanvasLocked;
    static inline ActionCallback OnClick;

    void OnEnable() override { OnCanvasLocked(true); }
    void OnDisable() override { OnCanvasLocked(false); }
    void OnPointerClick(engine::PointerEvent&) override { OnClick(); }
};

}  // namespace WEQ
