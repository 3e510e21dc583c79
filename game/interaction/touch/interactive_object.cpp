/*
 * Gives touchable objects their switch and ties it to a scene-wide lock. The lock holds no list of
 * objects: it raises two static events, to which each object listens between OnEnable and
 * OnDisable.
 */
#include "game/interaction/touch/interactive_object.h"

#include "engine/assets/fields.h"

ENGINE_COMPONENT(InteractiveObject);
ENGINE_COMPONENT(GlobalSceneInteractionController);

using Lock = GlobalSceneInteractionController;

void InteractiveObject::Describe(engine::Fields& fields) {
    fields.Optional("_isInteractive", _isInteractive);
    // A call by this name still reaches a subclass's override, since the method is virtual.
    fields.Method("SetInteractive", this, &InteractiveObject::SetInteractive);
    fields.Method("SetInteractiveTrue", this, &InteractiveObject::SetInteractiveTrue);
    fields.Method("SetInteractiveFalse", this, &InteractiveObject::SetInteractiveFalse);
}

void InteractiveObject::OnEnable() {
    Lock::OnEnableSceneInteraction += {this, &InteractiveObject::SetInteractiveTruePrivate};
    Lock::OnDisableSceneInteraction += {this, &InteractiveObject::SetInteractiveFalsePrivate};
}

void InteractiveObject::OnDisable() {
    Lock::OnEnableSceneInteraction -= {this, &InteractiveObject::SetInteractiveTruePrivate};
    Lock::OnDisableSceneInteraction -= {this, &InteractiveObject::SetInteractiveFalsePrivate};
}

void GlobalSceneInteractionController::Describe(engine::Fields& fields) {
    fields.Method("DisableSceneInteraction", this, &Lock::DisableSceneInteraction);
    fields.Method("EnableSceneInteraction", this, &Lock::EnableSceneInteraction);
}

void GlobalSceneInteractionController::DisableSceneInteractionStatic() {
    // The event goes out before the flag is set, so at a first lock listeners still read the flag
    // as false.
    OnDisableSceneInteraction();
    isGlobalLockInteractive = true;
}

void GlobalSceneInteractionController::EnableSceneInteractionStatic() {
    // The flag is cleared first, so listeners already find the scene unlocked. Every listening
    // object ends up on, whatever its switch said before the lock.
    isGlobalLockInteractive = false;
    OnEnableSceneInteraction();
}
