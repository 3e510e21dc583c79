#pragma once

#include <vector>

#include "game/missions/framework/mission_base.h"
#include "game/missions/items/action_item_base.h"

class Events;

/// Something that has to be tapped a number of times. The last tap tells the game.
class TapItem : public ActionItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void Action() override;
    virtual void OnTap(int /*tapsLeft*/) {}
    virtual void SetNumberOfTaps(int number) { NumberOfTaps = number; }

    int Tapnumber() const { return NumberOfTaps; }
    void ClearTapCounter() { m_TapCounter = 0; }
    /// Whether finishing it releases a bonus clock.
    bool DropTimer() const { return m_DropTimer; }
    virtual void SetDropTimer(bool drop) { m_DropTimer = drop; }

private:
    int NumberOfTaps = 1;
    int m_TapCounter = 0;
    bool m_DropTimer = false;
};

/// A set of items that are shown together for a time.
class TapContainer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetActiveParent(bool state) { m_Parent->SetActive(state); }
    const std::vector<engine::Ref<TapItem>>& GetTapItems() const { return m_TapItems; }
    float TimeDuration() const { return m_TimeDuration; }

private:
    engine::Ref<engine::SceneObject> m_Parent;
    std::vector<engine::Ref<TapItem>> m_TapItems;
    float m_TimeDuration = 5.f;
};

/// The base of timed games in which each finished `TapItem` is a point, and so many points are a level.
class TapGame : public MissionBase {
public:
    struct MainSettingsContainer {
        void Describe(engine::Fields& fields);

        float Time = 30.f;
        float StartDelay = 2.f;
        int MaxLevel = 4;
        float BonusTime = 5.f;
    };

    void Describe(engine::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void InitLevel() {}
    virtual void OnLevelComplete() {}
    virtual void ItemClickHandler(engine::Ref<TapItem> item);
    /// Time is up.
    virtual void MissionComplete();

    void AddTime();
    void AddLevel();
    void SpawnTimerBonus(engine::Vec3 position);
    void DropTimer(engine::Ref<TapItem> item);
    void AddScore();
    void CompleteLevel();
    void SetTapItemsNumber(int number) { m_TapItemsNumber = number; }

    int Level = 0;
    MainSettingsContainer MainSettings;
    bool InGame = true;
    int Score = 0;

protected:
    TapGame() = default;

    engine::Tween LevelDurationTween;

private:
    engine::Ref<Events> m_Events;
    int m_TapCounter = 0;
    int m_TapItemsNumber = 0;
};
