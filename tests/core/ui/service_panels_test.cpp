/*
 * Plays through the service panels as a user would, with taps, the back key and waits, and checks
 * what is on screen and what state is left behind. Each fixture test sets up its resources,
 * platform or scene object first, because StartWith launches the application with them. Panels
 * open and close over time, so waits separate the taps, except where a test wants a tap to arrive
 * during the movement. Pause, volume, language and network state are static and shared with the
 * panels.
 */
#include <gtest/gtest.h>

#include "core/ads/ads_interop.h"
#include "core/audio/audio_controller_base.h"
#include "core/audio/audio_stream_container.h"
#include "core/audio/vibration.h"
#include "core/localization/language_picker.h"
#include "core/localization/languages.h"
#include "core/runtime/pause_manager.h"
#include "core/scenes/scene_loader_base.h"
#include "core/ui/network_wait.h"
#include "core/ui/pause_panel.h"
#include "core/ui/quality_settings_menu.h"
#include "core/ui/service_message.h"
#include "core/ui/warning_panel.h"
#include "engine/assets/resources.h"
#include "engine/base/time.h"
#include "engine/scene/application.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/display.h"
#include "tests/support/play_driver.h"
#include "tests/support/scene_test.h"

using namespace engine;
using WEQ::WarningPanel;

namespace {

/// The core, started on a bare scene with the panels' real templates.
struct ServicePanels : testing::Test {
    // The object is pasted into the scene's list after the camera, so it has to be one complete
    // entry; the default is an empty object that fills the place.
    void StartWith(const std::string& object = "{name: Nothing}") {
        Content::AddScene("Stage", "[{at: [0, 0, -10], Camera: {}}, " + object + "]");
        Application::Start("Stage");
        play.Wait(0.5f);
    }
    void TapAndWait(const test::Target& target) {
        // The wait afterwards lets a panel finish opening or closing, so the next step meets it at
        // rest.
        play.Tap(target);
        play.Wait(0.7f);
    }
    void BackAndWait() {
        play.Back();
        play.Wait(0.7f);
    }
    // A point near the corner of the screen, outside the cards, for tapping next to a panel.
    Vec2 Beside() const { return play.AtShare(0.05f, 0.1f); }
    std::string TextOf(const std::string& path) const { return play.Find(path)->GetComponent<Text>()->GetText(); }

    test::PlayDriver play;
};

TEST_F(ServicePanels, WarningsStackAndCloseInRealTime) {
    StartWith();
    // With the scale at 0, the waits below succeed only if the panels run on real time.
    Time::SetScale(0.f);
    const auto first = WarningPanel::Show("first", false), second = WarningPanel::Show("second", false);
    EXPECT_EQ(TextOf("Message"), "second");
    // While a warning is up, this call returns that one and does not stack another.
    EXPECT_EQ(WarningPanel::ShowWarningTryLater(), second);
    WarningPanel::Hide();
    // Hiding counts at once, although the panel itself lives on until its closing movement ends.
    // Only after that does the first warning come back to the front.
    EXPECT_FALSE(WarningPanel::IsShown());
    play.Wait(0.6f);
    EXPECT_FALSE(second);
    EXPECT_EQ(WarningPanel::Instance(), first);
    EXPECT_EQ(TextOf("Message"), "first");

    first->HideMessage(3.f);
    // The delay is 3 seconds: 2.9 is just short of it and 2.9 + 0.2 = 3.1 just past.
    play.Wait(2.9f);
    EXPECT_TRUE(WarningPanel::IsShown());
    play.Wait(0.2f);
    EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(ServicePanels, TheReadyMadeWarningsAnswerTheirTaps) {
    StartWith();
    const auto waiting = WarningPanel::ShowPleaseWait();
    play.Wait(0.5f);
    // A tap on the card leaves this warning open, while a tap beside it closes it.
    TapAndWait("Card");
    EXPECT_EQ(TextOf("Message"), "Please wait");
    waiting->SetProgress(0.4f);
    play.Wait(0.3f);
    EXPECT_EQ(play.Find("Progress")->GetComponent<Image>()->FillAmount(), 0.4f);
    TapAndWait(Beside());
    EXPECT_FALSE(waiting);

    int retries = 0, storeVisits = 0;
    WarningPanel::ShowNoConnection()->OnAccept([&] { ++retries; });
    play.Wait(0.5f);
    // The picture accepts just as a button would, so the retry is counted.
    TapAndWait("Picture");
    EXPECT_EQ(retries, 1);

    WarningPanel::openStorePage = [&] { ++storeVisits; };
    const auto update = WarningPanel::ShowUpdateApplication();
    play.Wait(0.5f);
    TapAndWait("Accept");
    EXPECT_EQ(storeVisits, 1);
    // Unlike the others, the update warning stays up after it has been accepted.
    EXPECT_TRUE(update);
}

TEST_F(ServicePanels, WithoutItsTemplateAWarningIsHarmless) {
    // This replaces the template with an object of another class, so the panel finds none of its
    // parts. It has to happen before the start.
    Content::AddResource("WarningPanel", "class: WEQSettingsData");
    StartWith();
    const auto panel = WarningPanel::ShowNoConnection();
    // Every setter still returns the panel, so the chain holds although there is nothing to set.
    panel->SetTitle("a")->SetToggle("b")->OnAccept(nullptr)->OnCancel(nullptr)->SetEndlessProgress()->SetProgress(1.f);
    bool value = true;
    EXPECT_FALSE(panel->TryGetToggleValue(value));
    panel->HideMessage();
    // One step is enough here, with no closing movement to wait for.
    play.Step();
    EXPECT_FALSE(panel);
    // The panel goes, but the container that holds the services remains.
    EXPECT_TRUE(ServiceContainer::gameObject());
}

TEST_F(ServicePanels, ANewStatusLineCancelsTheOldOnesHiding) {
    StartWith();
    WEQ::ServiceMessage::Show("one", 1.f);
    const auto line = WEQ::ServiceMessage::Show("two", 2.f)->SetPosition(TextAlign::TopRight);
    // The first message would have hidden the line after 1 second. At 1.5 it still shows "two",
    // and at 2.1 the second message's own 2 seconds are over.
    play.Wait(1.5f);
    EXPECT_EQ(TextOf("Line"), "two");
    EXPECT_NEAR(glm::distance(Vec2(line->Owner()->Position()), play.AtShare(1.f, 1.f)), 0.f, 0.1f);
    play.Wait(0.6f);
    EXPECT_FALSE(play.Exists("Line"));
}

TEST_F(ServicePanels, ThePausePanelFollowsThePauseAndNeverLeavesTheGameStopped) {
    StartWith("{from: Service/Pause, name: Pause}");
    // Read before the panel opens, because the pause changes it and resuming has to bring back
    // this value.
    const int sleep = platform::Device::SleepTimeout();
    play.Tap("PauseButton");
    // Sent without a wait, so it arrives while the panel is still opening.
    play.Tap(Beside());
    EXPECT_TRUE(PauseManager::IsPaused()) << "taps beside it are ignored while it opens";
    EXPECT_TRUE(play.Heard("Button - Click"));
    EXPECT_EQ(platform::Device::SleepTimeout(), platform::Device::kNeverSleep);
    play.Wait(0.3f);
    TapAndWait("Resume");
    EXPECT_FALSE(play.Exists("Card"));
    EXPECT_EQ(platform::Device::SleepTimeout(), sleep);

    BackAndWait();
    EXPECT_TRUE(play.Exists("Card"));
    TapAndWait(Beside());
    EXPECT_EQ(Time::Scale(), 1.f);

    AdsInterop::SetFullscreenAdVisible(true);
    PauseManager::SetPause(true);
    // The game is paused here, but the panel does not come up during an advert.
    EXPECT_FALSE(play.Exists("Card"));
    AdsInterop::SetFullscreenAdVisible(false);
    // Switching off the object that owns the panel lifts the pause, which nobody could end
    // otherwise.
    play.Find("Pause")->SetActive(false);
    EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(ServicePanels, TheQuitQuestionCanBeTakenBackAndDoesNotOutliveItsScene) {
    StartWith("{from: Service/Quit, name: Quit}");
    BackAndWait();
    EXPECT_EQ(TextOf("Message"), "Do you want to quit ?");
    BackAndWait();
    EXPECT_FALSE(play.Exists("Message"));
    TapAndWait("QuitButton");
    TapAndWait("Cancel");
    BackAndWait();
    // Loads the same scene again while the question is open; the question must go with the old one
    // and must not count as an answer.
    SceneLoaderBase::SwitchToScene("Stage");
    play.UntilScene("Stage");
    play.Wait(0.6f);
    EXPECT_FALSE(play.Exists("Message"));
    EXPECT_FALSE(Application::IsQuitRequested());
    BackAndWait();
    play.Tap("Accept");
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(ServicePanels, TheBackKeyIsDeafDuringASceneChange) {
    Content::AddScene("Next", "[{from: Service/Pause}]");
    StartWith("{WEQ.SceneManagement.SwitchBackToScene: {sceneName: Next}}");
    play.Back();
    // Added while the change is under way, this object would answer the next back key by pausing
    // if the key were not ignored.
    test::Spawn("{from: Service/Pause}");
    play.Back();
    EXPECT_FALSE(PauseManager::IsPaused());
    play.UntilScene("Next");
    play.Back();
    EXPECT_TRUE(PauseManager::IsPaused());
}

/// A desktop has no motor, so its settings have no vibration switch.
TEST_F(ServicePanels, TheVibrationSwitchShowsOnlyOnAPhone) {
    // The platform has to be chosen before the start.
    platform::Device::host = platform::RuntimePlatform::LinuxPlayer;
    StartWith("{from: Service/Settings}");
    TapAndWait("SettingsButton");
    // Shows that the panel is open, so a missing vibration switch is not just a closed menu.
    EXPECT_TRUE(play.CanReach("Sound"));
    EXPECT_FALSE(play.CanReach("Vibration"));
}

TEST_F(ServicePanels, SettingsSilenceTheGameAndChangeItsLanguage) {
    platform::Device::host = platform::RuntimePlatform::Android;
    StartWith("{from: Service/Settings}");
    TapAndWait("SettingsButton");
    for (const char* name : {"Sound", "Music", "Vibration"}) play.Tap(name);
    EXPECT_EQ(Prefs::GetFloat("WEQMainVolume", 1.f), 0.f);
    EXPECT_TRUE(AudioControllerBase::GetGroup(2)->IsMuted());
    EXPECT_FALSE(Vibration::IsEnabled());

    EXPECT_FALSE(play.CanReach("Russian"));
    // Not followed by a wait, so the next tap catches the list while it is still sliding and turns
    // it back.
    play.Tap("CurrentLanguage");
    TapAndWait("CurrentLanguage");
    EXPECT_FALSE(play.CanReach("Russian")) << "a second tap turns the slide back";
    TapAndWait("CurrentLanguage");
    TapAndWait("Russian");
    EXPECT_EQ(Languages::GetLanguage(), Languages::Language::Russian);
    EXPECT_EQ(TextOf("Language/Name"), "Язык: Русский");

    play.Find<WEQ::Localization::LangButton>()->SpawnToggles();
    // Two toggles, one for each language, and the one for the current language is on.
    EXPECT_EQ(play.Find("Flags")->ChildCount(), 2);
    EXPECT_TRUE(play.Find("Russian")->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(play.Find("English")->GetComponent<Toggle>()->IsOn());

    TapAndWait("CloseSettings");
    // Changes the sound groups behind the closed panel. On reopening, Music reads as on while
    // Sound stays off, so the switches are read afresh and each follows its own state.
    AudioControllerBase::Mute(false);
    TapAndWait("SettingsButton");
    EXPECT_FALSE(play.Find("Sound")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(play.Find("Music")->GetComponent<Toggle>()->IsOn());
}

TEST_F(ServicePanels, TheWaitForANetworkSaysWhatItWaitsFor) {
    StartWith();
    WEQ::WaitAllowInternet wait;
    // The first step waits without a warning, which appears only with the second.
    EXPECT_TRUE(wait.MoveNext());
    EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_TRUE(wait.MoveNext());
    EXPECT_EQ(TextOf("Message"), "Waiting for network connection");

    Network::simulated = NetworkReachability::CarrierData;
    WEQ::NetworkReachabilityHandler::SetUseWiFiOnly(true);
    wait.MoveNext();
    wait.MoveNext();
    play.Wait(0.7f);
    EXPECT_EQ(TextOf("Message"), "Recommended to use WiFi only");
    play.Tap("Choice");
    // Choosing alone does not end the wait; accepting does.
    EXPECT_TRUE(wait.MoveNext());
    play.Tap("Accept");
    EXPECT_FALSE(wait.MoveNext());

    Network::simulated = NetworkReachability::NotReachable;
    int asked = 0;
    // The first condition is true for four calls and false on the fifth, which ends the routine
    // although the network is still out of reach. The second one returns false, and no warning
    // appears.
    Routine silent =
        WEQ::NetworkReachabilityHandler::WaitAllowLoading([&] { return ++asked < 5; }, [] { return false; });
    while (silent.Step()) EXPECT_FALSE(WarningPanel::IsShown());
    EXPECT_EQ(asked, 5);
}

TEST_F(ServicePanels, APlugShowsOnlyWhileOffline) {
    StartWith("{WEQ.Utility.NoInternetPlug: {plug: Plug}, children: [{name: Plug, active: false}]}");
    EXPECT_TRUE(play.Exists("Plug"));
    Network::simulated = NetworkReachability::LocalNetwork;
    // Long enough for the change of network to be noticed; the plug does not vanish at once.
    play.Wait(1.1f);
    EXPECT_FALSE(play.Exists("Plug"));
}

TEST(QualitySettingsMenu, ClampsWhatWasStoredAppliesOnClosingAndCopesWithOneLevel) {
    using platform::Quality;
    const std::string yaml =
        R"({children: [{name: N, Text: {}}, {name: F, RectTransform: {}}, {name: Up, WEQ.PointerClickHandler: {}}, {name: Down, WEQ.PointerClickHandler: {}}],
        WEQ.QualitySettingsMenu: {levelName: N, fillProgress: F, increaseLevel: Up, decreaseLevel: Down}})";
    // Far below the lowest level, so the menu has to start from 0.
    Prefs::SetInt("QualitySettingsLevel", -40);
    const auto menu = test::Spawn(yaml);
    EXPECT_EQ(Quality::Level(), 0);
    // Five clicks exceed the levels there are, and the stored value stops at 2. The choice is
    // saved with the clicks but applied only when the menu closes.
    for (int i = 0; i < 5; ++i) menu->Find("Up")->GetComponent<WEQ::PointerClickHandler>()->Click();
    EXPECT_EQ(Prefs::GetInt("QualitySettingsLevel"), 2);
    EXPECT_EQ(Quality::Level(), 0);
    menu->SetActive(false);
    EXPECT_EQ(Quality::Level(), 2);

    Quality::names = {"Only"};
    // With one level there is no span between lowest and highest to measure, and the bar reads
    // full. The 2 stored above is also beyond this list.
    EXPECT_EQ(test::Spawn(yaml)->Find("F")->GetComponent<RectTransform>()->AnchorMax(), Vec2(1.f));
}

}  // namespace
