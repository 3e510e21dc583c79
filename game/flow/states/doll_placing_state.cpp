/*
 * Fetches the services that the doll scenes share and offers those scenes the saved dolls and a
 * way to show one as a card.
 */
#include "game/flow/states/doll_placing_state.h"

#include "game/flow/data/static_data_service.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/ui/ui_factory.h"
#include "game/interaction/dolls/character_factory.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/panel/character_panel.h"

DollPlacingState::DollPlacingState(DiContainer& container)
    : _uiFactory(container.GetService<IUIFactory>()),
      _characterFactory(container.GetService<ICharacterFactory>()),
      _characterProvider(container.GetService<ICharacterProvider>()),
      _progress(container.GetService<IPersistentProgressService>()),
      _staticData(container.GetService<IStaticDataService>()) {}

// Refers to the list inside the held progress, not to a copy. Adding or removing dolls during a
// loop over it would break the loop. It throws if no progress has been set.
const std::vector<CharacterContainer>& DollPlacingState::SavedDolls() const {
    return _progress->Progress().Characters.Containers;
}

// The card is created under the panel's own parent, so the panel has to exist before its cards.
void DollPlacingState::AddCard(CharacterPanel& panel, const CharacterContainer& doll) {
    panel.AddCard(_characterFactory->CreateCharacterCard(doll.UniqID(), doll.gender(), doll.DressData, panel.Parent()));
}
