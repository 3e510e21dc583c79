/*
 * Joins a doll's identity record to her clothes, pose controller and sorting group, which are
 * filled from the asset's fields; the class itself only resets the pose on disable and passes a
 * layer change on.
 */
#include "game/interaction/dolls/random_character.h"

#include "engine/assets/fields.h"
#include "engine/render/drawable.h"
#include "game/interaction/dolls/character_animator_controller.h"
#include "game/interaction/dolls/character_cloth.h"
#include "game/interaction/drag/drag_item.h"

ENGINE_COMPONENT(RandomCharacter);

void RandomCharacter::Describe(engine::Fields& fields) {
    fields.Optional("_characterAnimatorController", _characterAnimatorController);
    fields.Optional("_characterContainer", _characterContainer);
    fields.Optional("sortingGroup", sortingGroup);
    fields.Optional("_dragItem", _dragItem);
    fields.Optional("characterCloth", characterCloth);
}

// However she was sitting or sleeping when she was put away, she comes back standing.
void RandomCharacter::OnDisable() {
    if (_characterAnimatorController) _characterAnimatorController->SetAnimation(AnimatorParameters::Idle2);
}

void RandomCharacter::SetLayer(const std::string& layerName) {
    // Needs a sorting group to be assigned; the sorting order within the layer stays as it was.
    sortingGroup->SetSortingLayerName(layerName);
}
