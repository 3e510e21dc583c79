/*
 * Builds shared UI by instantiating prefabs through the asset provider, then hands the result to
 * whichever service has to know it: purchasable items go to the shopping service, character and
 * dressing panels to their providers. Windows take a different path: their template comes from the
 * static data, and they hang under one root that is made on first need. Two private helpers carry
 * the common steps, one giving a canvas its camera, the other registering a dressing panel. Of the
 * objects made here, the factory itself keeps only the UI root.
 */
#include "game/flow/ui/ui_factory.h"

#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/flow/contexts/providers.h"
#include "game/flow/data/asset_provider.h"
#include "game/flow/data/static_data_service.h"
#include "game/house/editor/interior_panel_element.h"
#include "game/house/locks/purchase_handler.h"
#include "game/house/locks/shopping_service.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/interaction/dolls/panel/character_panel.h"
#include "game/interaction/dolls/panel/move_to_character_panel.h"
#include "game/salon/dressing/dressing_buttons.h"
#include "game/salon/dressing/dressing_panel.h"

using namespace engine;

namespace {

// Above the furniture, but below a doll that is being carried.
constexpr int kHousePanelOrder = 205;

}  // namespace

UIFactory::UIFactory(Ref<IAssetProvider> assets, Ref<IStaticDataService> staticData, Ref<IShoppingService> shopping,
                     Ref<ICharacterPanelProvider> characterPanels, Ref<ICameraProvider> cameras,
                     Ref<IDressingPanelProvider> dressingPanels)
    : _assets(assets),
      _staticData(staticData),
      _shopping(shopping),
      _characterPanels(characterPanels),
      _cameras(cameras),
      _dressingPanels(dressingPanels) {}

Ref<InteriorPanelElement> UIFactory::CreateEditorInteriorPanelElement(TypeInteriorItem type, int index,
                                                                      std::string_view iconPath, Color floorColor,
                                                                      ObjectRef parent,
                                                                      const PaidConfig& configPaidConfig) {
    const auto element = _assets->Instantiate("UI/InteriorItemUIPrefab", parent)->GetComponent<InteriorPanelElement>();
    element->SetAsset(type, index, Sprite::Load(std::string(iconPath)));
    // The two kinds part here: a floor shows its colour through the icon's tint and skips the
    // shopping service, while any other item has its PurchaseHandler registered there.
    if (type == TypeInteriorItem::Floor) {
        element->Icon()->SetColor(floorColor);
    } else {
        _shopping->AddItemsOnScene(element->GetComponent<PurchaseHandler>(), configPaidConfig);
    }
    return element;
}

Ref<WindowBase> UIFactory::CreateWindow(WindowId windowId) {
    const WindowConfig* config = _staticData->ForWindow(windowId);
    // A missing entry and an entry without a template end alike: an error in the log and null for
    // the caller, who must test for it. The check precedes the root's creation, so a failed lookup
    // leaves no new canvas behind.
    if (!config || !config->Template) {
        Log::Error("WindowConfig for " + EnumName(windowId) + " not found in StaticDataService!");
        return nullptr;
    }
    // Tested at each open, because a root made earlier may have gone with its scene.
    if (!_uiRoot) CreateUIRoot();
    const ObjectRef window = _assets->Instantiate(config->Template->Owner(), Vec3(0.f), _uiRoot);
    // Puts the window at the root's own origin, whatever space the position passed to Instantiate
    // was taken in.
    window->SetLocalPosition(Vec3(0.f));
    return window->GetComponent<WindowBase>();
}

void UIFactory::CreateUIRoot() {
    // A second call makes another root and points `_uiRoot` at it; windows opened before stay
    // under the former one.
    _uiRoot = _assets->Instantiate("UI/[UIRoot]");
}

Ref<ClothesButton> UIFactory::CreateClotheButton(std::shared_ptr<DressingItemSO> config, ObjectRef parent) {
    const auto button = _assets->Instantiate("UI/Dressing/ClothesButton", parent)->GetComponent<ClothesButton>();
    // `config` must not be null, since it is dereferenced here and again for its `PaidConfig`.
    button->Initialize(*config);
    _shopping->AddItemsOnScene(button->GetComponent<PurchaseHandler>(), config->PaidConfig);
    return button;
}

Ref<CharacterPanel> UIFactory::CreateCharacterPanel(ObjectRef parent) {
    const auto panel = CreateCameraCanvas("UI/Characters/CanvasCharacterPanel", parent)->GetComponent<CharacterPanel>();
    _characterPanels->SetPanel(panel);
    return panel;
}

Ref<CharacterPanel> UIFactory::CreateCharacterPanelForDollHouse(ObjectRef parent) {
    const auto panel = CreateCharacterPanel(parent);
    const auto canvas = panel->GetComponent<Canvas>();
    // The panel is already with the provider by now; only its sorting differs from the ordinary
    // one.
    canvas->sortingLayer = SortingLayer::DecorItem;
    canvas->sortingOrder = kHousePanelOrder;
    return panel;
}

Ref<MoveToCharacterPanel> UIFactory::CreateMoveToCharacterPanel(ObjectRef parent) {
    return CreateCameraCanvas("UI/Characters/MoveToCharacterPanel", parent)->GetComponent<MoveToCharacterPanel>();
}

Ref<DressingPanel> UIFactory::CreateDressingPanelAvatarBuilder(ObjectRef) {
    return CreateDressingCanvas("UI/Dressing/DressingPanelAvatarBuilder")->GetComponent<DressingPanel>();
}

Ref<DressingPanel> UIFactory::CreateDressingPanelHairSalon(ObjectRef) {
    return CreateDressingCanvas("UI/Dressing/DressingPanelHairSalon")->GetComponent<DressingPanel>();
}

Ref<DressingPanel> UIFactory::CreateDressingPanelDressRoom(ObjectRef) {
    return CreateDressingCanvas("UI/Dressing/DressingPanelDressRoom")->GetComponent<DressingPanel>();
}

Ref<SceneObject> UIFactory::CreatePanelCharacterPreset(ObjectRef) {
    return CreateDressingCanvas("UI/Characters/CharacterPresetPanel");
}

Ref<SceneObject> UIFactory::CreateDressingCanvas(std::string_view path) {
    const ObjectRef object = _assets->Instantiate(path);
    // All four dressing prefabs pass here, the character preset included, so the provider is
    // handed the DressingPanel of each new one in turn.
    _dressingPanels->SetPanel(object->GetComponent<DressingPanel>());
    return object;
}

Ref<SceneObject> UIFactory::CreateCameraCanvas(std::string_view path, ObjectRef parent) {
    const ObjectRef object = _assets->Instantiate(path, parent);
    // The camera is asked for at each creation and not stored, so the canvas gets whatever the
    // provider returns at that moment.
    object->GetComponent<Canvas>()->SetWorldCamera(_cameras->GetCamera());
    return object;
}
