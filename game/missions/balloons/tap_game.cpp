/*
 * Holds the shared rules of the tapping games. An item counts its own taps and announces the last
 * one through EventAggregator; the enabled game hears it, releases a clock if the item has one,
 * and adds a point. Enough points complete a level, which leads on to InitLevel for the next.
 */
#include "game/missions/balloons/tap_game.h"

#include "engine/assets/fields.h"
#include "game/flow/common/event_hubs.h"
#include "game/flow/common/events_container.h"
#include "game/missions/balloons/game_events.h"
#include "game/missions/framework/best_score.h"
#include "game/missions/framework/timer.h"

using namespace engine;
using ItemFinished = EventsContainer::OnItemClick<TapItem>;

ENGINE_COMPONENT(TapItem);
ENGINE_COMPONENT(TapContainer);

void TapItem::Describe(Fields& fields) {
    ActionItemBase::Describe(fields);
    fields.Optional("NumberOfTaps", NumberOfTaps);
    fields.Optional("m_DropTimer", m_DropTimer);
}

void TapItem::Action() {
    // An item of 3 taps gets 2, 1 and 0 here. The number must be at least 1, as a count that
    // starts at 1 never equals 0 and the item would not finish.
    OnTap(NumberOfTaps - ++m_TapCounter);
    if (m_TapCounter != NumberOfTaps) return;
    // Cleared before the event goes out, so the item is ready for use again when listeners see it.
    ClearTapCounter();
    SetClick(false);
    EventAggregator::Invoke(ItemFinished{this});
}

void TapContainer::Describe(Fields& fields) {
    fields.Required("m_Parent", m_Parent);
    fields.Optional("m_TapItems", m_TapItems);
    fields.Optional("m_TimeDuration", m_TimeDuration);
    fields.Method("SetActiveParent", this, &TapContainer::SetActiveParent);
}

void TapGame::MainSettingsContainer::Describe(Fields& fields) {
    fields.Optional("Time", Time);
    fields.Optional("StartDelay", StartDelay);
    fields.Optional("MaxLevel", MaxLevel);
    fields.Optional("BonusTime", BonusTime);
}

void TapGame::Describe(Fields& fields) {
    MissionBase::Describe(fields);
    fields.Optional("MainSettings", MainSettings);
    fields.Required("m_Events", m_Events);
    fields.Method("AddTime", this, &TapGame::AddTime);
}

void TapGame::OnEnable() {
    EventAggregator::AddListener<ItemFinished>(this,
                                               [this](const ItemFinished& item) { ItemClickHandler(item.Value); });
}

void TapGame::OnDisable() {
    EventAggregator::RemoveListener<ItemFinished>(this);
}

void TapGame::ItemClickHandler(Ref<TapItem> item) {
    // Items can still be finished after the end; they no longer change the score.
    if (!InGame) return;
    DropTimer(item);
    AddScore();
}

void TapGame::MissionComplete() {
    Timer::instance->StopTimer().Hide();
    InGame = false;
    BestScore::ShowAndKeep(Score);
}

void TapGame::AddTime() {
    Timer::instance->AddTime(MainSettings.BonusTime);
}

void TapGame::AddLevel() {
    if (Level < MainSettings.MaxLevel) ++Level;
}

void TapGame::SpawnTimerBonus(Vec3 position) {
    m_Events->ReleaseClock(position);
}

void TapGame::DropTimer(Ref<TapItem> item) {
    if (item->DropTimer()) SpawnTimerBonus(item->Owner()->Position());
}

void TapGame::AddScore() {
    ++m_TapCounter;
    m_Events->OnScoreUpdate(++Score);
    // With 5 items to a level, the fifth completes it and the count goes back to 0, while Score
    // runs on.
    if (m_TapCounter >= m_TapItemsNumber) CompleteLevel();
}

void TapGame::CompleteLevel() {
    Log::Info(fmt::format("Tap Level Complete: {}", Level));
    m_TapCounter = 0;
    // The level goes up before InitLevel, which so sets up the new one. At MaxLevel it stays, and
    // the last level repeats.
    AddLevel();
    LevelDurationTween.Kill();
    OnLevelComplete();
    InitLevel();
}
