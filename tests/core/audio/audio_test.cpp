/*
 * Judges the audio controller by the level that reaches the ear, and vibration by calls to a fake
 * motor. The fixture registers two sounds of different loudness, so a measured level tells which
 * of them are playing and which volume factors apply. Callbacks add words to a shared list, whose
 * order shows how stops and completions arrive. Waits build on one another within a test: each
 * starts where the last ended, so changing one shifts the checks after it.
 */
#include <gtest/gtest.h>

#include "core/audio/audio_stream_container.h"
#include "core/audio/vibration.h"
#include "core/runtime/coroutine_handler.h"
#include "core/scenes/scene_loader_base.h"
#include "engine/base/time.h"
#include "engine/storage/prefs.h"
#include "game/flow/audio/audio_controller.h"
#include "platform/device.h"
#include "platform/vibrator.h"
#include "tests/support/scene_test.h"
#include "tests/support/sounds.h"

using namespace engine;
using enum StreamGroup;
using Names = std::vector<std::string>;

namespace {

// An absolute tolerance. The quietest sound checked with it is 0.03, so silence can't pass for a
// sound.
constexpr float kNear = 0.002f;

/// Two sounds of a second each, told apart by their level.
class AudioGroups : public testing::Test {
protected:
    AudioGroups() {
        test::AddSound("a", 1.f, 0.1f);
        test::AddSound("b", 1.f, 0.4f);
    }
    // The callback holds a pointer to the fixture, so it must not run after the test is over.
    Callback Note(std::string what) {
        return [this, what] { notes.push_back(what); };
    }

    test::Ear ear;
    Names notes;
};

// Both parameters are taken by value because a coroutine keeps them in its own frame; references
// could dangle once the caller has returned.
Routine WaitFor(PlayingSound sound, Callback then) {
    co_await sound;
    then();
}

}  // namespace

TEST_F(AudioGroups, LoudnessIsMasterTimesMultiplierTimesGroupTimesStream) {
    Prefs::SetFloat("WEQMainVolume", 0.5f);
    Prefs::SetFloat("weqgroupvolumeFX", 0.5f);
    Prefs::SetInt("weqgroupmutedFX", 2);
    // Level 0.4 times master 0.5, effects multiplier 0.8, group 0.5 and stream 0.5 gives 0.04. The
    // sound was registered as "b", so names are matched without regard to case, and the stored
    // mute value 2 leaves the group audible.
    const PlayingSound sound = AudioController::PlaySound("B", FX, 0.5f, true);
    EXPECT_NEAR(ear.After(0.1f), 0.4f * 0.5f * 0.8f * 0.5f * 0.5f, kNear);

    // These three calls bring master, group and stream back to 1; a negative stream volume counts
    // as full. What remains is 0.4 * 0.8 for the effect plus 0.1 * 0.3 for the music, 0.35 in all.
    AudioController::Mute(false);
    AudioController::SetSoundsVolume(1.f);
    sound.Volume(-1.f);
    AudioController::PlayMusic("a");
    EXPECT_NEAR(ear.After(0.1f), 0.4f * 0.8f + 0.1f * 0.3f, kNear);

    sound.Mute(true);
    // Switching sounds off silences the music as well: the tune is still playing, yet nothing is
    // heard until the switch is back on.
    AudioController::EnableSounds(false);
    EXPECT_FALSE(AudioController::IsEnabledSounds());
    EXPECT_EQ(ear.After(0.1f), 0.f);
    AudioController::EnableSounds(true);
    EXPECT_NEAR(ear.After(0.1f), 0.1f * 0.3f, kNear) << "a sound muted on its own stays muted";

    AudioController::EnableMusic(false);
    EXPECT_EQ(ear.After(0.1f), 0.f);
    // Reloading first makes the check read what was stored, not a value held only in memory.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("weqgroupmutedMUSIC"), 1);
}

TEST_F(AudioGroups, AGroupFadesInStepsAndASecondFadeReplacesTheFirst) {
    const auto voices = AudioController::GetGroup(VOICE);
    AudioController::PlayVoice("b", 1.f, true);
    // A smooth fade would stand at 0.9 and 0.7 after 0.1 and 0.3 seconds. The expected 0.8 and 0.6
    // fit steps of 0.2, the first taken at once.
    voices->SetVolume(0.f, 1.f);
    EXPECT_NEAR(ear.After(0.1f), 0.4f * 0.8f, kNear);
    EXPECT_NEAR(ear.After(0.2f), 0.4f * 0.6f, kNear);
    // The target 7 is limited to 1. Two seconds later the level is full, so the fade to zero no
    // longer pulls it down.
    voices->SetVolume(7.f, 0.4f);
    EXPECT_NEAR(ear.After(2.f), 0.4f, kNear);
}

TEST_F(AudioGroups, ASoloTuneStopsTheLastUnlessSomeoneWaitsForIt) {
    const test::LogCapture log;
    AudioController::PlayMusic("a").OnStop(Note("a stopped"));
    AudioController::PlayMusic("b", 1.f, false).OnComplete(Note("b done"));
    EXPECT_NEAR(ear.After(0.1f), 0.4f * 0.3f, kNear);
    // The completion callback on "b" counts as someone waiting, so "b" plays on beside the new
    // tune: (0.4 + 0.1) * 0.3 = 0.15. The first "a" had only a stop callback and was cut off.
    AudioController::PlayMusic("a");
    EXPECT_NEAR(ear.After(0.1f), 0.5f * 0.3f, kNear);
    EXPECT_EQ(log.Count("[MUSIC] Sound b cannot be stopped due to SOLO playback"), 1);
    ear.After(1.f);
    EXPECT_EQ(notes, (Names{"a stopped", "b done"}));
}

TEST_F(AudioGroups, ASequenceKeepsItsPausesSkipsMissingNamesAndRepeats) {
    const test::LogCapture log;
    // An entry starting with "||" is a pause. Neighbouring pauses add up, the unreadable one adds
    // nothing and the missing name drops out, so 0.25 + 0.25 becomes the single 0.5 before "b".
    // The last pause is kept after the final sound.
    AudioHandler request = AudioController::Play({"||0.5", "a", "nothing", "||0.25", "||x", "||0.25", "b", "||1"});
    EXPECT_EQ(request.intervals, (std::vector{0.5f, 0.5f, 1.f}));
    request.LikeVoice().Loops(2).OnComplete(Note("done")).OnStop(Note("stopped")).Start();

    // One pass lasts 0.5 + 1 + 0.5 + 1 + 1 = 4 seconds, while the waits add up to 4.05. The second
    // pass is thus sampled 0.05 later, still inside the same sounds and pauses.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(ear.After(0.25f), 0.f);
        EXPECT_NEAR(ear.After(0.75f), 0.1f, kNear);
        EXPECT_EQ(ear.After(0.85f), 0.f);
        // Here "b" is still waiting for its pause to end; the second argument decides whether such
        // a queued sound counts as playing.
        EXPECT_TRUE(AudioController::IsSoundPlaying("b", true));
        EXPECT_FALSE(AudioController::IsSoundPlaying("b", false));
        EXPECT_NEAR(ear.After(0.7f), 0.4f, kNear);
        EXPECT_TRUE(notes.empty());
        ear.After(1.5f);
    }
    ear.After(0.3f);
    // At a natural end the stop callback comes before the completion, although they were attached
    // the other way round.
    EXPECT_EQ(notes, (Names{"stopped", "done"}));
    // Intervals are added by position: 0 + 0.5 before "a" and 1 + 0.5 before "b". The 9 has no
    // counterpart and is dropped.
    EXPECT_EQ(AudioController::Play({"a", "||1", "b"}).AddIntervals({0.5f, 0.5f, 9.f}).intervals,
              (std::vector{0.5f, 1.5f}));
}

TEST_F(AudioGroups, ThePauseHoldsEverySoundButThoseThatIgnoreIt) {
    AudioController::Pause(true);
    Time::SetScale(0.f);
    const PlayingSound held = AudioController::PlayVoice("a").OnComplete(Note("held"));
    // Ignoring the pause covers the silent interval too: it runs out at time scale zero, and "b"
    // sounds from 0.2 to 1.2 seconds.
    AudioController::Play({"||0.2", "b"}).LikeVoice().IgnorePause(true).OnComplete(Note("free")).Start();
    EXPECT_NEAR(ear.After(0.5f), 0.4f, kNear);
    EXPECT_EQ(ear.After(2.f), 0.f);

    AudioController::Pause(false);
    Time::SetScale(1.f);
    // A sound's own pause is separate from the general one and holds after that is lifted. Once
    // released, the full second is left: audible at 0.9, finished by 1.1.
    held.Pause(true);  // still at its very first sample
    EXPECT_EQ(ear.After(2.f), 0.f);
    held.Pause(false);
    EXPECT_NEAR(ear.After(0.9f), 0.1f, kNear);
    ear.After(0.2f);
    EXPECT_EQ(notes, (Names{"free", "held"}));
}

TEST_F(AudioGroups, AMissingSoundIsReportedAndStillCallsBack) {
    std::vector<LogLevel> levels;
    const test::LogCapture log;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view) { levels.push_back(level); });
    AudioController::Play("nothing").OnComplete(Note("done")).OnStop(Note("stopped")).Start().OnComplete(Note("late"));
    Log::RemoveListener(listener);
    EXPECT_EQ(levels, std::vector{LogLevel::MissingContent});
    // The callbacks wait for a later frame even though there is nothing to play, which lets one
    // attached after the start still be called.
    EXPECT_TRUE(notes.empty());
    test::RunFrames(2);
    EXPECT_EQ(notes, (Names{"done", "stopped", "late"}));
}

TEST_F(AudioGroups, AVoiceIsTakenOverWhileAnEffectOverlapsItself) {
    const PlayingSound first = AudioController::PlayVoice("b");
    CoroutineHandler::Start(WaitFor(first, Note("waited")));
    ear.After(0.5f);
    // The same stream goes on from where it was, at the new volume. A restart would last until 1.5
    // seconds; silence at 1.1 shows that the position was kept.
    EXPECT_TRUE(AudioController::PlayVoice("B", 0.5f).Equals(first));
    EXPECT_NEAR(ear.After(0.1f), 0.2f, kNear);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(ear.After(0.5f), 0.f);
    EXPECT_EQ(notes, Names{"waited"});

    AudioController::PlaySound("a");
    AudioController::PlaySound("a");
    EXPECT_NEAR(ear.After(0.1f), 2 * 0.1f * 0.8f, kNear);
    EXPECT_EQ(AudioController::StopSound("a"), 2);
}

TEST_F(AudioGroups, SourcesAreReusedAndAnOldHandleCannotTouchTheNewSound) {
    // The follow-up starts from inside the completion callback and must find the finished source
    // free, or a second one would be created.
    const PlayingSound old = AudioController::PlayVoice("a").OnComplete([] { AudioController::PlayVoice("b"); });
    ear.After(1.2f);
    EXPECT_EQ(FindAll<AudioSource>().size(), 1u);
    // A handle whose sound has ended compares equal to null, and calls through it do nothing,
    // although its source now plays "b".
    EXPECT_TRUE(old == nullptr);
    old.Volume(0.f).Stop();
    EXPECT_NEAR(ear.After(0.1f), 0.4f, kNear);
    ear.After(1.f);
    EXPECT_FALSE(AudioController::GetGroup(VOICE)->IsSoundPlayingAny());
}

TEST_F(AudioGroups, AFadingStopLeavesIdleStreamsAlone) {
    AudioController::PlayVoice("a", 1.f, true);
    // Stopping at once leaves an idle stream in the group. The group's fade must pass it by, or it
    // would also drag down the "b" started next.
    AudioController::PlayVoice("b").Stop();
    AudioController::GetGroup(VOICE)->StopSounds(0.5f);
    const PlayingSound next = AudioController::PlayVoice("b");
    EXPECT_NEAR(ear.After(0.25f), 0.4f + 0.05f, 0.01f);
    EXPECT_NEAR(ear.After(0.4f), 0.4f, kNear);

    // By now "b" has played 0.65 seconds, so the five-second fade shrinks to the 0.35 left, and
    // half of that brings 0.4 down to 0.2.
    next.OnStop(Note("stopped")).Stop(5.f);
    EXPECT_NEAR(ear.After(0.175f), 0.2f, 0.05f) << "the fade is no longer than what is left";
    ear.After(0.3f);
    EXPECT_EQ(notes, Names{"stopped"});
}

TEST_F(AudioGroups, ARequestRefusesLateOptionsAndPlaysOnACallersSource) {
    const test::LogCapture log;
    AudioHandler request = AudioController::Play("b").Pitch(2.f);
    // Converting the request to a number starts it and yields its duration: one second at double
    // pitch is 0.5. From then on the group is fixed, while the volume can still change, as the 0.8
    // and 0.5 factors below show.
    EXPECT_FLOAT_EQ(static_cast<float>(request), 0.5f);
    request.LikeVoice().Volume(0.5f);
    EXPECT_EQ(log.Count("Can't be changed Group after start"), 1);
    EXPECT_NEAR(ear.After(0.1f), 0.4f * 0.8f * 0.5f, kNear);
    // "b" still has 0.4 seconds to go and would spoil the silence measured below.
    AudioController::Release();

    const auto own = SceneObject::Create("Radio")->AddComponent<AudioSource>();
    EXPECT_FLOAT_EQ(AudioController::PlaySound("a", own, VOICE, 1.f, false, 1.f, Note("done")), 1.f);
    EXPECT_TRUE(own->IsPlaying());
    // Destroying the source's owner ends the sound early, and its completion callback still runs.
    Destroy(own->Owner());
    EXPECT_EQ(ear.After(0.1f), 0.f);
    EXPECT_EQ(notes, Names{"done"});
    EXPECT_EQ(log.Faults(), 0);
}

TEST_F(AudioGroups, APhraseMovesTheMouthUnlessVoicesAreMuted) {
    const Action<bool> mouth = [this](bool open) { notes.push_back(open ? "open" : "shut"); };
    AudioController::Play("a").StartPhrase(mouth);
    ear.After(1.1f);
    AudioController::MuteStreams(VOICE, true);
    // With the group muted the phrase is refused and the mouth callback is not called, so the list
    // keeps just the first phrase's pair.
    EXPECT_FALSE(AudioController::Play("a").StartPhrase(mouth));
    EXPECT_EQ(notes, (Names{"open", "shut"}));
}

TEST_F(AudioGroups, ACoveredScreenSilencesAllButTheMusic) {
    Content::AddScene("Elsewhere", "[]");
    AudioController::PlayMusic("b");
    AudioController::PlayVoice("a", 1.f, true).OnStop(Note("stopped"));
    // Voices are already stopped when this runs, and a new one gets an empty handle. They are
    // accepted again once the switch is over.
    SceneLoaderBase::OnScreenObscured +=
        [this] { notes.push_back(AudioController::PlayVoice("a") ? "played" : "refused"); };
    SceneLoaderBase::SwitchToScene("Elsewhere");
    EXPECT_NEAR(ear.After(3.f), 0.4f * 0.3f, kNear);
    EXPECT_EQ(notes, (Names{"stopped", "refused"}));
    EXPECT_TRUE(AudioController::PlayVoice("a"));
}

// Counts single pulses and throws on a pattern, so one motor can play both the working and the
// failing device.
struct Motor : platform::IVibrator {
    int pulses = 0;
    void Vibrate(std::int64_t) override { ++pulses; }
    void VibratePattern(const std::vector<std::int64_t>&) override { throw std::runtime_error("no motor"); }
    void Stop() override {}
};

TEST(Vibration, ObeysItsSwitchAndGivesUpOnABrokenMotor) {
    platform::Device::host = platform::RuntimePlatform::Android;
    const auto motor = std::make_shared<Motor>();
    platform::vibrator = motor;
    Prefs::SetInt("vibroEnabled", 0);
    Vibration::Vibrate(20);
    Vibration::SetEnabled(true, true);
    Vibration::Vibrate(20);
    EXPECT_EQ(motor->pulses, 1);

    const test::LogCapture log;
    Vibration::VibratePattern({1, 2});
    EXPECT_EQ(log.Count("Vibration: com.weqplugins.nativevibration.Vibration class not found!"), 1);
    Vibration::SetEnabled(true);
    // A failure keeps vibration off even after it is enabled again, but the stored switch stays at
    // 1.
    EXPECT_FALSE(Vibration::IsEnabled());
    EXPECT_EQ(Prefs::GetInt("vibroEnabled"), 1);
}

TEST(Vibration, OffAPhoneKeepsOnlyItsSwitch) {
    for (const auto host : EnumValues<platform::RuntimePlatform>())
        EXPECT_EQ(Vibration::IsAllowPlatform(host), host == platform::RuntimePlatform::Android) << EnumName(host);
    platform::Device::host = platform::RuntimePlatform::LinuxPlayer;
    const auto motor = std::make_shared<Motor>();
    platform::vibrator = motor;
    Vibration::Vibrate(20);
    // Had this reached the motor, it would have thrown, and the switch could not read as enabled
    // at the end.
    Vibration::VibratePattern({1, 2});
    EXPECT_EQ(motor->pulses, 0);
    Vibration::SetEnabled(false, true);
    EXPECT_FALSE(Vibration::IsEnabled());
    Vibration::SetEnabled(true, true);
    EXPECT_TRUE(Vibration::IsEnabled()) << "nothing failed, so the switch is as stored";
}

TEST(Vibration, AListenerThatFailsIsLoggedAsTheSwitchsOwnAndTheOthersStillHear) {
    const test::LogCapture log;
    std::vector<bool> heard;
    // The failing listener is added first, so the second one hears the change only if the
    // exception doesn't end the round.
    Vibration::OnVibroEnabled += [](bool) { throw std::runtime_error("a broken listener"); };
    Vibration::OnVibroEnabled += [&](bool enabled) { heard.push_back(enabled); };
    Vibration::SetEnabled(false);
    EXPECT_EQ(heard, std::vector{false});
    EXPECT_EQ(log.Count("Vibration runtime_error - a broken listener"), 1);
    EXPECT_EQ(log.Count("an event handler"), 0);
}
