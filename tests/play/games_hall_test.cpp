// The hall of the mini-games, its album, and the three games that are played standing still.

#include <gtest/gtest.h>

#include "core/runtime/pause_manager.h"
#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/missions/balloons/balloon_tap_item.h"
#include "game/missions/balloons/tap_balloon.h"
#include "game/missions/book/content_book.h"
#include "game/missions/book/swipe.h"
#include "game/missions/family/family_members.h"
#include "game/missions/framework/timer.h"
#include "game/missions/sorter/button_sorter.h"
#include "game/missions/sorter/sorter_tiblo.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;
using test::PlayDriver;

namespace {

// Comes in by the card in the hub instead of starting the game's scene directly, so the card is
// tried as well.
void GoThroughTheHall(PlayDriver& play, const std::string& card, const std::string& scene) {
    play.Start("MiniGamesHub");
    play.Tap("Hud/" + card);
    play.UntilScene(scene);
}

// Waits for the curtain before the scene. On a restart the wanted scene has the same name as the
// one being left, so without the curtain the wait could be satisfied by the old scene before
// anything had been loaded.
void Choose(PlayDriver& play, const std::string& button, const std::string& scene) {
    play.UntilReachable(button);
    play.Wait(0.6f);
    play.Tap(button);
    play.Await("the curtain", [&] { return play.IsCovered(); });
    play.UntilScene(scene);
}

// The pause lets a page or the whole album finish moving before the next check. Tests of hasty
// play tap directly instead.
void UseAlbum(PlayDriver& play, const std::string& button) {
    play.Tap(button);
    play.Wait(1.5f);
}

// White is the tint that leaves a picture's own colours unchanged; an entry still locked has
// another.
bool IsInColour(PlayDriver& play, const std::string& entry) {
    return play.Find("Entries/" + entry + "/Picture")->GetComponent<Image>()->GetColor() == Color::White();
}

/// One that is blown up and clear of the buttons along the top.
Ref<BalloonTapItem> BalloonInReach(PlayDriver& play) {
    // Returns the first balloon that fits, or null when there is none at the moment, so callers
    // have to test the result or wait for it.
    for (const auto& balloon : FindAll<BalloonTapItem>()) {
        const auto object = balloon->Owner();
        const bool isReady = balloon->clickAllowed && object->LocalScale().x > 0.3f && object->Position().y < 2.f;
        if (isReady && play.CanReach(balloon)) return balloon;
    }
    return nullptr;
}

// The first toy in line decides: if its Index is 1, the answer is Buttons[1]. The list must not be
// empty, because at() throws.
Ref<ButtonSorter> RightAnswer(const Sorter& sorter) {
    return sorter.ButtonSettings.Buttons.at(sorter.SortItemsInGame.at(0)->Index);
}

// The right answer is worked out afresh on each check and again for the tap, since the toy at the
// front may change while the buttons are not ready.
void SortOne(PlayDriver& play, Ref<Sorter> sorter) {
    play.Await("the buttons",
               [&] { return RightAnswer(*sorter)->Interactable() && play.CanReach(RightAnswer(*sorter)); });
    play.Tap(RightAnswer(*sorter));
}

// Takes the heaps in order and waits each time until the heap exists and Tiblo stands still, so no
// heap is rubbed while he is on his way.
void ClearTheBeach(PlayDriver& play) {
    for (const std::string stretch : {"First", "Second", "Third"}) {
        const std::string heap = stretch + "/Heap";
        play.Await(heap, [&] { return play.Exists(heap) && !Characters::Tiblo::instance->IsMove; });
        play.Wait(1.f);
        play.Rub(heap, 3.f);
    }
}

}  // namespace

TEST(GamesHall, LeadsToThePresentAndBackToTheMap) {
    PlayDriver play;
    play.Start("MiniGamesHub");
    play.Tap("Hud/Present");
    play.Wait(1.f);
    // The open present has to cover the buttons of the hall behind it.
    EXPECT_FALSE(play.CanReach("Hud/Balloons"));
    play.Tap("CloseGift");
    Choose(play, "Hud/Home", "Map");
}

TEST(GamesHall, ThePresentsHandShowsARubAndARubOpensIt) {
    PlayDriver play;
    play.Start("MiniGamesHub");
    play.Tap("Hud/Present");
    play.Wait(1.f);
    // Starting from reversed extremes lets the first reading set both ends.
    float left = 1e9f, right = -1e9f;
    // Twenty readings a tenth of a second apart follow the hand for two seconds. Its sideways
    // travel must exceed 30% of the paper's width: on a paper 500 wide, more than 150.
    for (int moment = 0; moment < 20; ++moment) {
        const Vec2 hand = play.PointOf("Hint/Glove/Hand");
        left = std::min(left, hand.x);
        right = std::max(right, hand.x);
        play.Wait(0.1f);
    }
    EXPECT_GT(right - left, play.AreaOf("Paper").width * 0.3f) << "the hand goes to and fro, not only down";
    play.Rub("Paper", 4.f);
    play.Wait(1.f);
    EXPECT_TRUE(play.Exists("Confetti"));
    EXPECT_FALSE(play.Exists("Hint/Glove/Hand"));
}

TEST(Album, TurnsItsPagesAndReopensOnTheTabLeftOpen) {
    // Unlocked before the hall opens, so the album has one entry in colour to set against the
    // locked Unicorn.
    ContentBook::UnlockContent("Fairyladybird");
    PlayDriver play;
    play.Start("MiniGamesHub");
    UseAlbum(play, "Hud/Book");
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_FALSE(IsInColour(play, "Unicorn"));

    // A swipe to the left turns one page forward, as the button does.
    play.Drag(play.AtShare(0.6f, 0.5f), play.AtShare(0.4f, 0.5f));
    play.Wait(1.f);
    EXPECT_FALSE(play.Exists("Entries/Unicorn"));
    EXPECT_TRUE(IsInColour(play, "Ladybird"));
    // The swipe may have made the same page sounds. They are cleared so that the check below hears
    // the button alone.
    play.ForgetSounds();
    UseAlbum(play, "NextPage");
    EXPECT_FALSE(play.Heard("book single 1") || play.Heard("book single 2")) << "there is no third page";
    UseAlbum(play, "PreviousPage");
    EXPECT_TRUE(play.Exists("Entries/Unicorn"));

    UseAlbum(play, "SandTab");
    UseAlbum(play, "NextPage");
    EXPECT_TRUE(play.Exists("Entries/Fish"));
    UseAlbum(play, "CloseBook");
    EXPECT_FALSE(PauseManager::IsPaused());
    // The event is static and outlives the album's being open; a handler left on it would go on
    // answering swipes.
    EXPECT_TRUE(Vostrel::Swipe::OnSwipeLeft.IsEmpty());
    UseAlbum(play, "Hud/Book");
    // SandTab was not tapped again, so the album itself must have kept the tab.
    EXPECT_TRUE(play.Exists("Entries/Castle"));
}

TEST(Album, ClosesOnceHoweverHastilyItIsShut) {
    PlayDriver play;
    play.Start("MiniGamesHub");
    int closings = 0;
    play.Find<ContentBook>()->OnCloseBook += [&] { ++closings; };
    UseAlbum(play, "Hud/Book");
    // The button's resting place, read once the album has settled, to be compared after the
    // interrupted closings.
    const Vec2 place = play.PointOf("CloseBook");

    // Twice, and in the middle of a turn.
    play.Tap("NextPage");
    play.Tap("CloseBook");
    play.Tap("CloseBook");
    play.Wait(2.f);
    EXPECT_EQ(closings, 1);

    // While the buttons are still sliding in.
    play.Tap("Hud/Book");
    play.Wait(1.f);
    play.Tap("CloseBook");
    play.Wait(2.f);
    EXPECT_EQ(closings, 2);

    UseAlbum(play, "Hud/Book");
    // Closing in the middle of the slide must not leave the button displaced the next time the
    // album opens.
    EXPECT_LT(glm::distance(play.PointOf("CloseBook"), place), 1.f);
    EXPECT_TRUE(play.Exists("Entries/Unicorn"));
}

TEST(Album, AnotherSisterOpensOnHerFirstCollection) {
    PlayDriver play;
    play.Start("MiniGamesHub");
    const auto album = play.Find("Album");
    // Both tabs are added before the album is first opened. The category belongs to Lupsi, so it
    // must stay hidden until her tab is chosen and then replace the first sister's tabs and
    // entries.
    test::Spawn(R"({name: LupsiTab, from: Games/Album/Tab, at: [0, -50],
        Toggle: {onValueChanged: [{to: ., call: ToggleCharacter.ToggleValueChanged}]},
        ToggleCharacter: {m_Character: Lupsi, m_Canvas: ., m_Toggle: .}})",
                album->FindDeep("CharacterTabs/Row"));
    test::Spawn(R"({name: GalaxyTab, from: Games/Album/CategoryTab, with: {category: LupsiGalaxy},
        ToggleCategory: {m_Character: Lupsi}})",
                album->FindDeep("CategoryTabs/Row"));
    UseAlbum(play, "Hud/Book");
    EXPECT_FALSE(play.Exists("GalaxyTab"));
    UseAlbum(play, "LupsiTab");
    EXPECT_TRUE(play.Exists("GalaxyTab"));
    EXPECT_FALSE(play.Exists("SandTab") || play.Exists("Entries/Unicorn"));
    // The change of sister must leave the album ready for the next action.
    EXPECT_TRUE(play.Find<ContentBook>()->AllowAction());
}

TEST(BalloonGame, IsPlayedToARecordAndRestarted) {
    PlayDriver play;
    GoThroughTheHall(play, "Balloons", "TapBalloon");
    const auto game = play.Find<TapBalloon>();
    float played = 0.f;
    int toughest = 0;
    // The time is counted in steps of 0.4 seconds, and the limit of 120 ends the loop even if the
    // game never does.
    for (; game->InGame && played < 120.f; played += 0.4f) {
        if (const auto balloon = BalloonInReach(play)) {
            // Noted before the tap. A balloon that needs several taps gets them over several laps,
            // as each lap gives one.
            toughest = std::max(toughest, balloon->Tapnumber());
            play.Tap(balloon);
        }
        play.Wait(0.4f);
    }
    const int score = game->Score;
    EXPECT_GT(score, 15);
    EXPECT_GT(toughest, 2);
    EXPECT_GT(played, 34.f) << "the clocks add time";
    EXPECT_EQ(play.Find("Hud/Score/Count")->GetComponent<Text>()->GetText(), std::to_string(score));
    EXPECT_EQ(Prefs::GetInt("TapBalloon"), score);

    Choose(play, "Restart", "TapBalloon");
    // Looked up again, because the game found earlier belonged to the scene that was left.
    EXPECT_EQ(play.Find<TapBalloon>()->Score, 0);
    Choose(play, "Hud/Home", "MiniGamesHub");
}

TEST(BalloonGame, EndsUntouchedAndKeepsTheOldRecord) {
    Prefs::SetInt("TapBalloon", 7);
    PlayDriver play;
    play.Start("TapBalloon");
    const auto game = play.Find<TapBalloon>();
    play.Await(
        "the end", [&] { return !game->InGame; }, 40.f);
    EXPECT_FALSE(play.Heard("kometa")) << "a clock that flies off is lost";
    // Prefers a balloon within reach but takes any other, since a late click is needed whether or
    // not one is.
    const auto late = BalloonInReach(play) ? BalloonInReach(play) : FindFirst<BalloonTapItem>();
    // Clicked directly, so that whatever covers the balloon at the end cannot keep the clicks from
    // it: the game itself has to refuse them.
    for (int tap = 0; tap < late->Tapnumber(); ++tap) late->OnClick();
    EXPECT_EQ(game->Score, 0);
    // A score of 0 must not overwrite the stored 7.
    EXPECT_EQ(Prefs::GetInt("TapBalloon"), 7);
    Choose(play, "Continue", "MiniGamesHub");
}

TEST(BalloonGame, ScoresNothingWhileItIsPaused) {
    PlayDriver play;
    play.Start("TapBalloon");
    play.Await("a balloon", [&] { return BalloonInReach(play) && BalloonInReach(play)->Owner()->Position().x < -3.f; });
    const auto balloon = BalloonInReach(play);
    // Kept as a plain point, because the taps below have to land there while the pause panel is
    // open.
    const Vec2 place = play.PointOf(balloon);
    play.Tap("PauseButton");
    for (int tap = 0; tap < 5; ++tap) play.Tap(place);
    ASSERT_TRUE(PauseManager::IsPaused());
    EXPECT_FALSE(balloon->clicked);
    play.UntilReachable("Resume");
    play.Tap("Resume");
    // Gives a tap held back during the pause time to show up in the score.
    play.Wait(1.f);
    EXPECT_EQ(play.Find<TapBalloon>()->Score, 0);
}

TEST(SorterGame, IsPlayedToARecordAndRestarted) {
    PlayDriver play;
    GoThroughTheHall(play, "Sorter", "TibloSorter");
    const Ref<Sorter> sorter = play.Find<SorterTiblo>();
    play.Wait(3.f);
    // There are two buttons at first, so 1 minus the right index is the wrong one: 0 gives 1, and
    // 1 gives 0.
    play.Tap(sorter->ButtonSettings.Buttons[1 - RightAnswer(*sorter)->Index]);
    // Long enough for a running clock to empty; a wrong answer must not have started it.
    play.Wait(70.f);
    EXPECT_TRUE(play.Heard("Knopka mistake"));
    EXPECT_EQ(sorter->Score, 0);
    EXPECT_FALSE(play.Exists("Result/Panel")) << "the clock waits for the first right answer";

    for (int point = 1; point <= 25; ++point) {
        const float before = Timer::instance->Seconds();
        const int clocks = play.TimesHeard("kometa");
        SortOne(play, sorter);
        play.Wait(2.1f);
        ASSERT_EQ(sorter->Score, point);
        // Every fifth point adds a button, up to five in all: 4 points give 2, 5 give 3, 15 give
        // 5, and 25 would give 7 but stay at 5.
        EXPECT_EQ(std::ssize(FindAll<ButtonSorter>()), std::min(2 + point / 5, 5));
        if (play.TimesHeard("kometa") > clocks) {
            // Over two seconds have passed since the first reading, so the clock must have added
            // more than that time used up.
            EXPECT_GT(Timer::instance->Seconds(), before);
        }
    }
    EXPECT_EQ(play.TimesHeard("kometa"), 3);
    play.UntilReachable("Restart", 60.f);
    EXPECT_EQ(Prefs::GetInt("TibloSorter"), 25);

    Choose(play, "Restart", "TibloSorter");
    play.Wait(3.f);
    Choose(play, "Hud/Home", "MiniGamesHub");
    // Cleared after the return to the hall, so that a game sound heard from here on would be one
    // that outlived its scene.
    play.ForgetSounds();
    play.Wait(3.f);
    EXPECT_FALSE(play.Heard("pulse kolonka"));
}

TEST(SorterGame, StillEndsWhenAButtonIsAddedAsTheClockEmpties) {
    PlayDriver play;
    play.Start("TibloSorter");
    const Ref<Sorter> sorter = play.Find<SorterTiblo>();
    // Four points leave the game one short of its third button, which the next right answer
    // brings.
    for (int point = 0; point < 4; ++point) {
        SortOne(play, sorter);
        play.Wait(0.5f);
    }
    play.Await(
        "an empty clock", [] { return !Timer::instance->IsWork(); }, 70.f);
    // Pressed directly, so that the answer arrives just as the clock has emptied, without a wait
    // for the button to be reachable.
    sorter->ButtonPress(RightAnswer(*sorter));
    EXPECT_TRUE(play.Heard("Icon_puf"));
    Choose(play, "Continue", "MiniGamesHub");
    EXPECT_EQ(Prefs::GetInt("TibloSorter"), 5);
}

TEST(SorterGame, GoesOnWithTooFewToysAndNoClockOrBox) {
    PlayDriver play;
    // The settings are changed as the scene loads, so that the game begins with them. Inactive
    // objects are searched too, in case the game is not yet switched on.
    SceneManager::sceneLoaded += [](Scene&, LoadSceneMode) {
        for (const auto& game : FindAll<SorterTiblo>(Inactive::Include)) {
            game->MainSettings.NumberOfEachPrefab = 1;
            game->MainSettings.Clock = nullptr;
            game->ButtonSettings.InputDelay = 0.f;
            // Reached by its field name, so renaming m_BoxSettings has to be followed here.
            Fields::Of(*game).Find<SorterTiblo::BoxSettings>("m_BoxSettings")->NumberOfPrefab = 0;
        }
    };
    play.Start("TibloSorter");
    const Ref<Sorter> sorter = play.Find<SorterTiblo>();
    ASSERT_EQ(sorter->SortItemsInGame.size(), 2u);
    SortOne(play, sorter);
    SortOne(play, sorter);
    ASSERT_TRUE(sorter->SortItemsInGame.empty());
    play.Wait(1.f);
    // Tapped while there is no toy to sort, so it must earn nothing: the score of 3 comes from the
    // three sorted toys. A new toy must be there afterwards, because RightAnswer reads the first
    // one.
    play.Tap("DuckKey");
    SortOne(play, sorter);
    EXPECT_EQ(sorter->Score, 3);
}

TEST(SandGame, FiguresComeInTurnAndShowInTheAlbumAfterARestart) {
    // A run of its own, so the figure found in it can reach the album below only through what was
    // stored.
    test::EarlierRun([] {
        PlayDriver play;
        GoThroughTheHall(play, "Sand", "TibloSandFigures");
        play.Await("the spade", [&] { return play.Heard("Shovel"); });
        ClearTheBeach(play);
        Choose(play, "Continue", "MiniGamesHub");
    });
    PlayDriver play;
    play.Start("MiniGamesHub");
    UseAlbum(play, "Hud/Book");
    UseAlbum(play, "SandTab");
    UseAlbum(play, "NextPage");
    EXPECT_TRUE(IsInColour(play, "Fish"));
    // One clearing of the beach unlocks one figure, so the next must still be locked.
    EXPECT_FALSE(IsInColour(play, "Starfish"));
    UseAlbum(play, "CloseBook");

    Choose(play, "Hud/Sand", "TibloSandFigures");
    ClearTheBeach(play);
    EXPECT_FALSE(ContentBook::Locked("Sandbunny"));
    Choose(play, "Restart", "TibloSandFigures");
    EXPECT_TRUE(play.Exists("Figures/Castle"));
    Choose(play, "Hud/Home", "MiniGamesHub");
}

TEST(SandGame, IsNotRubbedThroughThePausePanel) {
    PlayDriver play;
    play.Start("TibloSandFigures");
    // Read before the panel opens; the tap below aims at the heap through it.
    const Vec2 heap = play.PointOf(play.Find("First/Heap"));
    play.Tap("PauseButton");
    play.UntilReachable("Resume");
    play.Tap(heap);
    ASSERT_TRUE(PauseManager::IsPaused());
    EXPECT_FALSE(play.Heard("Brash_sand"));
}

TEST(SandGame, AHeapMayBeClearedBeforeTibloGetsThere) {
    PlayDriver play({.width = 1600, .height = 720});
    play.Start("TibloSandFigures");
    // Rubbed at once, without the wait for Tiblo that ClearTheBeach makes.
    play.Rub("First/Heap", 3.f);
    // It is enough for the heap to be past the left 5% of the screen, 80 of 1600, while the view
    // is still moving.
    play.Await("the second heap", [&] {
        return play.Exists("Second/Heap") && play.PointOf(play.Find("Second/Heap")).x > play.AtShare(0.05f, 0.f).x;
    });
    const Vec2 middle = play.Find("Second/Heap")->GetComponent<SpriteRenderer>()->Bounds().Center();
    play.Press(play.AtWorld(middle));
    // Seven strokes from side to side, each 0.6 higher than the last: the offsets run from (-2,
    // -2) over (2.5, -1.4) to (-2, 1.6), and so cover the heap.
    for (int stroke = 0; stroke < 7; ++stroke)
        play.MoveTo(play.AtWorld(middle + Vec2(stroke % 2 ? 2.5f : -2.f, 0.6f * float(stroke) - 2.f)), 0.25f);
    play.Release();
    ASSERT_FALSE(ContentBook::Locked("Sandturtle"));
    // Proves that the case was met: the heap is already cleared and he is still walking. The third
    // heap must come all the same.
    ASSERT_TRUE(Characters::Tiblo::instance->IsMove);
    play.Await("the third heap", [&] { return play.Exists("Third/Heap"); });
}
