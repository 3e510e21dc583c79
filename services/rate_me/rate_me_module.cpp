/*
 * Runs the rating question from the moment it is shown to the stored outcome, all through static
 * state, so there is one dialogue at a time. SetDialogueState is the gate that showing and hiding
 * pass through, and it hooks up the events of the stars, the rate button and the close button.
 * Each way out adds to a counter in Prefs, hides the dialogue and then raises OnCloseDialogue.
 * Those counters decide in IsValidEvaluation whether the question may come again. RataMeBaseOffer
 * puts the same dialogue into the scene offers and completes when that event arrives.
 */
#include "services/rate_me/rate_me_module.h"

#include "core/audio/audio_controller_base.h"
#include "core/developer/hidden_menu_extension.h"
#include "core/localization/localization_manager.h"
#include "core/localization/localization_storage.h"
#include "core/localization/localization_text.h"
#include "core/runtime/coroutine_handler.h"
#include "core/runtime/next_frame_call.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/registration.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "platform/device.h"
#include "services/rate_me/rate_me_panel.h"
#include "services/store/in_app_review.h"

HIDDEN_MENU_EXTENSION(BuildInfo, 0, RataMeBaseOffer::AddRateMeInfoToHiddenMenu);

using namespace engine;

namespace {

constexpr const char* kClosedKey = "RateMeModule:closed";
constexpr const char* kNegativeKey = "RateMeModule:negative";
constexpr const char* kPositiveKey = "RateMeModule:positive";
constexpr float kSecondsBeforeReview = 1.f;

ENGINE_REGISTER(Prefs::DeclareCount(kClosedKey), Prefs::DeclareCount(kNegativeKey), Prefs::DeclareCount(kPositiveKey));

// Clamping to one below the largest int before adding keeps a full counter at its maximum;
// wrapping to a negative number would lift the limits in IsValidEvaluation.
void CountOneMore(const char* key) {
    Prefs::SetInt(key, std::min(Prefs::GetInt(key), std::numeric_limits<int>::max() - 1) + 1);
    NextFrameCall::SavePrefs();
}

std::string LanguageName() {
    return EnumName(LocalizationManager::GetLanguage());
}

/// A line of the table is a language's name, one separator, and the text.
std::optional<std::string> LineFor(const std::string& table, const std::string& language) {
    for (const std::string& line : Split(table, '\n')) {
        // The size check keeps substr in range. For "English=Rate us" the name takes 7 characters,
        // so the text starts at 8; a line holding just "English" is passed over.
        if (line.starts_with(language) && line.size() > language.size())
            return std::string(Trim(line.substr(language.size() + 1)));
    }
    return std::nullopt;
}

}  // namespace

// Hiding returns false, since the result tells whether the dialogue is up. ignoreInternalDelay
// skips CanShow as a whole, so the network check and the rating limits are bypassed along with the
// delay.
bool RateMeModule::ShowDialogue(bool show, bool ignoreInternalDelay, bool load_scene) {
    if (!show) return SetDialogueState(DialogState::Hide);
    if (!ignoreInternalDelay && !CanShow(Time::Now())) return false;
    return SetDialogueState(load_scene ? DialogState::ShowWithScene : DialogState::ShowPrefabOnly);
}

bool RateMeModule::SetDialogueState(DialogState state) {
    // Off mobile even hiding does nothing, and the dialogue's events are not hooked up here.
    if (!platform::Device::IsMobile()) return false;
    ListenToDialogue();
    if (state == DialogState::Hide) {
        // The wait starts again only if the dialogue was up, so hiding twice does not prolong it.
        // Closed at 100 s with an interval of 60, CanShow refuses until the time has passed 160.
        if (IsVisible()) lastDialogTime = Time::Now() + dialogInterval;
        PlaySound(false);
        if (dialogState == DialogState::ShowPrefabOnly && rate_me_panel) rate_me_panel->SetActive(false);
    } else {
        // Reset on showing and not on hiding, because OnReviewCompleted still reads the answer
        // after it has hidden the dialogue.
        positive = false;
    }
    if (state == DialogState::ShowPrefabOnly) {
        LoadPrefab();
        // Returning before dialogState is assigned keeps a dialogue that failed to load from
        // counting as visible.
        if (!rate_me_panel) return false;
        rate_me_panel->SetActive(true);
    }
    dialogState = state;
    return IsVisible();
}

void RateMeModule::ListenToDialogue() {
    // The handlers are added together and stay for good, so finding one of them is enough to know
    // that all three are there. A second subscription would count each answer twice.
    if (CloseButton::OnClose.Contains(&OnDialogClosed)) return;
    StarScript::OnStarClicked += &OnRateStarClicked;
    RateButtonScript::OnRateClicked += &OnRateButtonClicked;
    CloseButton::OnClose += &OnDialogClosed;
}

void RateMeModule::LoadPrefab() {
    if (rate_me_panel) return;
    const auto prefab = Resources::LoadTemplate("RateMeModuleRes/RateMeCanvas");
    if (!prefab) return Log::Error("RateMeCanvas prefab not found in Resources/RateMeModuleRes/ directory.");
    // Switched off before it is copied, so that the panel's OnEnable, with its fade and sound,
    // waits until SetDialogueState activates the copy.
    prefab->SetActive(false);
    rate_me_panel = Instantiate(prefab);
    SceneManager::DontDestroyOnLoad(rate_me_panel);
}

bool RateMeModule::CanShow(float time) {
    return Network::IsReachable() && time > lastDialogTime && IsValidEvaluation();
}

bool RateMeModule::IsValidEvaluation() {
    const int countOfPositiveReview = Prefs::GetInt(kPositiveKey);
    const int countOfNegativeReview = Prefs::GetInt(kNegativeKey);
    const int countOfCloseDialog = Prefs::GetInt(kClosedKey);
    return countOfPositiveReview <= 0 && countOfNegativeReview <= 1 && countOfCloseDialog < 3;
}

// Opens the review directly: no counter changes and the dialogue's state is left alone.
void RateMeModule::RateApplication() {
    InAppReview::Launch();
}

// A high star submits itself after one second. Choosing another star first stops that timer, so
// changing to a low one cancels the submission and changing to a high one starts the second
// afresh.
void RateMeModule::OnRateStarClicked(bool isPositive, float) {
    positive = isPositive;
    delayToAutoReciew.Stop();
    if (positive) delayToAutoReciew = DelayedCallHandler::Invoke(&OnRateButtonClicked, kSecondsBeforeReview, true);
}

void RateMeModule::OnRateButtonClicked() {
    // The button may be pressed while the star's timer is still running; without this stop the
    // same rating would be submitted again.
    delayToAutoReciew.Stop();
    CountOneMore(positive ? kPositiveKey : kNegativeKey);
    // A high rating finishes when the review calls back, a low one finishes at once.
    positive ? InAppReview::Launch(&OnReviewCompleted) : OnReviewCompleted();
}

void RateMeModule::OnDialogClosed() {
    // Closing after a high star, before its second is over, still counts as a high rating. Closing
    // after a low star counts as a close, not as a low rating.
    if (positive) return OnRateButtonClicked();
    CountOneMore(kClosedKey);
    OnReviewCompleted();
}

void RateMeModule::OnReviewCompleted() {
    // Hidden before the event is raised, so listeners find IsVisible false and the new waiting
    // time already set.
    SetDialogueState(DialogState::Hide);
    OnCloseDialogue(positive);
}

// Tries the game's own localization first, then the bundled table in the current language, then
// its English line. An empty string comes back when none of them has a text.
std::string RateMeModule::GetLocalisedText(const std::string& key) {
    if (!key.empty() && LocalizationManager::localization_text) {
        const std::string text = LocalizationManager::GetString(key);
        if (text != LocalizationText::empty) return text;
    }
    const auto table = Resources::LoadText("RateMeModuleRes/RateMeText");
    if (!table) {
        Log::Error("RateMeText not found in Resources/RateMeModuleRes/ directory.");
        return {};
    }
    auto text = LineFor(*table, LanguageName());
    if (!text) text = LineFor(*table, "English");
    if (!text) Log::Error("RateMeText have no text for " + LanguageName() + " language.");
    return text.value_or("");
}

std::shared_ptr<AudioClip> RateMeModule::GetLocalisedAudio() {
    const std::string name = "weq_rateme_dialogue";
    const auto& storage = LocalizationManager::storage;
    AudioClipPtr clip;
    // A clip for the current language wins over one shared by all languages; the bundled clips
    // come after both.
    if (storage && (storage->TryGetSoundLang(name, clip) || storage->TryGetSoundNonLang(name, clip))) return clip;

    const std::string prefix = "rateme_";
    if ((clip = AudioClip::Load(prefix + LanguageName()))) return clip;
    Log::Error("Sound rateme_" + LanguageName() + " not found in Resources/RateMeModuleRes/ directory.");
    return AudioClip::Load(prefix + "English");
}

void RateMeModule::PlaySound(bool play) {
    // Stopping first means a repeated call replaces the question being spoken instead of playing
    // over it.
    activeSound.Stop();
    if (play)
        activeSound = AudioControllerBase::Play(AudioControllerBase::Clips{GetLocalisedAudio()}).LikeVoice().Start();
}

bool RataMeBaseOffer::IsEmpty() {
    return !platform::Device::IsMobile() || SceneOfferBase::IsEmpty();
}

bool RataMeBaseOffer::CanBeShown(const std::string& current_scene) {
    if (!RateMeModule::IsValidEvaluation()) {
        Log::Warning("Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
        return false;
    }
    // The base class's conditions are asked first and the subclass hooks last, so a hook is not
    // called once an earlier check has refused.
    return SceneOfferBase::CanBeShown(current_scene) && ExtraConditions(current_scene, target_scene()) &&
           IsCanBeShown(current_scene);
}

OfferReply RataMeBaseOffer::OnShow(const std::string& current_scene) {
    if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return OfferReply::Skipped;
    // Subscribed only after the dialogue has been accepted: a skipped offer gets no closing event
    // and would stay subscribed.
    RateMeModule::OnCloseDialogue += {this, &RataMeBaseOffer::OnDialogueClosed};
    OnShowDialog(current_scene, target_scene());
    return SceneOfferBase::OnShow(current_scene);
}

void RataMeBaseOffer::OnDialogueClosed() {
    // Unsubscribing keeps a dialogue opened later by other means from completing this offer again.
    RateMeModule::OnCloseDialogue -= {this, &RataMeBaseOffer::OnDialogueClosed};
    OnComplete();
}

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& text) {
    std::shared_ptr<RataMeBaseOffer> offer;
    for (const auto create : InitializeSceneOfferAttribute::Marked()) {
        // The first offer of the right type is kept, and no further offers are created after it.
        if (!offer) offer = std::dynamic_pointer_cast<RataMeBaseOffer>(create());
    }
    text += "Rate Me ";
    if (!offer || offer->IsEmpty()) {
        text += offer ? "is <b>disabled!</b>\n" : "is <b>not defined!</b>\n";
        return;
    }
    text += "after: <b>";
    for (const std::string& scene : offer->ScenesList()) text += scene + " ";
    text += "</b>scenes. ";
    const float interval = offer->Interval("");
    // The largest float is the mark for an offer without repetition; an interval of 90 prints as
    // "90 sec".
    text += interval == std::numeric_limits<float>::max() ? "<b>Once per session</b>\n"
                                                          : fmt::format("With interval: <b>{:.0f}</b> sec\n", interval);
}
