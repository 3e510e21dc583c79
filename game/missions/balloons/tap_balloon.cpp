/*
 * Plays the endless balloon round: a routine sends balloons from the start, while the clock waits
 * for the voice to end or the first pop. Level sets both the pace and the toughness.
 */
#include "game/missions/balloons/tap_balloon.h"

#include <limits>

#include "engine/assets/fields.h"
#include "engine/base/random.h"
#include "game/flow/audio/audio_controller.h"
#include "game/missions/balloons/balloon_controller.h"
#include "game/missions/framework/timer.h"

using namespace engine;

ENGINE_COMPONENT(TapBalloon);

void TapBalloon::Describe(Fields& fields) {
    TapGame::Describe(fields);
    fields.Required("m_BalloonController", m_BalloonController);
    fields.Required("m_TimerSpawnStep", m_TimerSpawnStep);
    fields.Required("m_SpawnRate", m_SpawnRate);
}

void TapBalloon::Mission() {
    m_Voice =
        AudioController::Play({"tb_qv-193", "tb_qv-194"}).Group(StreamGroup::VOICE).Intervals({1.f, 0.5f}).Start();
    m_Voice.OnComplete({this, &TapBalloon::StartCountdown});
    m_BalloonController->CreatePool();
    m_Spawning = StartRoutine(SendBalloons());
    // Here only the clock balloons raise the level.
    SetTapItemsNumber(std::numeric_limits<int>::max());
}

void TapBalloon::StartCountdown() {
    // Voice and pops both lead here, and only the first to come starts the timer.
    if (std::exchange(m_IsSkipVoice, true)) return;
    Timer::instance->StartTimer(MainSettings.Time, 0.f).Show().OnComplete({this, &TapBalloon::MissionComplete});
}

Routine TapBalloon::SendBalloons() {
    while (true) {
        // The rate is read anew each turn, so a new level counts from the next wait. Both lists
        // need an entry for every level up to MaxLevel, five for a maximum of 4.
        co_await Seconds(m_SpawnRate.at(Level));
        InitLevel();
        m_BalloonController->EnableCloud();
    }
}

void TapBalloon::InitLevel() {
    ++m_TimerCounter;
    const int step = m_TimerSpawnStep.at(Level);
    // With a step of 3, the third balloon has the clock and the count starts over. A step of 0
    // gives no clock, so the level then stays.
    const bool bonus = step != 0 && m_TimerCounter % step == 0;
    m_BalloonController->SpawnBalloon(Random::Range(0, Level + 1), bonus);
    if (!bonus) return;
    m_TimerCounter = 0;
    AddLevel();
}

void TapBalloon::ItemClickHandler(Ref<TapItem> item) {
    TapGame::ItemClickHandler(item);
    StartCountdown();
}

void TapBalloon::MissionComplete() {
    TapGame::MissionComplete();
    m_Spawning.Stop();
}
