#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {
class RectTransform;
}
class Card;
class RandomCharacter;

namespace Zelvaro::Dressing {

/// The older card panel, whose cards are written into the scene and are shown and hidden rather than made.
class CharacterLoader : public engine::Component {
public:
    static inline engine::Ref<CharacterLoader> instance;
    static inline engine::Event<> OnTakePers;
    static inline engine::Event<engine::Ref<RandomCharacter>> OnMoveCharacterToPanel;
    static inline std::vector<engine::Ref<RandomCharacter>> RandomCharactersGO;
    engine::Event<int> OnLoadCharacters;

    /// Whether the object is the drop area of a card panel.
    static bool IsOnViewport(engine::Ref<engine::SceneObject> object);

    void Describe(engine::Fields& fields) override;
    void Awake() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    /// Hides her card and returns her; empty when no card has the id.
    engine::Ref<RandomCharacter> MoveCharacterToWorldInstantly(int uniqID);

    const std::vector<engine::Ref<Card>>& Cards() const { return _cards; }
    engine::Ref<engine::SceneObject> AddCharacterButton() const { return _addCharacterButton; }
    int CountOfItemsInPanel() const { return _countOfItemsInPanel; }

private:
    engine::Ref<Card> CardOf(int uniqID) const;
    void PutBack(engine::Ref<RandomCharacter> doll);

    engine::Ref<engine::RectTransform> _content;
    std::vector<engine::Ref<Card>> _cards;
    engine::Ref<engine::SceneObject> _addCharacterButton;
    int _countOfItemsInPanel = 0;
};

}  // namespace Zelvaro::Dressing
