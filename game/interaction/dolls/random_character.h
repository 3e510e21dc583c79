#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/interaction/dolls/character_records.h"

namespace engine {
class SortingGroup;
}
class CharacterAnimatorController;
class CharacterCloth;
class DragItem;

/// The root of every doll: who she is, and the way to her clothes and poses.
class RandomCharacter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void OnDisable() override;

    int UniqID() const { return _characterContainer.UniqID(); }
    void SetIndex(int uniqID) { _characterContainer.SetIndex(uniqID); }
    /// Moves the whole doll to a sorting layer.
    void SetLayer(const std::string& layerName);

    ::CharacterContainer& CharacterContainer() { return _characterContainer; }
    /// Empty on a doll that the drag service moves.
    engine::Ref<::DragItem> DragItem() const { return _dragItem; }
    engine::Ref<::CharacterCloth> CharacterCloth() const { return characterCloth; }
    engine::Ref<::CharacterAnimatorController> CharacterAnimatorController() const {
        return _characterAnimatorController;
    }

private:
    engine::Ref<::CharacterAnimatorController> _characterAnimatorController;
    ::CharacterContainer _characterContainer;
    engine::Ref<engine::SortingGroup> sortingGroup;
    engine::Ref<::DragItem> _dragItem;
    engine::Ref<::CharacterCloth> characterCloth;
};
