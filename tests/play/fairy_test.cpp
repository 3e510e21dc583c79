/*
 * Plays the fairy's flight from start to result, and also meets its obstacles, casts and clock one
 * at a time. A driver that opens the scene on creation supplies both ways of playing: whole turns
 * as a child would take them, or an emptied sky into which a single thing is put. Positions are
 * read in world units and turned into screen points for tapping. Since taps, waits and some of the
 * queries move the game on, the order of the checks is part of each test.
 */
#include "game/missions/fairy/fairy.h"

#include <gtest/gtest.h>

#include "engine/render/scene_painter.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/storage/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/missions/book/content_book.h"
#include "game/missions/fairy/fairy_boss.h"
#include "game/missions/fairy/fairy_course.h"
#include "game/missions/fairy/fairy_stickers.h"
#include "game/missions/framework/timer.h"
#include "tests/support/earlier_run.h"
#include "tests/support/play_driver.h"

using namespace engine;

namespace {

// Serves as a time limit when waiting, and as a count of turns in PlayUntil. A turn waits 0.9 s,
// so 240 of them last at least 216 s.
constexpr float kLongestGame = 240.f;

class FairyPlayer : public test::PlayDriver {
public:
    explicit FairyPlayer(const test::PlayOptions& options = {}) : PlayDriver(options) { Start("Fairy"); }

    Vec2 Flyer() const { return Find("Flyer")->Position(); }
    int Points() const { return Find<Fairy>()->Points(); }
    bool IsTrapped() const { return Exists("Flyer/Hint"); }
    // More than one unit to her right, and left of the last tenth of the screen. With her at x 10,
    // something at 10.8 is too near to count.
    bool IsAhead(Ref<Component> thing) const {
        const Vec2 at = thing->Owner()->Position();
        return at.x > Flyer().x + 1.f && AtWorld(at).x < AtShare(0.9f, 0.f).x;
    }
    void TapAt(Ref<Component> thing) { Tap(AtWorld(thing->Owner()->Position())); }

    /// About a tap a second, as a child might: frees her, or else takes a clock, or else casts a spell.
    void TakeATurn() {
        Wait(0.9f);
        // Comes first because a trapped fairy cannot cast, so other taps would be wasted. A turn
        // makes at most one tap, and none if nothing suitable is ahead.
        if (IsTrapped()) return Tap(AtWorld(Flyer()));
        if (const auto boss = FindFirst<FairyBoss>(); boss && IsAhead(boss)) return TapAt(boss);
        for (const auto& clock : FindAll<FairyClock>()) {
            if (clock->IsActive() && IsAhead(clock)) return TapAt(clock);
        }
        for (const auto& obstacle : FindAll<FairyObstacle>()) {
            if (!obstacle->IsDefused() && IsAhead(obstacle)) return TapAt(obstacle);
        }
    }
    void PlayUntil(const std::string& path) {
        for (float played = 0.f; played < kLongestGame && !Exists(path); ++played) TakeATurn();
        Find(path);
    }

    /// Leaves her an empty sky, for meeting one thing at a time.
    void ClearTheSky() {
        for (const auto& obstacle : FindAll<FairyObstacle>(Inactive::Include)) obstacle->Owner()->SetActive(false);
    }
    // By default the thing appears right on her, so that it meets her at once. It is switched on
    // explicitly and given three frames to act before it is returned.
    Ref<SceneObject> Put(const std::string& what, Vec2 fromHer = {}) {
        const auto thing = Instantiate(Resources::LoadTemplate("Fairy/" + what), Vec3(Flyer() + fromHer, 0.f));
        thing->SetActive(true);
        Step(3);
        return thing;
    }
    // Steps the game three frames to find out, so she has moved a little after the call. Standing
    // still or being pushed back counts as not flying.
    bool IsFlying() {
        const float before = Flyer().x;
        Step(3);
        return Flyer().x > before;
    }
    // Forgets the sounds first, so that an earlier cast cannot answer for this one. A caller that
    // needs the older sounds must check them beforehand.
    bool CastsAt(Vec2 fromHer) {
        ForgetSounds();
        Tap(AtWorld(Flyer() + fromHer));
        Wait(0.5f);
        return Heard("magic kometa");
    }
};

std::vector<std::string> StickersInTheBook() {
    std::vector<std::string> won;
    for (const char* name : {"unicorn", "butterfly", "rainbow", "crown", "strawberry", "ladybird", "moon", "kitten"}) {
        // The book's key is the game's name joined to the sticker's, such as "Fairymoon".
        if (!ContentBook::Locked(std::string("Fairy") + name)) won.push_back(name);
    }
    return won;
}

TEST(FairyGame, IsPlayedToTheResultAndItsScoreAndStickersAreKept) {
    test::EarlierRun([] {
        FairyPlayer play;
        play.PlayUntil("Boss");
        EXPECT_TRUE(play.Heard("tb_qv-144") && play.Heard("tb_qv-145"));
        play.PlayUntil("Result/Panel");
        play.UntilReachable("Continue");
        const int points = play.Points();
        EXPECT_GE(points, 20);
        EXPECT_EQ(play.Find("ScoreText")->GetComponent<Text>()->GetText(), std::to_string(points));
        EXPECT_EQ(Prefs::GetInt("Fairy"), points);
        EXPECT_EQ(StickersInTheBook().size(), play.Find<FlexibleImageContainer>()->Images().size());
        EXPECT_FALSE(play.Exists("Boss"));

        play.Tap("Restart");
        play.Await("a new game", [&] { return !play.Exists("Result/Panel") && !play.IsCovered(); });
        EXPECT_EQ(play.Points(), 0);
        // This second game is left halfway through Home. The new run below still expects a stored
        // score of at least 20.
        for (int turn = 0; turn < 5; ++turn) play.TakeATurn();
        EXPECT_GT(play.Points(), 0);
        play.Tap("Hud/Home");
        play.UntilScene("MiniGamesHub");
        play.Quit();
    });

    test::PlayDriver play;
    play.Start("MiniGamesHub");
    EXPECT_GE(Prefs::GetInt("Fairy"), 20);
    std::size_t inColour = 0;
    // The first tap opens the book and the second turns the page, and the pictures of both are
    // added up. A picture in plain white counts as won.
    for (const char* toThePage : {"Hud/Book", "NextPage"}) {
        play.Tap(toThePage);
        play.Wait(1.5f);
        for (const auto& picture : play.Find("Entries")->GetComponentsInChildren<Image>())
            inColour += picture->Owner()->Name() == "Picture" && picture->GetColor() == Color::White();
    }
    // Without this, a book with nothing won would pass the comparison below as 0 equal to 0.
    EXPECT_GT(inColour, 0u);
    EXPECT_EQ(inColour, StickersInTheBook().size());
}

TEST(FairyGame, EndsForAChildWhoTouchesNothing) {
    FairyPlayer play({.width = 1024, .height = 768});
    play.Await(
        "the boss", [&] { return play.Exists("Boss/Hint"); }, kLongestGame);
    EXPECT_TRUE(play.IsTrapped());
    EXPECT_TRUE(play.CanReach("Boss"));
    play.UntilReachable("Continue", kLongestGame);
    play.Wait(1.f);
    EXPECT_EQ(play.ControlsOutOfShape(), "") << "on the result";
    // A game in which nothing was touched must leave no stored score, not even a zero.
    EXPECT_FALSE(Prefs::HasKey("Fairy"));
    EXPECT_FALSE(play.IsTrapped());
    play.Tap("Continue");
    play.UntilScene("MiniGamesHub");
}

// Looks at 2400 single frames, which is 40 s at 60 frames a second, so a hand that overlaps
// another for one frame is caught. Gloves that are nearly faded, shrunk to nothing or outside the
// screen do not count.
TEST(FairyGame, NeverShowsTwoHandsAtOnce) {
    FairyPlayer play;
    const auto handsSeen = [] {
        int hands = 0;
        for (const SeenSprite& seen : ScenePainter::Shared().SeeScreen())
            hands += seen.sprite->Path() == "common/hands/glove" && seen.alpha > 0.3f && seen.scale > 0.01f &&
                     Rect::FromMinMax({}, Screen::Size()).Contains(seen.pivot);
        return hands;
    };
    for (int frame = 0; frame < 40 * 60; ++frame) {
        play.Step();
        ASSERT_LE(handsSeen(), 1) << "at " << frame / 60.f << " s";
    }
}

TEST(FairyGame, CastsOnlyAheadAndOncePerSwing) {
    FairyPlayer play;
    play.ClearTheSky();
    EXPECT_FALSE(play.CastsAt({-2.f, 0.f}));
    EXPECT_TRUE(play.CastsAt({5.f, 1.f}));

    play.ForgetSounds();
    play.Press(play.AtShare(0.8f, 0.5f));
    play.Wait(2.f);
    play.Release();
    play.Wait(0.5f);
    // Holding for 2 s should give 3 to 5 casts, and as many swings as casts. The sounds were
    // forgotten before the press, so the single cast above is not counted.
    EXPECT_NEAR(play.TimesHeard("magic kometa"), 4, 1);
    EXPECT_EQ(play.TimesHeard("Watering_open"), play.TimesHeard("magic kometa"));
}

TEST(FairyGame, TrapsHoldHerUntilSheIsTapped) {
    FairyPlayer play;
    play.ClearTheSky();
    for (const char* trap : {"Obstacles/Tangle", "Obstacles/Puffer"}) {
        SCOPED_TRACE(trap);
        play.Put(trap);
        // Long enough to show that the trap does not let go by itself.
        play.Wait(4.f);
        EXPECT_FALSE(play.IsFlying());
        EXPECT_FALSE(play.CastsAt({5.f, 0.f}));
        // Half a unit left of her middle: near enough to free her, but not ahead of her, where a
        // tap would cast.
        play.Tap(play.AtWorld(play.Flyer() - Vec2(0.5f, 0.f)));
        play.Wait(0.3f);
        EXPECT_FALSE(play.IsTrapped());
        EXPECT_TRUE(play.IsFlying());
        EXPECT_TRUE(play.CastsAt({5.f, 0.f}));
    }
    EXPECT_EQ(play.Points(), 0);
}

TEST(FairyGame, PushesRunTheirCourseOneAtATime) {
    FairyPlayer play;
    play.ClearTheSky();
    float before = play.Flyer().x;
    // The whirl is switched off after a few frames, yet its push must still carry her the full 5
    // units back.
    play.Put("Obstacles/Whirl")->SetActive(false);
    play.Wait(0.5f);
    EXPECT_NEAR(play.Flyer().x, before - 5.f, 0.2f);
    play.Put("Obstacles/Gust")->SetActive(false);
    play.Tap(play.AtWorld(play.Flyer() - Vec2(0.5f, 0.f)));
    EXPECT_TRUE(play.CastsAt({5.f, 0.f}));
    // Still measured from the first position, so by now the gust must have added nothing to the
    // whirl's 5 units.
    EXPECT_NEAR(play.Flyer().x, before - 5.f, 0.2f);
    play.Wait(1.2f);
    EXPECT_TRUE(play.IsFlying());

    before = play.Flyer().x;
    play.Put("Obstacles/Gust");
    play.Wait(0.55f);
    // This gust stays on, and 0.55 s later she must be 15 units back and already flying again.
    EXPECT_NEAR(play.Flyer().x, before - 15.f, 0.4f);
    EXPECT_TRUE(play.IsFlying());
}

TEST(FairyGame, AClockTappedTwiceAddsItsTimeOnceAndCastsNothing) {
    FairyPlayer play;
    play.Await(
        "time to be lost", [] { return Timer::instance->Seconds() > 1.f && Timer::instance->Seconds() < 35.f; }, 60.f);
    // The wait can last up to a minute with nobody playing, so she may be in a trap. This tap
    // frees her before the sky is cleared.
    play.Tap(play.AtWorld(play.Flyer() - Vec2(0.5f, 0.f)));
    play.ClearTheSky();
    const auto clock = play.Put("Clock", {7.f, 0.f})->GetComponent<FairyClock>();
    const float before = Timer::instance->Seconds();
    play.TapAt(clock);
    play.Wait(1.1f);
    play.TapAt(clock);
    play.Wait(2.9f);
    // Of the 4 s waited, 3 should be taken off. From 30 the timer should read 37, while a clock
    // counted twice would give 47.
    EXPECT_NEAR(Timer::instance->Seconds(), before + 10.f - 3.f, 0.5f);
    EXPECT_FALSE(play.Heard("Watering_open"));
    EXPECT_FALSE(clock->Owner()->IsActiveSelf());
}

}  // namespace
