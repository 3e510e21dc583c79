/*
 * Gathers small helpers for working on content: framing and photographing a sprite, copying the
 * look of dressing items, reloading the scene, toggling the characters' state and showing a stored
 * number. The components do not depend on each other. Several of their actions are registered by
 * name, so that content can call them.
 */
#include "game/flow/features/developer/content_tools.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/text.h"
#include "game/interaction/widgets/svg_image_custom.h"
#include "game/missions/store/game_data_manager.h"
#include "game/salon/dressing/widgets/dressing_widgets.h"

ENGINE_COMPONENT(Test);
ENGINE_COMPONENT(CopyContent);
ENGINE_COMPONENT(DevelopmentDebugButton);
ENGINE_COMPONENT(PrefabShow);
ENGINE_COMPONENT(StandaloneBuildHotkey);

using namespace engine;

void Test::Describe(Fields& fields) {
    fields.Required("_renderCamera", _renderCamera);
    fields.Required("_sprite", _sprite);
    fields.Required("_spriteTransform", _spriteTransform);
    fields.Method("SetCameraSize", this, &Test::SetCameraSize);
    fields.Method("CaptureScreenShot", this, &Test::CaptureScreenShot);
    fields.Method("TestMask", this, &Test::TestMask);
}

void Test::SetCameraSize() {
    // The orthographic size and the extent are both half heights, so the sprite's local rectangle
    // exactly fills the view from top to bottom. A scale on its transform is not counted.
    _renderCamera->orthographicSize = _sprite->LocalRect().Extents().y;
    // The rectangle's centre may lie away from the sprite's origin. A sprite at (3, 1) with its
    // centre at (0, 2) puts the camera at (3, 3).
    _renderCamera->Owner()->SetPositionXY(Vec2(_spriteTransform->Position()) + _sprite->LocalRect().Center());
}

void Test::CaptureScreenShot() {
    // The photograph has the sprite's proportions but uses the camera as it stands, so
    // SetCameraSize has to run first for the sprite to fill it.
    const Vec2i pixels = _sprite->LocalRect().Size() * Sprite::kDefaultPixelsPerUnit;
    // The file name is fixed, so every capture goes to the same place.
    Files::Write(Folders::Data() / "Screenshots/1123.png", _renderCamera->Photograph(pixels.x, pixels.y)->EncodePng());
}

void CopyContent::Describe(Fields& fields) {
    fields.Required("_copyFrom", _copyFrom);
    fields.Required("_copyTo", _copyTo);
    fields.Method("Copy", this, &CopyContent::Copy);
}

void CopyContent::Copy() {
    const auto sources = _copyFrom->GetComponentsInChildren<UIItemDressing>();
    const auto targets = _copyTo->GetComponentsInChildren<UIItemDressing>();
    // Items are paired by their order in the two hierarchies, and the surplus of the longer list
    // is left alone: five sources and three targets copy three.
    for (std::size_t i = 0; i < std::min(sources.size(), targets.size()); ++i) {
        targets[i]->SetGroup(sources[i]->Group());
        const auto from = sources[i]->GetComponentInChildren<SVGImageCustom>();
        const auto to = targets[i]->GetComponentInChildren<SVGImageCustom>();
        // The group has been copied by now, even when either picture is missing.
        if (!from || !to) continue;
        to->SetSprite(from->GetSprite());
        // When the source picture sits on the item's own object, its colour is not copied and the
        // target keeps its own.
        if (from->Owner() != sources[i]->Owner()) to->SetColor(from->GetColor());
    }
}

void DevelopmentDebugButton::Describe(Fields& fields) {
    fields.Optional("m_Sleep", m_Sleep);
    fields.Method("ReloadScene", this, &DevelopmentDebugButton::ReloadScene);
    fields.Method("ToggleCharacterState", this, &DevelopmentDebugButton::ToggleCharacterState);
}

void DevelopmentDebugButton::Start() {
    Owner()->SetActive(false);
}

void DevelopmentDebugButton::ReloadScene() {
    SceneManager::LoadScene(SceneManager::ActiveScene()->Name());
}

void DevelopmentDebugButton::ToggleCharacterState() {
    // The exchange passes on the old value and stores its opposite, so successive calls alternate,
    // beginning with the value set in content.
    GameDataManager::ChangeStateAllCharacters(std::exchange(m_Sleep, !m_Sleep));
}

void PrefabShow::Describe(Fields& fields) {
    fields.Required("_text", _text);
}

void PrefabShow::Awake() {
    // The number is read once, on waking, so a later change does not show in the text.
    _text->SetText(std::to_string(Prefs::GetInt("Tutorial")));
}

void StandaloneBuildHotkey::Describe(Fields& fields) {
    fields.Optional("m_KeyCode", m_KeyCode);
    fields.Optional("m_Press", m_Press);
    fields.Optional("OnFirstPress", OnFirstPress);
    fields.Optional("OnSecondPress", OnSecondPress);
}
