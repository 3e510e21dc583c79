/*
 * Shows and hides the cards of the older panel as dolls go in and out. Cards and dolls are matched
 * by id. A doll dropped on the panel arrives through a static CharacterDrag event, which is heard
 * only while this component is enabled.
 */
#include "game/interaction/dolls/panel/character_loader.h"

#include "engine/assets/fields.h"
#include "engine/ui/rect_transform.h"
#include "game/interaction/dolls/panel/card.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/drag/character_drag.h"

using namespace engine;

ENGINE_COMPONENT(Zelvaro::Dressing::CharacterLoader);

namespace Zelvaro::Dressing {

namespace {

constexpr float kCardWidth = 100.f;
/// The content is stretched over the list, so its size counts only what does not fit.
constexpr float kVisibleWidth = 800.f;

}  // namespace

bool CharacterLoader::IsOnViewport(Ref<SceneObject> object) {
    return object && object->GetComponent<ViewportCharacterPanel>();
}

void CharacterLoader::Describe(Fields& fields) {
    fields.Required("_content", _content);
    fields.Optional("_cards", _cards);
    fields.Optional("_addCharacterButton", _addCharacterButton);
    fields.Optional("_countOfItemsInPanel", _countOfItemsInPanel);
}

void CharacterLoader::OnEnable() {
    CharacterDrag::OnEnterViewportStatic += {this, &CharacterLoader::PutBack};
}

void CharacterLoader::OnDisable() {
    CharacterDrag::OnEnterViewportStatic -= {this, &CharacterLoader::PutBack};
    // The list is static and would otherwise outlive this panel with its dolls still in it.
    RandomCharactersGO.clear();
}

Ref<RandomCharacter> CharacterLoader::MoveCharacterToWorldInstantly(int uniqID) {
    const Ref<Card> card = CardOf(uniqID);
    // An unknown id leaves before OnTakePers, so listeners hear only of cards that were found.
    if (!card) return nullptr;
    card->Owner()->SetActive(false);
    OnTakePers();
    return card->RandomCharacter();
}

// With duplicate ids the first card in the list wins.
Ref<Card> CharacterLoader::CardOf(int uniqID) const {
    for (const auto& card : _cards) {
        if (card->UniqID() == uniqID) return card;
    }
    return nullptr;
}

void CharacterLoader::PutBack(Ref<RandomCharacter> doll) {
    const Ref<Card> card = CardOf(doll->UniqID());
    // A doll without a card here stays as she is, active in the scene.
    if (!card) return;
    card->Owner()->SetActive(true);
    card->SetIndex(doll->UniqID());
    ++_countOfItemsInPanel;
    // Ten cards need 1000 units, 200 more than the list shows, so the width becomes 200. Fewer
    // than eight give a negative width, which makes the content narrower than the list.
    _content->SetSizeDelta(
        {static_cast<float>(_countOfItemsInPanel) * kCardWidth - kVisibleWidth, _content->SizeDelta().y});
    // Listeners are told while she is still active; she is hidden after that.
    OnMoveCharacterToPanel(doll);
    doll->Owner()->SetActive(false);
}

}  // namespace Zelvaro::Dressing
