/*
 * Gathers the event keys of the animator's clips and runs the action registered under a key when
 * that key is reported. Repeating and once-only actions live in separate maps, and the repeating
 * one wins, so a once-only action waits for as long as its key has a repeating one.
 */
#include "game/interaction/animation/animation_event_handler.h"

#include <algorithm>

#include "engine/assets/fields.h"

using namespace engine;

ENGINE_COMPONENT(AnimationEventHandler);

void AnimationEventHandler::Describe(Fields& fields) {
    fields.Optional("m_Animator", m_Animator);
    fields.Method("EventHandler", this, &AnimationEventHandler::EventHandler);
}

void AnimationEventHandler::Start() {
    if (!m_Animator) m_Animator = GetComponent<Animator>();
    if (!m_Animator || !m_Animator->Controller()) return;
    for (const AnimationClip& clip : m_Animator->Controller()->Clips()) {
        for (const AnimationEvent& event : clip.events) {
            if (std::ranges::count(m_AnimationEvents, event.key) == 0) m_AnimationEvents.push_back(event.key);
        }
    }
}

void AnimationEventHandler::EventHandler(const std::string& key) {
    if (HasEventWithKey(key)) {
        m_Events.at(key)();
    } else if (const auto once = m_EventsOnceExecution.extract(key)) {
        // The entry has already left the map, so the action may register itself again under the
        // same key.
        once.mapped()();
    }
}

void AnimationEventHandler::AddEvent(const std::string& key, Callback action) {
    if (HasEventWithKey(key)) {
        Log::Error(fmt::format("{}: the event '{}' already has an action", DebugName(), key));
    } else {
        m_Events[key] = std::move(action);
    }
}

void AnimationEventHandler::AddEventOnceExecution(const std::string& key, Callback action) {
    // Registering again replaces the action that was waiting.
    m_EventsOnceExecution[key] = std::move(action);
}

void AnimationEventHandler::RemoveEvent(const std::string& key) {
    m_Events.erase(key);
}

bool AnimationEventHandler::HasEventWithKey(const std::string& key) const {
    const auto found = m_Events.find(key);
    // An entry with an empty callback counts as no action, so AddEvent may overwrite it.
    return found != m_Events.end() && found->second;
}
