/*
 * Finds free seats and seats dolls who have been put back on one. No list of taken seats is kept:
 * a seat counts as taken while its point has a child, so parenting a doll to it reserves it.
 */
#include "game/salon/hub/interactive_zones.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"
#include "game/flow/common/vector_extensions.h"
#include "game/interaction/dolls/random_character.h"

using namespace engine;

ENGINE_COMPONENT(SittingItem);
ENGINE_COMPONENT(PhotoZone);

void SittingItem::Describe(Fields& fields) {
    fields.Required("_targetPosition", _targetPosition);
}

Ref<SceneObject> SittingItem::NearestFreeSeat(Vec3 position) const {
    // A copy, so that the erase leaves the bench's own list whole.
    Points free = _targetPosition;
    std::erase_if(free, [](const auto& seat) { return seat->ChildCount() > 0; });
    return free.empty() ? nullptr : Vector3Extention::GetClosestPoint(position, free);
}

void SittingItem::CharacterLoader_OnLoadComplete(Ref<RandomCharacter> doll) {
    const auto seat =
        std::ranges::find_if(_targetPosition, [&](const auto& point) { return StandsOn(doll->Owner(), point); });
    if (seat != _targetPosition.end()) doll->Owner()->SetParent(*seat);
}

bool StandsOn(Ref<SceneObject> object, Ref<SceneObject> point) {
    // Tight on purpose: a doll 0.01 units off is beside the point.
    constexpr float kSamePlace = 1e-5f;
    return glm::distance(object->Position(), point->Position()) < kSamePlace;
}
