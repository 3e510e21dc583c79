#pragma once

#include <optional>
#include <vector>

#include "engine/base/enum.h"
#include "engine/tween/tween.h"
#include "game/missions/framework/mission_base.h"

class ButtonSorter;
class Events;

/// Something that rides on the sorter's conveyor: a thing to sort, or a bonus clock.
class SortItem : public engine::Component {
public:
    ENGINE_NESTED_ENUM(Category, Default, Timer);

    void Describe(engine::Fields& fields) override;
    bool IsClock() const { return ItemCategory == Category::Timer; }

    /// Of the button that answers it.
    int Index = 0;
    Category ItemCategory = Category::Default;
};

/// Press the button that matches the thing at the front of the conveyor, as often as time allows. Every few points
/// bring one more button.
class Sorter : public MissionBase {
public:
    using ItemRef = engine::Ref<SortItem>;

    struct SorterMainSettings {
        void Describe(engine::Fields& fields);

        float Time = 60.f;
        /// Points for each new button.
        int NumberToUpgrade = 5;
        /// Enough for the whole conveyor and what is in the air, or places on it stay empty.
        int NumberOfEachPrefab = 1;
        std::vector<ItemRef> PrefabsList;
        ItemRef Clock;
        /// Every so-manieth item is a clock.
        int ClockIndexRange = 5;
        int TimeForClock = 5;
    };
    struct SorterConveyorSettings {
        void Describe(engine::Fields& fields);

        bool IsConveyor = true;
        float ShiftDuration = 1.f;
        /// The front first.
        std::vector<engine::Ref<engine::SceneObject>> ConveyorPoints;
    };
    struct SorterButtonSettings {
        void Describe(engine::Fields& fields);

        bool Shuffle = false;
        engine::Ref<engine::SceneObject> ButtonsContainer, ButtonSpawn;
        /// In the order of their indices. The first two start shown.
        std::vector<engine::Ref<ButtonSorter>> Buttons;
        float InputDelay = 0.1f;
        bool Clicked = false;
    };

    void Describe(engine::Fields& fields) override;
    void Mission() override;
    /// Fills the empty places, and moves everything up.
    virtual void InitConveyor();
    virtual void ButtonPress(engine::Ref<ButtonSorter> button);
    virtual void OnCorrectButtonPress(ItemRef item);
    virtual void OnWrongButtonPress();
    /// The clock waits while the buttons change.
    virtual void CreateNewButton();
    /// Time is up.
    virtual void Complete();

    void InitSortItems();
    void AddScore();
    void AddTime();
    void TimerBonus(ItemRef clock, std::optional<engine::Vec2> position = std::nullopt);

    SorterMainSettings MainSettings;
    SorterConveyorSettings ConveyorSettings;
    SorterButtonSettings ButtonSettings;
    engine::Ref<::Events> Events;
    /// All the copies, and those of them on the conveyor, the front first.
    std::vector<ItemRef> SortItems, SortItemsInGame;
    int Score = 0;
    int SpawnCounter = 0;

protected:
    void StartCountdown();

private:
    std::vector<engine::Ref<ButtonSorter>> ShownButtons() const;
    void FillEmptyPlaces();
    void MoveUp();
    void ShowOneMoreButton();

    engine::Tween m_ConveyorSequence, m_ButtonsSequence;
};
