/*
 * Fills a panel with one card per preset and dresses the scene's doll from whichever card is
 * tapped. Construct stores the injected services, and Initialize uses them to create the cards and
 * subscribe to their clicks, so injection has to come first. A tap then runs ApplyPreset, which
 * reads the outfit back from the card itself, not from the preset it was built from.
 */
#include "game/salon/dressing/character_preset_panel.h"

#include "engine/assets/fields.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/contexts/providers.h"
#include "game/flow/data/static_data_service.h"
#include "game/interaction/dolls/character_factory.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/dressing_item.h"
#include "game/interaction/dolls/dressing_service.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/random_character.h"

using namespace engine;

ENGINE_COMPONENT(CharacterPresetPanel);

void CharacterPresetPanel::Describe(Fields& fields) {
    fields.Required("_parentCard", _parentCard);
    fields.Required("_applyButton", _applyButton);
    fields.Required("_scrollRect", _scrollRect);
    fields.Inject(this, &CharacterPresetPanel::Construct);
}

void CharacterPresetPanel::Construct(Ref<ICharacterFactory> characterFactory, Ref<ISoundService> soundService,
                                     Ref<IStaticDataService> staticDataService, Ref<IDressingService> dressingService,
                                     Ref<ICameraProvider> cameraProvider, Ref<ICharacterProvider> characterProvider) {
    _characterFactory = characterFactory;
    _soundService = soundService;
    _staticDataService = staticDataService;
    _dressingService = dressingService;
    _cameraProvider = cameraProvider;
    _characterProvider = characterProvider;
}

void CharacterPresetPanel::Initialize() {
    // The canvas takes its camera from the provider, so the provider must have one by the time
    // this runs.
    GetComponent<Canvas>()->SetWorldCamera(_cameraProvider->GetCamera());
    // Cards are appended without clearing the list, so a second call would add the whole row
    // again. Their order is that of the presets, and the tutorial relies on it when it picks card
    // 0.
    for (const auto& preset : _staticDataService->CharactersPresets()) {
        const auto card = _characterFactory->CreateCharacterCard(0, Gender::Girl, preset->Dress, _parentCard);
        card->OnClick += {this, &CharacterPresetPanel::ApplyPreset};
        _characterCards.push_back(card);
    }
}

void CharacterPresetPanel::ApplyPreset(Ref<CharacterCard> card) {
    const Ref<RandomCharacter> doll = _characterProvider->GetCharacterByIndexInList(0);
    // A tap can end after the scene has let go of its doll.
    if (!doll) return;
    // Sits after the doll check, so a tap that finds no doll does not offer the button either.
    _applyButton->Owner()->SetActive(true);
    _soundService->Play("SFX_ui_button_01_click");
    doll->Owner()->SetActive(true);
    // Pieces go on one by one, each by its type and index. Nothing is taken off here, so a type
    // the preset lacks gets no call from this loop.
    for (const DressData& worn : OutfitOf(card->DressingContainers))
        _dressingService->PutOnDefaultDoll(worn.Type, worn.Index);
}
