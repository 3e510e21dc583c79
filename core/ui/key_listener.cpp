/*
 * Polls a shared list of watched keys each frame and tells the handlers which one went down.
 * Subscribing enables the agent, and losing the last handler or the last key disables it. Presses
 * during a level load or a fullscreen ad are dropped, not kept for later.
 */
#include "core/ui/key_listener.h"

#include "core/ads/ads_interop.h"
#include "core/scenes/scene_loader_base.h"

using namespace engine;

ENGINE_COMPONENT(KeyListener);

void KeyListener::Subscriptions::operator+=(Handler handler) const {
    // Awake disables an agent that has no handlers yet, so the enabling has to come after both
    // this call and the subscription.
    CheckAgent();
    on_key_pressed += std::move(handler);
    agent->SetEnabled(true);
}

void KeyListener::Subscriptions::operator-=(const Handler& handler) const {
    on_key_pressed -= handler;
    if (!on_key_pressed && agent) agent->SetEnabled(false);
}

void KeyListener::AddKey(Key key, Handler on_pressed) {
    // Undoes the disabling by RemoveKey, and must be tested before the new key fills the list.
    if (keys_to_check.empty() && agent && on_key_pressed) agent->SetEnabled(true);
    // A key listed twice would be reported twice per press.
    if (std::ranges::find(keys_to_check, key) == keys_to_check.end()) keys_to_check.push_back(key);
    if (on_pressed) OnKeyPressed += std::move(on_pressed);
}

void KeyListener::RemoveKey(Key key) {
    std::erase(keys_to_check, key);
    if (keys_to_check.empty() && agent) agent->SetEnabled(false);
}

void KeyListener::Awake() {
    AgentObject::Awake();
    if (!on_key_pressed) SetEnabled(false);
}

void KeyListener::Update() {
    if (SceneLoaderBase::IsLoadingLevel() || AdsInterop::isFullscreenAdVisible()) return;
    // By index, as a handler may add or remove keys.
    for (std::size_t i = 0; i < keys_to_check.size(); ++i) {
        if (Input::KeyDown(keys_to_check[i])) on_key_pressed.Invoke(keys_to_check[i]);
    }
}
