#pragma once

#include <memory>
#include <vector>

#include "core/runtime/agent.h"

namespace engine {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine

class IFadeCallbackReceiver : public virtual engine::Object {
public:
    virtual void OnScreenBeganToGetDark() = 0;
    virtual void OnScreenBecameFullyVisible() = 0;
};

namespace WEQ {

/// The overlay that covers the screen between scenes, in real time. It either fades as a whole or wipes in its first
/// child's picture. A new fade finishes the one before it; without the template, fades call back at once.
class ServiceFade : public AgentObject<ServiceFade> {
public:
    /// An all-zero colour means the template's own.
    static engine::RoutineHandle FadeScreen(float target_alpha, float duration, engine::Callback callback,
                                            engine::Color background_color = engine::Color::Clear());
    static engine::RoutineHandle FadeScreenFillAmount(float target, float duration, engine::Callback callback,
                                                      bool visible_loading_ui);
    static void SetAlpha(float target_alpha);
    static void ShowLoadingUI() { SetLoadingUI(true); }
    static void HideLoadingUI() { SetLoadingUI(false); }
    static void SceneTransition(bool open, engine::Callback callback, float fade_time);
    static void SceneTransition(bool, const engine::Callback&, engine::Ref<engine::CanvasGroup>, float) {}
    /// Whether any of the overlay is up, taking the touches.
    static bool IsCovering();

    static void AddReceiver(engine::Ref<IFadeCallbackReceiver> receiver);
    static void RemoveReceiver(engine::Ref<IFadeCallbackReceiver> receiver) { std::erase(fade_receivers, receiver); }
    template <class T>
    static void RemoveReceiver() {
        std::erase_if(fade_receivers, [](const auto& receiver) { return receiver.template As<T>() != nullptr; });
    }
    template <class T>
    static engine::Ref<T> FindReceiver() {
        for (const auto& receiver : fade_receivers) {
            if (const auto found = receiver.template As<T>()) return found;
        }
        return nullptr;
    }
    static void CallEventBeganToGetDark();
    static void CallEventBecameFullyVisible();

    void Awake() override;

private:
    /// A fade under way, of either kind.
    struct FadeJob {
        engine::Callback callback;
        engine::RoutineHandle job;

        void Finish();
    };

    static bool IsAvailable();
    static void SetLoadingUI(bool visible);
    static void SkipFade(float target, const engine::Callback& callback);
    static void FinishJob();
    static engine::RoutineHandle StartJob(const std::shared_ptr<FadeJob>& fade, engine::Routine routine);
    static engine::Routine FadeAlpha(std::shared_ptr<FadeJob> fade, float alpha, float duration);
    static engine::Routine FadeJobFillAmount(std::shared_ptr<FadeJob> fade, float fill_amount, float duration,
                                             bool visible_loading_ui);
    static void Arrive(float target);

    engine::RoutineHandle FadeAction(float target_alpha, float duration, engine::Callback callback,
                                     engine::Color background_color);
    engine::RoutineHandle FadeActionFillAmount(float target, float duration, engine::Callback callback,
                                               bool visible_loading_ui);

    static inline std::vector<engine::Ref<IFadeCallbackReceiver>> fade_receivers;
    static inline std::shared_ptr<FadeJob> fadeJob;
    static inline std::shared_ptr<FadeJob> fadeJobFillAmount;

    engine::Ref<engine::CanvasGroup> fade_group;
    engine::Ref<engine::Graphic> background;
    std::vector<engine::Ref<engine::SceneObject>> children;
    engine::Ref<engine::Image> imageFillAmount;
    engine::Color default_color;
};

}  // namespace WEQ
