/*
 * Trades cards for dolls and back. TakeOut destroys the pressed card and puts its doll under the
 * finger, and PutBack hides a doll and has the factory make her a new card. The list cannot scroll
 * from the moment a doll is taken out until her release calls AllowScrolling.
 */
#include "game/interaction/dolls/panel/character_panel.h"

#include "engine/assets/fields.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/features/drag/drag_service.h"
#include "game/house/switching/scene_switch_buttons.h"
#include "game/interaction/dolls/character_cloth.h"
#include "game/interaction/dolls/character_factory.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/doll_drag_roles.h"
#include "game/interaction/dolls/panel/character_card.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/panels/panel_controller.h"

using namespace engine;

ENGINE_COMPONENT(CharacterPanel);

void CharacterPanel::Describe(Fields& fields) {
    fields.Required("_parent", _parent);
    fields.Optional("_createCharacterButton", _createCharacterButton);
    fields.Optional("_openCharacterPanelButton", _openCharacterPanelButton);
    fields.Required("_scrollRect", _scrollRect);
    fields.Required("_panelController", _panelController);
    fields.Inject(this, &CharacterPanel::Construct);
}

void CharacterPanel::Construct(Ref<ICharacterProvider> characterProvider, Ref<IDragService> dragService,
                               Ref<ICharacterFactory> characterFactory) {
    _characterProvider = characterProvider;
    _dragService = dragService;
    _characterFactory = characterFactory;
}

// AddCard does not subscribe to a card, so this loop does it for the cards already there, and
// PutBack does it for those it makes later.
void CharacterPanel::Initialize() {
    for (const auto& card : _cards) card->OnPressed += {this, &CharacterPanel::TakeOut};
    for (const auto& doll : _characterProvider->GetCharacters()) {
        // Dolls without ICanMoveToPanel are passed over and cannot come back as cards through this
        // panel.
        if (const auto drag = doll->GetComponent<ICanMoveToPanel>())
            drag->EnterInPanel += {this, &CharacterPanel::PutBack};
    }
}

void CharacterPanel::TakeOut(Ref<CharacterCard> card) {
    const Ref<RandomCharacter> doll = _characterProvider->GetCharacter(card->UniqId);
    // The scene is fading out, and has let go of its dolls already.
    if (!doll) return;

    // From here on the finger moves the doll, not the list.
    _scrollRect->SetEnabled(false);
    // Placed before she is shown, so she appears where the card was.
    doll->Owner()->SetPosition(card->Owner()->Position());
    doll->Owner()->SetActive(true);
    _dragService->SetDragItem(doll->Owner());

    const Callback allowScrolling{this, &CharacterPanel::AllowScrolling};
    Event<>& released = doll->GetComponent<IClickUpDrag>()->OnClickUpCharacterDrag;
    // The same doll can be taken out many times, and her listener stays on between times, so it is
    // added only when absent.
    if (!released.Contains(allowScrolling)) released += allowScrolling;
    // The finger pressed the card, not the doll, so she is sent a press of her own to begin her
    // drag.
    EventSystem::Send(doll->Owner(), &IPointerDown::OnPointerDown, *EventSystem::MakeEvent());

    // Dropped from the list before it is destroyed, so that CharacterCards does not hand out a
    // dead card.
    std::erase(_cards, card);
    Destroy(card->Owner());
    _characterProvider->AddCharacter(doll);
    OnTakePers();
    if (_isAutoHideEnabled) _panelController->HidePanel();
}

void CharacterPanel::PutBack(Ref<RandomCharacter> doll) {
    doll->Owner()->SetActive(false);
    doll->Owner()->SetParent(nullptr);
    // Read from what she wears now, so the new card shows any change of clothes made while she was
    // out.
    const auto outfit = OutfitOf(doll->CharacterCloth()->DressingContainers());
    const auto card = _characterFactory->CreateCharacterCard(doll->UniqID(), Gender::Girl, outfit, _parent);
    AddCard(card);
    // Without this the new card would be shown but pressing it would not bring her back.
    card->OnPressed += {this, &CharacterPanel::TakeOut};
    _characterProvider->DisableCharacter(doll->UniqID());
}

void CharacterPanel::AllowScrolling() {
    _scrollRect->SetEnabled(true);
}
