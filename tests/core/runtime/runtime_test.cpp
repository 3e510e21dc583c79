/*
 * Checks the runtime helpers: events, deferred calls, pausing, smooth changes, stored times,
 * random picks, loose parsing and cached icons. Many tests pass Note functions as callbacks and
 * then compare the letters gathered in one string, which shows both which callbacks ran and in
 * what order. Time moves on through RunFrames and RunSeconds, so nothing deferred is expected
 * before those calls.
 */
#include <gtest/gtest.h>

#include <thread>

#include "core/ads/ads_interop.h"
#include "core/runtime/coroutine_handler.h"
#include "core/runtime/do_smooth_instruction.h"
#include "core/runtime/next_frame_call.h"
#include "core/runtime/pause_manager.h"
#include "core/runtime/random_picks.h"
#include "core/runtime/texture_utils.h"
#include "core/store/const_settings.h"
#include "engine/base/time.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/tween/tween.h"
#include "tests/support/scene_test.h"

using namespace engine;

namespace {

// Tests compare the whole string, so each of them relies on finding it empty at its start.
std::string calls;

// Each letter makes a separate function with its own address, so an event can recognise a handler
// that is added twice or removed.
template <char Letter>
void Note() {
    calls += Letter;
}

void Throw() {
    throw std::runtime_error("oops");
}

void StartInEmptyScene() {
    Content::AddScene("Empty", "[]");
    Application::Start("Empty");
}

}  // namespace

TEST(SafeEvent, HoldsAHandlerOnceAndDropsOneThatThrows) {
    const test::LogCapture log;
    SafeEvent<> event;
    // The second a is ignored. The first Invoke gives "ac" and drops Throw after logging it, and
    // the second gives "ac" again without another log entry.
    for (const auto handler : {Note<'a'>, Note<'a'>, Throw, Note<'c'>}) event += handler;
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, "acac");
    EXPECT_EQ(log.Count("SafeEvent runtime_error - oops"), 1);
}

TEST(SafeEvent, WalksTheLiveList) {
    SafeEvent<> event;
    // During the first pass this handler removes b before its turn and appends d, which still runs
    // in that pass, hence "cd". InvokeAndClear keeps what a handler adds while it runs: d is added
    // again, so the count is 1 and not 0.
    event += [&] {
        event -= Note<'b'>;
        event += Note<'d'>;
    };
    event += Note<'b'>;
    event += Note<'c'>;
    event.Invoke();
    EXPECT_EQ(calls, "cd");
    event.InvokeAndClear();
    EXPECT_EQ(event.Count(), 1);
}

TEST(NextFrameCall, RunsInOrderOneBatchAFrameFromAnyThread) {
    const test::LogCapture log;
    // Joining the thread at once fixes its call as the first in the queue.
    std::thread([] { NextFrameCall::Add(Note<'a'>); }).join();
    NextFrameCall::Add(Throw);
    // The inner call joins the next batch, so z is missing after the first frame and present after
    // the second.
    NextFrameCall::Add([] { NextFrameCall::Add(Note<'z'>); });
    NextFrameCall::AddOneTimeCall(Note<'b'>);
    NextFrameCall::AddOneTimeCall(Note<'b'>);
    test::RunFrames();
    EXPECT_EQ(calls, "ab");
    test::RunFrames();
    EXPECT_EQ(calls, "abz");
    EXPECT_EQ(log.Faults(), 1);
}

TEST(DelayedCalls, OnlyUndestroyableOnesSurviveTheScene) {
    Content::AddScene("Next", "[]");
    DelayedCallHandler::Invoke(Note<'s'>, 1.f);
    DelayedCallHandler::DelayedCall(Note<'u'>, 1.f);
    DelayedCallHandler::InvokeRepeating(Note<'r'>, 0.7f, false, true);
    EXPECT_THROW(DelayedCallHandler::InvokeRepeating(Note<'x'>, 0.f), std::invalid_argument);
    SceneManager::LoadScene("Next");
    test::RunSeconds(1.5f);
    // r runs at 0.7 and 1.4 seconds with u between them at 1.0, while s was lost with the old
    // scene.
    EXPECT_EQ(calls, "rur");
}

TEST(Pause, TheBackgroundCannotLiftAManualPauseOrPauseAnAdvert) {
    StartInEmptyScene();
    PauseManager::SetPause(true);
    Application::SetPaused(true);
    Application::SetPaused(false);
    // Even a direct change of the scale does not outlast the pause: it is back at 0 within three
    // frames.
    Time::SetScale(1.f);
    test::RunFrames(3);
    EXPECT_EQ(Time::Scale(), 0.f);

    PauseManager::SetPause(false);
    AdsInterop::SetFullscreenAdVisible(true);
    Application::SetPaused(true);
    EXPECT_FALSE(PauseManager::IsPaused());
    AdsInterop::SetFullscreenAdVisible(false);
    Application::SetPaused(true);
    EXPECT_TRUE(PauseManager::IsPaused());
}

TEST(Pause, ResumesOnlyTheTweensThatItStopped) {
    StartInEmptyScene();
    const auto moving = SceneObject::Create("Moving");
    const auto held = SceneObject::Create("Held");
    tween::Move(moving, Vec3(1.f), 0.2f);
    // This tween is paused before the game is, so the resume must leave it at its starting point.
    tween::Move(held, Vec3(1.f), 0.2f).Pause();
    PauseManager::TogglePause();
    PauseManager::TogglePause();
    test::RunSeconds(0.5f);
    EXPECT_EQ(moving->Position(), Vec3(1.f));
    EXPECT_EQ(held->Position(), Vec3(0.f));
}

TEST(DoSmoothInstruction, AYoyoComesBackAndCompletesOnce) {
    // Starts outside the range from 0 to 1, so neither check below can pass unless the callback
    // has run.
    float value = -1.f;
    CoroutineHandler::Start(DoSmoothInstruction(0.f, 1.f, 0.5f, [&](float now) { value = now; })
                                .SetLoop(2, true)
                                .OnComplete(Note<'d'>)
                                .Run());
    test::RunSeconds(0.5f);
    EXPECT_NEAR(value, 1.f, 0.05f);
    test::RunSeconds(1.f);
    EXPECT_NEAR(value, 0.f, 1e-4f);
    EXPECT_EQ(calls, "d");
}

TEST(Utils, TimeStampsKeepTheirStoredForm) {
    Time::SimulateCalendar(std::chrono::sys_days(std::chrono::year(2000) / 1 / 1));
    Utils::SetCurrentTimeToPref("stamp");
    // Adding this amount to the smallest 64-bit value leaves the sum negative, and the preference
    // holds its decimal digits as text.
    EXPECT_EQ(Prefs::GetString("stamp"),
              std::to_string(std::numeric_limits<std::int64_t>::min() + 630'822'816'000'000'000));
    EXPECT_FALSE(Utils::HasTimePassed("stamp", 0));
    Time::SimulateCalendar(std::chrono::sys_days(std::chrono::year(2000) / 1 / 4));
    EXPECT_TRUE(Utils::HasTimePassed("stamp", 2));
    EXPECT_FALSE(Utils::HasTimePassed("never set", 2, false));
}

TEST(Utils, RandomPicksKeepTheirPromises) {
    WEQ::Utility::RandomList<int> list{1, 2, 3, 4, 5};
    std::vector<int> drawn(10);
    for (int& item : drawn) item = list.Get();
    EXPECT_EQ(std::set(drawn.begin(), drawn.begin() + 5).size(), 5U);
    // The second five repeat the order of the first five, so the list is shuffled once and then
    // cycled.
    EXPECT_TRUE(std::equal(drawn.begin(), drawn.begin() + 5, drawn.begin() + 5));

    int counts[3] = {};
    for (int draw = 0; draw < 2000; ++draw) ++counts[WeightedRandom::RandomW({1.f, 0.f, 3.f})];
    EXPECT_EQ(counts[1], 0);
    // A weight of 1 out of 4 gives 2000 / 4 = 500 expected draws. The standard deviation is about
    // 19, so a margin of 80 is more than four of them.
    EXPECT_NEAR(counts[0], 500, 80);
    EXPECT_EQ(Utils::GetRandomIndex(std::vector{1, 2, 3}, [](int n) { return n % 2 == 0; }), 1);
}

TEST(Utils, ReadsLooseText) {
    EXPECT_EQ(Utils::ToEnum<WEQDebug>(" audio "), WEQDebug::Audio);
    EXPECT_EQ(Utils::ToEnum<WEQDebug>("6"), WEQDebug::SceneLoader);
    EXPECT_EQ(Utils::ToEnum("nonsense", WEQDebug::ADS), WEQDebug::ADS);
    // Complete numeric references are removed, not turned into characters, and the unfinished one
    // at the end stays as it is.
    EXPECT_EQ(Utils::UnencodeHtml("a&#39;b&#8;c&#"), "abc&#");
}

TEST(Texture2DUtils, ACachedIconComesBackAndABrokenOneIsDeleted) {
    SpritePtr icon;
    // An icon stored under "game/en" is found again under "game", so the part after the slash does
    // not count.
    Texture2DUtils::CacheLikeIconFor("game/en", Texture(3, 2));
    EXPECT_TRUE(Texture2DUtils::TryLoadIconFor("game", icon));
    Files::Write(ConstSettings::GetStorageIconPath("game"), "junk");
    EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("game", icon));
    EXPECT_FALSE(Files::Exists(ConstSettings::GetStorageIconPath("game")));
}
