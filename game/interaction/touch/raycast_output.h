#pragma once

#include "game/interaction/touch/interactive_object.h"

/// The scene's watcher of touches: announces each new one, wherever it lands, and tells what lies under it.
class RaycastOutput : public InteractiveObject {
public:
    /// The two ends of a ray into the scene.
    using RayEvent = engine::Event<engine::Vec3, engine::Vec3>;

    static inline engine::Ref<RaycastOutput> s_instance;
    static inline RayEvent OnSomewereTouch;
    static inline RayEvent OnSomewerePointerDown;
    static inline RayEvent OnSomewerePointerUp;

    /// Calls `onHit` when the first thing on the ray has a T, neither when it lies under the UI, and else `onMiss`.
    template <class T>
    static void OnClick(engine::Vec3 start, engine::Vec3 end, engine::Action<engine::Ref<T>> onHit,
                        engine::Callback onMiss) {
        const auto object = Cast(start, end);
        if (object && s_instance && s_instance->HitUI()) return;
        if (const auto found = object ? object->GetComponent<T>() : nullptr) {
            onHit(found);
        } else {
            onMiss();
        }
    }
    static bool IsFirstTouchOverUi();

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;
    bool HitUI() const { return m_EventSystem && IsFirstTouchOverUi(); }

    /// The layers that the ray passes through.
    int layerMask = 0;

private:
    static engine::Ref<engine::SceneObject> Cast(engine::Vec3 start, engine::Vec3 end);

    /// Whether to ask the input layer about the UI at all.
    bool m_EventSystem = true;
    bool _previousWasTouching = false;
};
