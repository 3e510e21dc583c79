/*
 * Subscribes to the scene switcher on the same object, so that a click on it cleans up the content
 * progress.
 */
#include "game/salon/dressing/discard_new_doll.h"

#include "engine/assets/fields.h"
#include "game/flow/progress/progress_services.h"
#include "game/house/switching/scene_switch_buttons.h"

ENGINE_COMPONENT(DiscardNewDoll);

void DiscardNewDoll::Describe(engine::Fields& fields) {
    fields.Inject(this, &DiscardNewDoll::Construct);
}

void DiscardNewDoll::Construct(engine::Ref<IContentProgressService> contentProgress) {
    _contentProgress = contentProgress;
}

void DiscardNewDoll::Awake() {
    // She is the only thing in these scenes that writes progress.
    GetComponent<SceneSwitcherOnClick>()->OnClick += {this, [this] { _contentProgress->Cleanup(); }};
}
