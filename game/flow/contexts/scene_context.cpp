/*
 * Reads a scene's list of registrars and runs them, falling back to a search of the scene when the
 * list is empty.
 */
#include "game/flow/contexts/scene_context.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"

using namespace engine;

void SceneContextBase::Describe(Fields& fields) {
    fields.Optional("_registrars", _registrars);
}

void SceneContextBase::Registrar(DiContainer& container) {
    // The `::` is needed because inside this class plain `Registrar` names the method.
    for (const auto& registrar : _registrars.empty() ? FindAll<::Registrar>() : _registrars) {
        registrar->Register(container);
    }
}
