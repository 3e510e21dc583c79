#pragma once

#include <vector>

#include "game/flow/container/di_container.h"
#include "game/flow/states/state.h"

class CharacterContainer;
class CharacterPanel;
class ICharacterFactory;
class ICharacterProvider;
class IPersistentProgressService;
class IStaticDataService;
class IUIFactory;

/// Base of the states that put the child's dolls and their panels into a scene. All their work is done in `Enter`,
/// which the scene's context calls before the progress readers are informed.
class DollPlacingState : public IState {
public:
    explicit DollPlacingState(DiContainer& container);

protected:
    static constexpr engine::Quat kUpright{1.f, 0.f, 0.f, 0.f};

    const std::vector<CharacterContainer>& SavedDolls() const;
    void AddCard(CharacterPanel& panel, const CharacterContainer& doll);

    engine::Ref<IUIFactory> _uiFactory;
    engine::Ref<ICharacterFactory> _characterFactory;
    engine::Ref<ICharacterProvider> _characterProvider;
    engine::Ref<IPersistentProgressService> _progress;
    engine::Ref<IStaticDataService> _staticData;
};
