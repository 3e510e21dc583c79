#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"

/// Turns the events in its animator's clips into calls of the actions that code has registered under their keys.
/// It sits on the animator's object.
class AnimationEventHandler : public engine::Component, public engine::IAnimationListener {
public:
    /// Every key met so far in the clips of any handler.
    static inline std::vector<std::string> m_AnimationEvents;

    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnAnimationEvent(const std::string& key) override { EventHandler(key); }

    /// Runs the key's repeating action or, only if it has none, its once-only action.
    void EventHandler(const std::string& key);
    /// A key has one repeating action: remove it before adding another.
    void AddEvent(const std::string& key, engine::Callback action);
    void AddEventOnceExecution(const std::string& key, engine::Callback action);
    void RemoveEvent(const std::string& key);
    bool HasEventWithKey(const std::string& key) const;

private:
    engine::Ref<engine::Animator> m_Animator;
    std::map<std::string, engine::Callback> m_Events;
    std::map<std::string, engine::Callback> m_EventsOnceExecution;
};
