#pragma once

#include <memory>
#include <string>

#include "core/runtime/agent.h"
#include "core/ui/ordered_views.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class Animator;
class Button;
class Image;
class Sprite;
class Text;
class Toggle;
}  // namespace engine

namespace WEQ {

/// The message box over any scene. Each Show makes a new one with everything hidden, and each setter shows its part:
///     WarningPanel::Show("Really?", false)->OnAccept(DoIt)->OnCancel(nullptr);
/// Without its template it is an empty panel on which every call is harmless.
class WarningPanel : public AgentObject<WarningPanel>, public IOrderedView, public engine::IPointerClick {
public:
    using Panel = engine::Ref<WarningPanel>;
    static constexpr const char* prefab_path = "WarningPanel";

    /// Opens the game's page in the store. The store's code lies above the core, and sets this at start-up.
    static inline engine::Callback openStorePage;

    /// A panel above the screen fade is never an ordered view.
    static Panel Show(bool layer_above_fade, bool isOrderedView = true);
    static Panel Show(const std::string& message, bool layer_above_fade, bool isOrderedView = true);
    /// A literal would otherwise pass for a bool.
    static Panel Show(const char* message, bool layer_above_fade, bool isOrderedView = true);
    static Panel ShowNoConnection(bool layer_above_fade = true, bool isOrderedView = true);
    static Panel ShowPleaseWait(bool layer_above_fade = true, bool externalLink = true);
    /// Leaves a panel that is already up as it is.
    static Panel ShowWarningTryLater(bool layer_above_fade = true, bool isOrderedView = true);
    static Panel ShowUpdateApplication();
    /// These two concern the newest panel.
    static void Hide();
    static bool IsShown() { return static_cast<bool>(agent); }

    void Describe(engine::Fields& fields) override;
    void Update() override;
    void OnDestroy() override;
    void OnVisibilityChanged(bool visible) override;
    void OnPointerClick(engine::PointerEvent& event) override;

    Panel SetMessage(const std::string& message);
    Panel SetTitle(const std::string& message);
    Panel OnAccept(engine::Callback on_accept, bool close_on_accept = true);
    Panel OnCancel(engine::Callback on_cancel, bool cloase_on_cancel = true);
    Panel OnFadeClick(engine::Callback on_fade_click, bool close_on_click);
    /// An empty message hides the toggle.
    Panel SetToggle(const std::string& toggle_message, engine::Action<bool> on_toggle = nullptr, bool def_value = true);
    bool TryGetToggleValue(bool& value) const;
    /// A tap on the picture presses the accept button.
    Panel SetImage(std::shared_ptr<engine::Sprite> sprite, bool isBlinking = false);
    Panel SetEndlessProgress(bool with_rotation = true);
    void SetProgress(float percent);
    void HideProgressIndicator();
    void HideMessage();
    /// After so many real seconds.
    Panel HideMessage(float delay);

private:
    static constexpr float kNoDelay = -20.f;

    static engine::Routine EndlessIndicatorAction(engine::Ref<engine::Image> fillImage);
    engine::Callback Closer();
    Panel ShowText(engine::Ref<engine::Text> element, const std::string& message);
    void PressAccept();
    void EndEndlessProgress();
    void Remove();

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Text> tigle_text;
    engine::Ref<engine::Text> warning_text;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Text> toggle_text;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> process_indicator;
    engine::Ref<engine::Button> accept_button;
    engine::Ref<engine::Button> cancel_button;

    engine::Event<> click_on_fade;
    bool is_empty_prefab = false;
    bool endless_process_enabled = false;
    float close_delay = kNoDelay;
    bool disposed = false;
};

/// Turns its object by so many degrees a frame.
class EndlessRotation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override { SetSpeed(current_speed); }
    void Update() override;

    engine::Vec3 speed() const { return current_speed; }
    void SetSpeed(engine::Vec3 degrees);

private:
    engine::Vec3 current_speed{0.f, 0.f, 1.f};
    engine::Quat rotate_per_frame{1.f, 0.f, 0.f, 0.f};
};

}  // namespace WEQ
