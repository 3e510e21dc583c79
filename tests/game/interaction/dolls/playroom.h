#pragma once

#include <gtest/gtest.h>

#include "engine/assets/resources.h"
#include "engine/storage/prefs.h"
#include "game/flow/container/di_container.h"
#include "game/flow/progress/progress.h"
#include "game/flow/progress/progress_services.h"
#include "game/flow/progress/tutorial_keys.h"
#include "game/interaction/dolls/character_cloth.h"
#include "game/interaction/dolls/character_provider.h"
#include "game/interaction/dolls/random_character.h"
#include "tests/support/play_driver.h"

namespace test {

inline std::vector<DressData> Worn(engine::Ref<RandomCharacter> doll) {
    return OutfitOf(doll->CharacterCloth()->DressingContainers());
}

inline CharactersProgress& SavedDolls() {
    return GetService<IPersistentProgressService>()->Progress().Characters;
}

/// The booted game in a house that has only a floor, whose top is at kFloor, and the three dolls of a new game.
class Playroom : public testing::Test {
protected:
    static constexpr float kFloor = -3.f;

    void SetUp() override {
        engine::Content::AddScene("TibloHouseFirstFloor", R"(
- {name: Main Camera, tag: MainCamera, at: [0, 0, -10], Camera: {size: 5}, CameraRegistrar: {_camera: .}}
- {name: Context, TibloHouseSceneContext: {}}
- {name: Floor, at: [0, -3.5], BoxCollider: {size: [30, 1]}, Placeholder: {_type: Floor}}
)");
        TutorialKeys::MarkComplete();
        play.Start("TibloHouseFirstFloor");
        dolls = GetService<ICharacterProvider>();
    }

    /// Puts one of the dolls on the stage without her card.
    engine::Ref<RandomCharacter> Show(int index, engine::Vec2 at) {
        const auto doll = dolls->GetCharacterByIndexInList(index);
        doll->Owner()->SetPositionXY(at);
        doll->Owner()->SetActive(true);
        dolls->AddCharacter(doll);
        play.Step(2);
        return doll;
    }

    PlayDriver play;
    engine::Ref<ICharacterProvider> dolls;
};

}  // namespace test
