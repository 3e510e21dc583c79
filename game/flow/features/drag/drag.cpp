/*
 * Moves the owner first and raises `OnMoving` second, so listeners already find it in its new
 * place.
 */
#include "game/flow/features/drag/drag.h"

#include "engine/scene/scene_object.h"

ENGINE_COMPONENT(Game::Features::DragFeature::Drag);

void Game::Features::DragFeature::Drag::Move(engine::Vec3 position) {
    Owner()->SetPosition(position);
    Moving();
}
