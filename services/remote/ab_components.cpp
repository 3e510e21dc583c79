/*
 * Applies remote values to scene objects and gives testers a view to edit them. ABGameObject and
 * ABShiftButton compare one key with one value in Awake and do not look again. ABTestCanvas fills
 * the view with a row per configuration entry, and each row writes its edit back to
 * FBRemoteConfig. ABTestDebugger outlives scene changes and lets the developers' menu switch the
 * button for the view.
 */
#include "services/remote/ab_components.h"

#include "core/developer/hidden_menu_extension.h"
#include "core/ui/canvas_constructor.h"
#include "engine/assets/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"

ENGINE_COMPONENT(ABGameObject);
ENGINE_COMPONENT(ABShiftButton);
ENGINE_COMPONENT(ABTestItemDebug);
ENGINE_COMPONENT(ABTestCanvas);
ENGINE_COMPONENT(ABTestDebugger);
HIDDEN_MENU_EXTENSION(Utility, 0, ABTestDebugger::OpenSceneDebuggerToggle);

void ABGameObject::Describe(engine::Fields& fields) {
    fields.Required("_key", _key);
    fields.Required("_value", _value);
    fields.Optional("isActive", isActive);
}

void ABGameObject::Awake() {
    // With _value 2 and isActive on, the object stays for a remote 2 and goes for a remote 1; with
    // isActive off it is the other way round.
    Owner()->SetActive((FBRemoteConfig::GetValue(_key) == _value) == isActive);
}

void ABShiftButton::Describe(engine::Fields& fields) {
    fields.Required("_key", _key);
    fields.Required("_value", _value);
    fields.Required("_shift", _shift);
}

void ABShiftButton::Awake() {
    // The shift is added to the position set in the scene, in the parent's space.
    if (FBRemoteConfig::GetValue(_key) == _value) Owner()->SetLocalPosition(Owner()->LocalPosition() + _shift);
}

void ABTestItemDebug::Describe(engine::Fields& fields) {
    fields.Required("_textName", _textName);
    fields.Required("_inputField", _inputField);
    fields.Method("EndEdit", this, &ABTestItemDebug::EndEdit);
}

void ABTestItemDebug::Init(ConfigKey key, const std::string& value) {
    // The label is also the row's only record of its key: EndEdit reads the name back from it, so
    // it must remain the exact enum name.
    _textName->SetText(engine::EnumName(key));
    _inputField->SetText(value);
}

void ABTestItemDebug::EndEdit() {
    // Objects that have already woken keep their state after an edit, since they read the value
    // only in Awake.
    FBRemoteConfig::SetValue(_textName->GetText(), _inputField->GetText());
}

void ABTestCanvas::Describe(engine::Fields& fields) {
    fields.Required("_itemPrefab", _itemPrefab);
    fields.Required("_itemParent", _itemParent);
}

void ABTestCanvas::Start() {
    for (const ConfigData& entry : FBRemoteConfig::ConfigDataList())
        engine::Instantiate(_itemPrefab, _itemParent)->Init(entry.Key(), entry.Value());
}

void ABTestDebugger::Describe(engine::Fields& fields) {
    fields.Required("_openViewButton", _openViewButton);
}

void ABTestDebugger::Awake() {
    Instance = this;
    engine::SceneManager::DontDestroyOnLoad(Owner());
}

bool ABTestDebugger::IsActive() const {
    // Also false when a parent is inactive, even if the button itself is switched on.
    return _openViewButton->IsActiveInHierarchy();
}

void ABTestDebugger::SetIsActive(bool isActive) {
    _openViewButton->SetActive(isActive);
}

void ABTestDebugger::OpenSceneDebuggerToggle(engine::Ref<engine::SceneObject> parent) {
    // The toggle is added even when no debugger has woken; it then starts switched off, and
    // OnToggleChange ignores it.
    CanvasConstructor::AddToggle(parent, "AB Test", Instance && Instance->IsActive(), &OnToggleChange);
}

void ABTestDebugger::OnToggleChange(bool isActive) {
    if (Instance) Instance->SetIsActive(isActive);
}
