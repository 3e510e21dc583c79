#pragma once

#include <vector>

#include "game/flow/container/service.h"
#include "game/interaction/dolls/clothing.h"

namespace Game::Scripts::Infrastructure {
class DiContainer;
}
class CharacterCard;
class ICharacterProvider;
class IStaticDataService;
class RandomCharacter;

/// Puts items of the catalogue on dolls and cards. An item that the catalogue lacks, as in a save from another version,
/// leaves that group as it was.
class IDressingService : public IService {
public:
    /// Dresses the first doll of the scene.
    virtual void PutOnDefaultDoll(ClothGroup type, int index) = 0;
    virtual void PutOn(ClothGroup type, int index, int characterUniqId) = 0;
    virtual void PutOnCard(engine::Ref<CharacterCard> card, const std::vector<DressData>& dress) = 0;
};

class DressingService : public IDressingService {
public:
    explicit DressingService(engine::Ref<Game::Scripts::Infrastructure::DiContainer> container);

    void PutOnDefaultDoll(ClothGroup type, int index) override;
    void PutOn(ClothGroup type, int index, int characterUniqId) override;
    void PutOnCard(engine::Ref<CharacterCard> card, const std::vector<DressData>& dress) override;

private:
    void PutOnDoll(engine::Ref<RandomCharacter> doll, ClothGroup type, int index);

    engine::Ref<ICharacterProvider> _characterProvider;
    engine::Ref<IStaticDataService> _staticDataService;
};
