/*
 * Carries objects that were assigned to a scene's registrars over to the services that the rest of
 * the game asks for them. Each registrar works in two steps: `Describe` binds its members to named
 * content fields, and `Register` later fetches the matching provider from the container and passes
 * the members on. The registrars keep no other state, so registering again simply hands over the
 * same objects.
 */
#include "game/flow/contexts/registrars.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "game/flow/contexts/providers.h"
#include "game/house/interior/room.h"
#include "game/interaction/dolls/character_provider.h"

using namespace engine;

ENGINE_COMPONENT(CameraRegistrar);
ENGINE_COMPONENT(CameraBordersRegistrar);
ENGINE_COMPONENT(SceneBordersRegistrar);
ENGINE_COMPONENT(CharacterInitialPointRegistrar);
ENGINE_COMPONENT(InteriorRoomRegistrar);
ENGINE_COMPONENT(CameraBorder);
ENGINE_COMPONENT(Game::Features::SceneBorder::SceneBorder);

void CameraRegistrar::Describe(Fields& fields) {
    fields.Required("_camera", _camera);
}

void CameraRegistrar::Register(DiContainer& container) {
    container.GetService<ICameraProvider>()->SetCamera(_camera);
}

void CameraBordersRegistrar::Describe(Fields& fields) {
    fields.Required("_leftCameraBorder", _leftCameraBorder);
    fields.Required("_rightCameraBorder", _rightCameraBorder);
    fields.Required("_topCameraBorder", _topCameraBorder);
    fields.Required("_bottomCameraBorder", _bottomCameraBorder);
}

void CameraBordersRegistrar::Register(DiContainer& container) {
    // The provider computes the marker positions from its camera during this call, so
    // `CameraRegistrar` must already have run. The arguments go in the order left, right, top,
    // bottom; all four have the same type, so the compiler won't notice a swap.
    container.GetService<ICameraProvider>()->SetCameraBorder(_leftCameraBorder, _rightCameraBorder, _topCameraBorder,
                                                             _bottomCameraBorder);
}

void SceneBordersRegistrar::Describe(Fields& fields) {
    fields.Required("_leftSceneBorder", _leftSceneBorder);
    fields.Required("_rightSceneBorder", _rightSceneBorder);
}

void SceneBordersRegistrar::Register(DiContainer& container) {
    container.GetService<ISceneBorderProvider>()->SetBorders(_leftSceneBorder, _rightSceneBorder);
}

void CharacterInitialPointRegistrar::Describe(Fields& fields) {
    fields.Required("_characterInitialPoint", _characterInitialPoint);
}

void CharacterInitialPointRegistrar::Register(DiContainer& container) {
    container.GetService<ICharacterProvider>()->SetInitialPoint(_characterInitialPoint);
}

void InteriorRoomRegistrar::Describe(Fields& fields) {
    fields.Required("_rooms", _rooms);
}

void InteriorRoomRegistrar::Register(DiContainer& container) {
    // Rooms are added one by one in the order of the content's list, and an empty list adds none.
    // Nothing is removed here first.
    for (const auto& room : _rooms) container.GetService<IInteriorRoomProvider>()->AddRoom(room);
}
