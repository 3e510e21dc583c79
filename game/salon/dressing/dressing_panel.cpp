/*
 * Runs the wardrobe: one category is current, and the panel holds a button for each item in it.
 * Initialize loads the starting category and then connects the category buttons, whose events lead
 * back to LoadClothes. Each load removes the old item buttons, moves the mark, creates the new
 * ones and finally raises TypeChanged. Listeners that subscribe after Initialize miss the first of
 * these events and have to read ActiveButtons themselves.
 */
#include "game/salon/dressing/dressing_panel.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/storage/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/contexts/providers.h"
#include "game/flow/data/static_data_service.h"
#include "game/flow/ui/ui_factory.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/salon/dressing/dressing_buttons.h"

using namespace engine;

ENGINE_COMPONENT(DressingPanel);

void DressingPanel::Describe(Fields& fields) {
    fields.Required("_canvas", _canvas);
    fields.Required("_typeStartClothesPanel", _typeStartClothesPanel);
    fields.Optional("_applyButton", _applyButton);
    fields.Required("_categoryButtons", _categoryButtons);
    fields.Required("_contentParent", _contentParent);
    fields.Optional("_categoryScrollRect", _categoryScrollRect);
    fields.Optional("_hairScrollRect", _hairScrollRect);
    fields.Optional("StoredKey", StoredKey);
    fields.Inject(this, &DressingPanel::Construct);
}

void DressingPanel::Construct(Ref<IStaticDataService> staticDataService, Ref<IUIFactory> uiFactory,
                              Ref<ICameraProvider> cameraProvider) {
    _staticDataService = staticDataService;
    _uiFactory = uiFactory;
    _cameraProvider = cameraProvider;
}

void DressingPanel::Initialize() {
    _canvas->SetWorldCamera(_cameraProvider->GetCamera());
    LoadClothes(_typeStartClothesPanel);
    for (const auto& button : _categoryButtons) button->SelectedClothGroup += {this, &DressingPanel::LoadClothes};
    _currentButton = ButtonFor(ClothGroup::Dress);
    const bool mayScroll = !StoredKey.empty() && Prefs::HasKey(StoredKey);
    if (_hairScrollRect && !mayScroll) _hairScrollRect->SetEnabled(false);
}

void DressingPanel::LoadClothes(ClothGroup group) {
    // Tapping the current category again keeps its buttons. The current category starts as None,
    // so a request for None before any other load also does nothing.
    if (group == _currentCategory) return;
    _currentCategory = group;

    // The exchange empties the member before the loop, so it is ready to be refilled and no longer
    // refers to buttons about to be destroyed.
    for (const auto& button : std::exchange(_activeButtons, {})) {
        // Destroying waits for the end of the frame, which would draw the two sets side by side.
        button->Owner()->SetActive(false);
        Destroy(button->Owner());
    }
    MarkCategory(group);

    // Hat icons are turned half a circle about the vertical axis; the other groups keep their
    // facing.
    const Vec3 facing{0.f, group == ClothGroup::Hat ? 180.f : 0.f, 0.f};
    for (const auto& item : _staticDataService->ForClothesOfType(group)) {
        const Ref<ClothesButton> button = _uiFactory->CreateClotheButton(item, _contentParent);
        button->View()->Owner()->SetLocalEulerAngles(facing);
        _activeButtons.push_back(button);
    }
    // Raised last, because the dressing tutorial reads ActiveButtons in its handler and needs the
    // new set.
    TypeChanged();
}

Ref<DressingCategoryButton> DressingPanel::ButtonFor(ClothGroup group) const {
    for (const auto& button : _categoryButtons) {
        if (button->Type == group) return button;
    }
    // A group may have no button of its own; MarkCategory then leaves nothing marked.
    return nullptr;
}

void DressingPanel::MarkCategory(ClothGroup group) {
    // Nothing is current on the first load or after a group without a button. The first button
    // stands in so that there is something to unselect, which means the list must not be empty.
    if (!_currentButton) _currentButton = _categoryButtons.at(0);
    _currentButton->UnSelect();
    _currentButton = ButtonFor(group);
    if (_currentButton) _currentButton->Select();
}
