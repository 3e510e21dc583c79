/*
 * Decides whether a drag that starts on a card scrolls the list or pulls out the doll, and
 * redirects the pointer event to match. OnBeginDrag looks the doll up by id, announces the press
 * and starts HearRelease, which makes up for release events that went elsewhere. OnDrag then
 * judges the direction afresh for each event.
 */
#include "game/interaction/dolls/panel/card.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/audio/sound_service.h"
#include "game/flow/container/di_container.h"
#include "game/flow/features/drag/drag.h"
#include "game/flow/features/drag/drag_service.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/random_character.h"
#include "game/interaction/drag/drag_item.h"

using namespace engine;

ENGINE_COMPONENT(Card);
ENGINE_COMPONENT(UICard);
ENGINE_COMPONENT(CharacterPanelItem);

namespace {

// A tie counts as not sideways: (5, -3) scrolls, while (3, 3) pulls the doll out.
bool IsSideways(const PointerEvent& event) {
    return std::abs(event.delta.x) > std::abs(event.delta.y);
}

}  // namespace

void Card::Describe(Fields& fields) {
    InteractiveObject::Describe(fields);
    fields.Required("_root", _root);
    fields.Optional("_uniqID", _uniqID);
    fields.Optional("_characterGO", _characterGO);
    fields.Inject(this, &Card::Construct);
}

void Card::Construct(Ref<ISoundService> soundService, Ref<ICharacterProvider> characterProvider) {
    _soundService = soundService;
    _characterProvider = characterProvider;
}

void Card::Start() {
    // Sideways drags are handed to this list, so the card has to sit inside a ScrollView.
    _viewport = GetComponentInParent<ScrollView>();
}

void Card::SetIndex(int uniqID) {
    _uniqID = uniqID;
    OnSetIndex(uniqID);
}

void Card::OnBeginDrag(PointerEvent& event) {
    if (!isInteractive()) return;
    _characterGO = _characterProvider->GetCharacter(_uniqID);
    OnClickDownStatic(Owner());
    // Cleared before the new wait starts, and any older wait is stopped, so that one release is
    // not reported by two routines.
    _heardUp = _heardEnd = false;
    StopAllRoutines();
    StartRoutine(HearRelease());
    if (IsSideways(event)) {
        _viewport->OnBeginDrag(event);
        event.pointerDrag = _viewport->Owner();
    } else if (_characterGO) {
        TakeOut(event);
    }
}

void Card::TakeOut(PointerEvent& event) {
    using Game::Features::DragFeature::Drag;

    const Ref<SceneObject> doll = _characterGO->Owner();
    // The press is handed over along with the drag, so the doll gets the release too.
    event.pointerDrag = event.pointerPress = doll;
    doll->SetActive(true);
    // Takes the card's place on screen but depth 0, whatever depth the card has.
    doll->SetPosition({Vec2(Owner()->Position()), 0.f});
    _root->SetActive(false);
    // The drag service is asked for only where the container has one bound.
    if (DiContainer::Container().IsBound<IDragService>()) {
        GetService<IDragService>()->SetDragItem(doll->GetComponent<Drag>());
    }
    _characterProvider->AddCharacter(_characterGO);
    OnTakePers();
    _soundService->Play("SFX_take_character");
}

void Card::OnDrag(PointerEvent& event) {
    if (!isInteractive()) return;
    if (IsSideways(event)) {
        event.pointerDrag = _viewport->Owner();
        _viewport->OnDrag(event);
    } else if (_characterGO) {
        event.pointerDrag = _characterGO->Owner();
        if (const auto dragItem = _characterGO->DragItem()) dragItem->OnDrag(event);
    }
}

void Card::OnPointerUp(PointerEvent&) {
    if (!isInteractive()) return;
    _heardUp = true;
    OnClickUpStatic(Owner());
    // Forgotten on release; the next drag asks the provider for her again.
    _characterGO = nullptr;
}

void Card::OnEndDrag(PointerEvent&) {
    if (!isInteractive()) return;
    _heardEnd = true;
    OnClickUpStatic(Owner());
}

// A card that hands its drag on hears of neither, and whoever holds still while a card is pressed would wait forever.
Routine Card::HearRelease() {
    co_await Until([] { return !Input::PointerHeld(); });
    // Gives OnPointerUp and OnEndDrag one more frame to set their flags before these are read.
    co_await NextFrame();
    if (!_heardUp) {
        OnClickUpStatic(Owner());
        _characterGO = nullptr;
    }
    // Each missed event is announced separately, so listeners hear OnClickUpStatic twice when both
    // went elsewhere, just as they do when the card hears both itself.
    if (!_heardEnd) OnClickUpStatic(Owner());
}

void CardBodyPart::Describe(Fields& fields) {
    fields.Required("ClothPart", ClothPart);
    fields.Required("SvgImage", SvgImage);
}

void UICard::Describe(Fields& fields) {
    fields.Optional("charRoot", charRoot);
}
