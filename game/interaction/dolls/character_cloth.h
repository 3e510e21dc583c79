#pragma once

#include <vector>

#include "game/flow/progress/saved_progress.h"
#include "game/interaction/dolls/dressing_container.h"

class ISoundService;
class RandomCharacter;

/// What a doll is wearing. It writes the outfit into her record at every scene change, which is also how a new doll
/// comes to have a record.
class CharacterCloth : public engine::Component, public ISavedProgress {
public:
    engine::Event<ClothGroup> ClothChanged;

    void Describe(engine::Fields& fields) override;
    void LoadProgress(Progress&) override {}
    void UpdateProgress(Progress& progress) override;

    std::vector<DressingContainer>& DressingContainers() { return _dressingContainers; }
    /// Null when she has no such group.
    DressingContainer* Group(ClothGroup group) { return FindGroup(_dressingContainers, group); }
    void Dressed(ClothGroup group) { ClothChanged(group); }
    /// Puts her own toy away, to free the hand.
    void HideItemInHand();

private:
    void Construct(engine::Ref<ISoundService> soundService);

    engine::Ref<RandomCharacter> _character;
    std::vector<engine::Ref<engine::SceneObject>> _eyesHighlights;
    std::vector<DressingContainer> _dressingContainers;
    engine::Ref<ISoundService> _soundService;
};
