#pragma once

#include <string>

#include "game/missions/sorter/sorter.h"

namespace Nimbra::Sorter {
class Box;
}

/// The sister who hosts a game, and what she says first. So far it is always Tiblo.
struct TibloLupsiSelection {
    void Describe(engine::Fields& fields);

    void InitCharacter() const;
    /// Neither starts her over while she is at it.
    static void CharacterYesAnim();
    static void CharacterNoAnim();

    engine::Ref<engine::SceneObject> m_Tiblo, m_Lupsi;
    std::string m_TibloSound, m_LupsiSound, m_GeneralSound;
};

/// The sorter in Tiblo's toy workshop: sorted toys jump into boxes while she nods. A hand shows the first answer, and
/// the clock waits for it.
class SorterTiblo : public Sorter {
public:
    struct ConveyorPack {
        void Describe(engine::Fields& fields);

        /// The inside of the waiting box.
        engine::Ref<engine::SceneObject> Target;
        float JumpPower = 2.f;
        float JumpDuration = 0.5f;
    };
    struct BoxSettings {
        void Describe(engine::Fields& fields);
        void InitBoxes();

        /// The templates stand out of sight, where the copies wait their turn.
        std::vector<engine::Ref<Nimbra::Sorter::Box>> BoxPrefabs, BoxesInGame;
        int NumberOfPrefab = 2;
        engine::Ref<engine::SceneObject> SpawnPosition, JumpPosition, ConveyorTargetPosition;
    };

    void Describe(engine::Fields& fields) override;
    void Mission() override;
    void OnDisable() override;
    void OnCorrectButtonPress(ItemRef item) override;
    void OnWrongButtonPress() override;
    void CreateNewButton() override;

    void SpawnBox();
    void InitTutorial();

private:
    void EndTutorial();
    void Pack(engine::Ref<engine::SceneObject> toy);

    ConveyorPack m_ConveyorPack;
    BoxSettings m_BoxSettings;
    TibloLupsiSelection m_CharacterSelection;
    /// On their way into a box.
    std::vector<engine::Ref<engine::SceneObject>> m_SortItems;
    engine::Tween m_NextBox, m_TutorialDelay;
    bool m_IsTutorial = true;
};
