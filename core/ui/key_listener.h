#pragma once

#include <vector>

#include "core/runtime/agent.h"
#include "core/runtime/safe_event.h"
#include "engine/input/input.h"

/// Tells of a few watched keys, the back key among them, except during a scene change. Every handler hears every key.
class KeyListener : public AgentObject<KeyListener> {
public:
    using Handler = engine::Action<engine::Key>;

    /// The listener only runs while somebody listens.
    struct Subscriptions {
        void operator+=(Handler handler) const;
        void operator-=(const Handler& handler) const;
    };
    static constexpr Subscriptions OnKeyPressed{};

    static void AddKey(engine::Key key, Handler on_pressed = nullptr);
    static void RemoveKey(engine::Key key);

    void Awake() override;
    void Update() override;

private:
    static inline SafeEvent<engine::Key> on_key_pressed;
    static inline std::vector<engine::Key> keys_to_check{engine::Key::Escape};
};
