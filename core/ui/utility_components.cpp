/*
 * Three small components that take their own object out of play: one on waking, one after a delay
 * that content starts, and one on Start with an error naming the object and scene.
 */
#include "core/ui/utility_components.h"

#include <fmt/format.h>

#include "core/scenes/scene_loader_base.h"
#include "engine/assets/fields.h"

ENGINE_COMPONENT(UpdateAppButton);
ENGINE_COMPONENT(WEQ::Utility::DestroyWithDelay);
ENGINE_COMPONENT(WEQ::Utility::ObsoletedPrefabComponent);

void UpdateAppButton::Awake() {
    Owner()->SetActive(false);
}

namespace WEQ::Utility {

void DestroyWithDelay::Describe(engine::Fields& fields) {
    fields.Optional("seconds", seconds);
    fields.Method("OnStart", this, &DestroyWithDelay::OnStart);
}

void DestroyWithDelay::OnStart() {
    // Nothing counts down before this call, and seconds is read here.
    engine::Destroy(Owner(), seconds);
}

void ObsoletedPrefabComponent::Describe(engine::Fields& fields) {
    fields.Optional("comment", comment);
}

void ObsoletedPrefabComponent::Start() {
    engine::Log::Error(fmt::format("Game object {} on scene {} are obsoleted: {}", Owner()->Name(),
                                   SceneLoaderBase::GetCurrentSceneName(), comment));
    Owner()->SetActive(false);
}

}  // namespace WEQ::Utility
