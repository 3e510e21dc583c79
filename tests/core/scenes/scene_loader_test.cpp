/*
 * Drives SceneLoaderBase through whole transitions and checks which scene is up and whether the
 * fade still covers it. The fixture starts in scene A; a test then registers loadables or offers,
 * asks for a switch and lets simulated time run. Loadables and offers have to be registered before
 * the switch that they are meant to affect. Small coroutines and offer types stand in for slow,
 * failing or advertising content.
 */
#include <gtest/gtest.h>

#include "core/ads/ads_interop.h"
#include "core/scenes/scene_loader_base.h"
#include "core/scenes/service_fade.h"
#include "core/startup/settings.h"
#include "engine/base/time.h"
#include "tests/support/scene_test.h"

using namespace engine;
using Loader = SceneLoaderBase;
using WEQ::ServiceFade;

namespace {

class SceneLoading : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B", "Offer"}) Content::AddScene(name, "[]");
        // An unknown scene name ends up here, which is why the test of bad targets expects A after
        // NoSuchScene.
        WEQSettings::settings().first_scene_name = "A";
        SceneManager::LoadScene("A");
        test::RunFrames();
    }

    /// The scene that is up, uncovered, a good while later.
    static std::string Settled() {
        // Five seconds are more than an unhindered transition takes. If the loader is still busy
        // or the fade still covers, the answer is "covered", so one string comparison checks both
        // the scene and the screen.
        test::RunSeconds(5.f);
        return Loader::IsLoadingLevel() || ServiceFade::IsCovering() ? "covered" : Loader::GetCurrentSceneName();
    }
};

struct Detour : SceneOfferBase {
    int priority() const override { return 50; }
    bool type() const override { return false; }
    std::string OfferScene() override { return "Offer"; }
    SceneNames ScenesList() override { return {"A"}; }
};

struct Advert : Detour {
    int priority() const override { return -300; }
    bool type() const override { return true; }
    std::string OfferScene() override { return "B"; }
    // Overriding one overload hides the others of the base, and the using declaration below brings
    // them back.
    bool CanBeShown(const std::string&) override { return true; }
    using Detour::CanBeShown;
    OfferReply OnShow(const std::string&) override { return OfferReply::ShowWithAds; }
};

struct BrokenOffer : Detour {
    bool IsValid() override { throw std::runtime_error("bad offer"); }
};

// The condition is false twice and throws on the third poll, so the exception comes out of the
// wait itself and not, as in Work, from the body after it.
Routine WaitBadly() {
    int polls = 0;
    co_await Until([&] { return ++polls < 3 ? false : throw std::runtime_error("bad wait"); });
}

Routine Work(float seconds, bool fails) {
    co_await RealSeconds(seconds);
    if (fails) throw std::runtime_error("broken");
}

std::shared_ptr<LoadableObject> Loadable(float seconds, bool fails = false) {
    return std::make_shared<LoadableObject::LoadableEnumerator>(Work(seconds, fails), "work");
}

// A count of 0 finishes without awaiting a single frame.
Routine Frames(int count) {
    for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

}  // namespace

TEST_F(SceneLoading, TheSceneChangesBehindTheFadeEvenWhilePausedAndOnlyOnce) {
    std::string sceneWhenCovered;
    Loader::OnScreenObscured += [&] { sceneWhenCovered = Loader::GetCurrentSceneName(); };
    Time::SetScale(0.f);
    const auto first = Loader::SwitchToScene("B");
    // A second request during a transition returns the running one, and its own target is ignored.
    EXPECT_EQ(Loader::SwitchToScene("Offer"), first);
    test::RunSeconds(0.4f);
    EXPECT_EQ(sceneWhenCovered, "");
    EXPECT_EQ(Settled(), "B");
    // The handler saw A, so the old scene was still up when the screen became covered, and the
    // change to B came after that.
    EXPECT_EQ(sceneWhenCovered, "A");
    EXPECT_EQ(Loader::GetPreviousSceneName(), "A");
}

TEST_F(SceneLoading, BadTargetsAndStopsNeverLeaveTheScreenCovered) {
    // "None" is refused outright with an empty result, whereas an unknown name starts a
    // transition.
    EXPECT_FALSE(Loader::SwitchToScene("None"));
    Loader::SwitchViaEmpty("B");
    EXPECT_EQ(Settled(), "B");
    Loader::SwitchToScene("NoSuchScene");
    EXPECT_EQ(Settled(), "A");
    // With 0 frames the stop comes before the transition has run at all, with 10 while it is under
    // way; both leave A up and uncovered.
    for (const int frames : {0, 10}) {
        Loader::SwitchToScene("B");
        test::RunFrames(frames);
        TransitionHandler::Stop();
        EXPECT_EQ(Settled(), "A");
    }
    bool told = false;
    Loader::SimulateTransition([&] { told = true; }, [] {});
    EXPECT_EQ(Settled(), "A");
    EXPECT_TRUE(told);
}

TEST_F(SceneLoading, ActivationCanBeHeldBack) {
    const auto transition = Loader::SwitchToScene("B");
    transition->AllowSceneActivation(false);
    EXPECT_EQ(Settled(), "covered");
    transition->AllowSceneActivation();
    EXPECT_EQ(Settled(), "B");
}

TEST_F(SceneLoading, AStopLeavesNothingForTheNextTransitionToHangOn) {
    Loader::SwitchToScene("B")->AllowSceneActivation(false);
    ASSERT_EQ(Settled(), "covered");
    TransitionHandler::Stop();
    // Sixty seconds far outlast the five that Settled waits, so this loadable certainly holds the
    // next switch when it is stopped. The last switch then shows that neither it nor the earlier
    // hold on activation is carried over.
    Loadable(60.f)->LoadForNextScene();
    Loader::SwitchToScene("Offer");
    ASSERT_EQ(Settled(), "covered");
    TransitionHandler::Stop();
    Loader::SwitchToScene("A");
    EXPECT_EQ(Settled(), "A");
}

TEST_F(SceneLoading, ABrokenWaitOrOfferIsPassedOver) {
    const test::LogCapture log;
    // The same broken wait goes through both ways of loading, and each logs it once, hence the
    // count of 2.
    std::make_shared<LoadableObject::LoadableEnumerator>(WaitBadly(), "in turn")->LoadForNextScene();
    std::make_shared<LoadableObject::LoadableEnumerator>(WaitBadly(), "in the background")->LoadOnZeroScene();
    Loader::AddOffer(std::make_shared<BrokenOffer>());
    Loader::SwitchToScene("B");
    EXPECT_EQ(Settled(), "B");
    EXPECT_EQ(log.Count("bad wait"), 2);
}

TEST_F(SceneLoading, AnOfferTakesADetourAndThenRestsForAWhile) {
    const auto offer = std::make_shared<Detour>();
    Loader::AddOffer(offer);
    Loader::SwitchToScene("B");
    EXPECT_EQ(Settled(), "Offer");
    offer->OnComplete();
    EXPECT_EQ(Settled(), "B");
    // The detour does not count as a visited scene: the previous one is A, not Offer.
    EXPECT_EQ(Loader::GetPreviousSceneName(), "A");
    Loader::SwitchToScene("A");
    EXPECT_EQ(Settled(), "A");
}

TEST_F(SceneLoading, AnOfferCanShowItsSceneOnTopOfASimulatedTransition) {
    const auto offer = std::make_shared<Detour>();
    Loader::AddOffer(offer);
    Loader::SimulateTransition(std::string("Level2"), nullptr);
    test::RunSeconds(3.f);
    EXPECT_EQ(Loader::GetCurrentSceneName(), "Offer");
    offer->OnComplete();
    EXPECT_EQ(Settled(), "A");
}

TEST_F(SceneLoading, AnAdvertHoldsTheLoadAndANewFadeFinishesItsWipe) {
    Loader::AddOffer(std::make_shared<Advert>());
    Loader::SwitchToScene("Offer");
    EXPECT_EQ(Settled(), "covered");
    // Reporting that no advert is visible is what releases the load. The scene that follows is B,
    // which the advert named, and not the requested Offer.
    AdsInterop::SetFullscreenAdVisible(false);
    test::RunFrames(10);
    ASSERT_EQ(Loader::GetCurrentSceneName(), "B");

    Loader::RemoveOffers<Advert>();
    // This loadable needs 2 seconds, so the screen must still be covered after 1.5.
    Loadable(2.f)->LoadForNextScene();
    Loader::SwitchToScene("A");
    test::RunSeconds(1.5f);
    EXPECT_TRUE(ServiceFade::IsCovering());
    EXPECT_EQ(Settled(), "A");
}

TEST_F(SceneLoading, ItWaitsForLoadablesAndGoesOnPastThoseThatFail) {
    const test::LogCapture log;
    Loadable(0.1f, true)->LoadForNextScene();
    Loadable(1.f, true)->LoadOnZeroScene();
    // After the 5 seconds spent on Offer, 1 second would be left if this had already started. B is
    // still covered after 5 more, so it starts only with the switch to B.
    Loadable(6.f)->SetNecessaryFor({"B"});
    Loader::SwitchToScene("Offer");
    EXPECT_EQ(Settled(), "Offer");
    EXPECT_EQ(log.Count("broken"), 2);
    Loader::SwitchToScene("B");
    EXPECT_EQ(Settled(), "covered");
    EXPECT_EQ(Settled(), "B");
}

// The screen is covered while they load, so a frame that does nothing is a frame longer before the game goes on.
TEST_F(SceneLoading, TheSceneLoadsInTheFrameAfterTheLastLoadableHasSeenTheEndOfItsFrame) {
    struct Case {
        // One entry for each loadable, giving the frames that it awaits. They run side by side:
        // {1, 0, 0} takes 2 frames just as {1, 0} does, so extra loadables add nothing.
        std::vector<int> frames;
        std::int64_t framesCovered;
    };
    // Counted from the frame in which the screen is covered; one that waits for nothing still ends with the frame.
    for (const Case& loadables : {Case{{}, 2}, Case{{0}, 1}, Case{{1, 0}, 2}, Case{{1, 0, 0}, 2}, Case{{0, 1}, 2}}) {
        for (const int frames : loadables.frames)
            std::make_shared<LoadableObject::LoadableEnumerator>(Frames(frames), "frames")->LoadForNextScene();
        std::int64_t coveredAt = -1;
        Loader::OnScreenObscured += [&] { coveredAt = Time::FrameCount(); };
        // Alternating between A and B makes every round a real change of scene.
        const std::string target = Loader::GetCurrentSceneName() == "A" ? "B" : "A";
        Loader::SwitchToScene(target);
        while (Loader::GetCurrentSceneName() != target) test::RunFrames();
        EXPECT_EQ(Time::FrameCount() - coveredAt, loadables.framesCovered) << loadables.frames.size() << " loadables";
        // The handler refers to coveredAt, which ends with this round, so it has to go before
        // then.
        Loader::OnScreenObscured.Clear();
        // Called for its wait alone, so that the next round starts with an uncovered screen.
        Settled();
    }
}

TEST(Loadables, ByteCountsUseTheUnitOfTheTotal) {
    EXPECT_EQ(LoadableObject::BytesToString(512, 1000), "512/1000 b");
    // The total picks the unit for both numbers: 1572864 / 1048576 = 1.5 and 3407872 / 1048576 =
    // 3.25.
    EXPECT_EQ(LoadableObject::BytesToString(1572864, 3407872), "1.5/3.25 Mb");
}
