/*
 * Keeps a conveyor of items and compares each press with the item at its front. SortItems is the
 * whole stock and SortItemsInGame the queue on the belt; an item outside the queue is free for use
 * again once it is inactive. A right press scores, removes the front item and calls InitConveyor,
 * which refills the queue from the stock and moves it up. The number of shown buttons limits which
 * kinds can appear, so CreateNewButton widens the choice as well.
 */
#include "game/missions/sorter/sorter.h"

#include <numeric>

#include "core/runtime/utils.h"
#include "engine/assets/fields.h"
#include "engine/render/particle_system.h"
#include "game/flow/audio/audio_controller.h"
#include "game/interaction/visuals/pop_up_particle.h"
#include "game/missions/balloons/game_events.h"
#include "game/missions/framework/best_score.h"
#include "game/missions/framework/timer.h"
#include "game/missions/sorter/button_sorter.h"

using namespace engine;

ENGINE_COMPONENT(SortItem);
ENGINE_COMPONENT(Sorter);

namespace {
constexpr float kShrinkSeconds = 0.3f;
constexpr float kHeartsDelay = 0.2f;
constexpr float kHeartSize = 0.6f;
constexpr float kButtonsAwaySeconds = 0.5f;
constexpr float kButtonsReturnSeconds = 0.5f;
}  // namespace

void SortItem::Describe(Fields& fields) {
    fields.Optional("Index", Index);
    fields.Optional("ItemCategory", ItemCategory);
}

void Sorter::SorterMainSettings::Describe(Fields& fields) {
    fields.Optional("Time", Time);
    fields.Optional("NumberToUpgrade", NumberToUpgrade);
    fields.Optional("NumberOfEachPrefab", NumberOfEachPrefab);
    fields.Optional("PrefabsList", PrefabsList);
    fields.Optional("Clock", Clock);
    fields.Optional("ClockIndexRange", ClockIndexRange);
    fields.Optional("TimeForClock", TimeForClock);
}

void Sorter::SorterConveyorSettings::Describe(Fields& fields) {
    fields.Optional("IsConveyor", IsConveyor);
    fields.Optional("ShiftDuration", ShiftDuration);
    fields.Optional("ConveyorPoints", ConveyorPoints);
}

void Sorter::SorterButtonSettings::Describe(Fields& fields) {
    fields.Optional("Shuffle", Shuffle);
    fields.Required("ButtonsContainer", ButtonsContainer);
    fields.Required("ButtonSpawn", ButtonSpawn);
    fields.Required("Buttons", Buttons);
    fields.Optional("InputDelay", InputDelay);
}

void Sorter::Describe(Fields& fields) {
    MissionBase::Describe(fields);
    fields.Required("MainSettings", MainSettings);
    fields.Required("ConveyorSettings", ConveyorSettings);
    fields.Required("ButtonSettings", ButtonSettings);
    fields.Required("Events", Events);
    fields.Method("ButtonPress", this, &Sorter::ButtonPress);
    fields.Method("AddTime", this, &Sorter::AddTime);
}

// The stock has to exist before the conveyor is filled from it.
void Sorter::Mission() {
    StartCountdown();
    InitSortItems();
    InitConveyor();
}

void Sorter::StartCountdown() {
    Timer::instance->StartTimer(MainSettings.Time, 0.f).Show().OnComplete({this, &Sorter::Complete});
}

// Three prefabs and a clock with four copies each give 16 items. All start inactive, which marks
// them as free. With no prefabs, no clocks are made either.
void Sorter::InitSortItems() {
    if (MainSettings.PrefabsList.empty()) return;
    std::vector<ItemRef> originals = MainSettings.PrefabsList;
    if (MainSettings.Clock) originals.push_back(MainSettings.Clock);
    for (const auto& original : originals) {
        for (int i = 0; i < MainSettings.NumberOfEachPrefab; ++i) {
            SortItems.push_back(Instantiate(original));
            SortItems.back()->Owner()->SetActive(false);
        }
    }
}

void Sorter::InitConveyor() {
    if (!ConveyorSettings.IsConveyor) return;
    FillEmptyPlaces();
    MoveUp();
    // The first fill, at score 0, is silent.
    if (Score != 0) AudioController::PlaySound("Conveyor_movement");
}

// Free items are sorted into clocks and things whose button is already shown. An item still active
// elsewhere, such as one in flight, is left alone.
void Sorter::FillEmptyPlaces() {
    SortItems = Utils::Shuffle(SortItems);
    // The count can serve as a limit for Index because buttons are shown from the start of the
    // list: with two shown, kinds 0 and 1 qualify.
    const auto kindsInPlay = std::ssize(ShownButtons());
    std::vector<ItemRef> candidates, clocks;
    for (const auto& item : SortItems) {
        if (item->Owner()->IsActiveSelf()) continue;
        if (item->IsClock()) {
            clocks.push_back(item);
        } else if (item->Index < kindsInPlay) {
            candidates.push_back(item);
        }
    }
    const auto emptyPlaces = std::ssize(ConveyorSettings.ConveyorPoints) - std::ssize(SortItemsInGame);
    for (int place = 0; place < emptyPlaces; ++place) {
        ++SpawnCounter;
        // With a range of 5, the 5th, 10th and 15th turns go to a clock. A range of 0 means no
        // clocks, and testing it first avoids a division by zero. If no clock is free, an ordinary
        // item takes the turn.
        const bool clocksTurn = MainSettings.ClockIndexRange != 0 && SpawnCounter % MainSettings.ClockIndexRange == 0;
        if (clocksTurn && !clocks.empty()) {
            SortItemsInGame.push_back(clocks.front());
            clocks.erase(clocks.begin());
        } else if (place < std::ssize(candidates)) {
            // Candidates are picked by place, so the one at a clock's place is skipped. When there
            // are fewer candidates than places, the rest stay empty until a later fill.
            SortItemsInGame.push_back(candidates[place]);
        }
    }
}

void Sorter::MoveUp() {
    // Finishes a shift still under way, so that two sequences never pull at the same item.
    m_ConveyorSequence.Complete();
    m_ConveyorSequence = tween::Sequence(this);
    for (std::size_t i = 0; i < SortItemsInGame.size(); ++i) {
        const auto item = SortItemsInGame[i]->Owner();
        const Vec3 place = ConveyorSettings.ConveyorPoints[i]->Position();
        // Items already on the belt slide forward, while new ones, still inactive, appear right at
        // their place.
        if (item->IsActiveSelf()) {
            m_ConveyorSequence.Insert(0.f, tween::Move(item, place, ConveyorSettings.ShiftDuration));
        } else {
            item->SetPosition(place);
            item->SetActive(true);
        }
    }
}

void Sorter::ButtonPress(Ref<ButtonSorter> button) {
    // Further presses are ignored until InputDelay has passed, whether this one is right or wrong.
    if (std::exchange(ButtonSettings.Clicked, true)) return;
    tween::DelayedCall(this, ButtonSettings.InputDelay, [this] { ButtonSettings.Clicked = false; });
    // A small pool can be all in the air at once; by now some of it may have landed.
    if (SortItemsInGame.empty()) return InitConveyor();

    // A copy, because the entry is erased from the vector further down while front is still in
    // use.
    const ItemRef front = SortItemsInGame.front();
    if (!front->IsClock()) {
        if (front->Index != button->Index) {
            OnWrongButtonPress();
            return button->WrongIndication();
        }
        AddScore();
        const int step = MainSettings.NumberToUpgrade;
        // With four buttons and a step of 5, scores 5 and 10 add one each to the two shown at
        // first; at 15 the test is 3 < 3 and fails.
        if (step != 0 && Score % step == 0 && Score / step < std::ssize(ButtonSettings.Buttons) - 1) CreateNewButton();
        OnCorrectButtonPress(front);
        std::erase(SortItemsInGame, front);
    }
    // A clock that has reached the front is collected without an answer of its own. If one was
    // there before the press, any button collects it.
    if (!SortItemsInGame.empty() && SortItemsInGame.front()->IsClock()) TimerBonus(SortItemsInGame.front());
    InitConveyor();
}

void Sorter::AddScore() {
    Events->OnScoreUpdate(++Score);
}

void Sorter::AddTime() {
    Timer::instance->AddTime(static_cast<float>(MainSettings.TimeForClock));
}

// Reports the clock's place to Events but adds no time itself; AddTime does that. The clock is
// taken by value, since the caller passes the front entry of the very vector it is erased from.
void Sorter::TimerBonus(ItemRef clock, std::optional<Vec2> position) {
    Events->ReleaseClock(position.value_or(clock->Owner()->Position()));
    clock->Owner()->SetActive(false);
    std::erase(SortItemsInGame, clock);
}

void Sorter::OnCorrectButtonPress(ItemRef item) {
    item->Owner()->SetActive(false);
    AudioController::PlaySound("scores");
}

void Sorter::OnWrongButtonPress() {
    AudioController::PlaySound("Knopka mistake");
}

// The timer rests for about 1.3 seconds: 0.3 to shrink the buttons, 0.5 with them away and 0.5 for
// the container's return. Its present position is read while the sequence is built, before
// ShowOneMoreButton moves it to ButtonSpawn, and so becomes the place to return to.
void Sorter::CreateNewButton() {
    // The buttons have to be home before their place is noted.
    m_ButtonsSequence.Complete();
    Timer::instance->StopTimer();
    const auto container = ButtonSettings.ButtonsContainer;
    m_ButtonsSequence = tween::Sequence(this);
    for (const auto& button : ShownButtons()) {
        button->SetInteractable(false);
        const auto hearts = PopUpParticle::Play(button->Owner()->Position(), kHeartsDelay);
        hearts->startSize = kHeartSize;
        hearts->sortingLayer = SortingLayer::UI;
        m_ButtonsSequence.Insert(0.f, tween::Scale(button->Owner(), 0.f, kShrinkSeconds).SetEase(Ease::InCubic));
    }
    m_ButtonsSequence.AppendCallback({this, &Sorter::ShowOneMoreButton})
        .AppendInterval(kButtonsAwaySeconds)
        .Append(tween::Move(container, container->Position(), kButtonsReturnSeconds).SetEase(Ease::OutBack))
        .OnComplete([] { Timer::instance->StartTimer(); });
}

void Sorter::ShowOneMoreButton() {
    ButtonSettings.ButtonsContainer->SetPosition(ButtonSettings.ButtonSpawn->Position());
    const auto& buttons = ButtonSettings.Buttons;
    // Once all buttons are shown the count stays at the size of the list.
    const std::size_t count = std::min(ShownButtons().size() + 1, buttons.size());
    for (std::size_t i = 0; i < count; ++i) {
        buttons[i]->SetInteractable(true);
        buttons[i]->Owner()->SetActive(true);
        // The buttons shown before were shrunk to nothing and need their size back.
        buttons[i]->Owner()->SetLocalScale(Vec3(1.f));
    }
    if (!ButtonSettings.Shuffle) return;
    std::vector<int> places(count);
    std::iota(places.begin(), places.end(), 0);
    Utils::ShuffleThis(places);
    // Only the order on screen changes. Buttons itself keeps its order, on which the matching of
    // kinds relies.
    for (std::size_t i = 0; i < count; ++i) buttons[i]->Owner()->SetSiblingIndex(places[i]);
}

std::vector<Ref<ButtonSorter>> Sorter::ShownButtons() const {
    auto shown = ButtonSettings.Buttons;
    std::erase_if(shown, [](const auto& button) { return !button->Owner()->IsActiveSelf(); });
    return shown;
}

void Sorter::Complete() {
    Timer::instance->StopTimer().Hide();
    for (const auto& button : ButtonSettings.Buttons) button->Owner()->SetActive(false);
    BestScore::ShowAndKeep(Score);
}
