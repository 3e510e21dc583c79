/*
 * Plays an advert network with templates from the game's resources. Build registers a manager and
 * enables its formats, which queues their loads. Show puts up an AdvertCard, whose end comes back
 * through Finish, and that queues the closing events and the next load. Banners have an AdView
 * with events of its own. Events go out through AnswerLater, except a card's click, which is
 * passed on at once. The interstitial interval is shared, so an interstitial of one manager holds
 * back those of the others.
 */
#include "platform/mediation.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "platform/local_services.h"

using namespace engine;

namespace platform {
namespace {

constexpr const char* kCardTemplate = "Services/AdvertCard";
constexpr const char* kBannerTemplate = "Services/AdvertBanner";

// Held by pointer, so that the references Build and Find give out stay good when the vector grows.
std::vector<std::unique_ptr<MediationManager>> managers;
// Empty until RestartInterstitialInterval is first called; until then no interstitial is too soon.
std::optional<float> intervalBegan;

AdImpression ImpressionOf(AdFormat format) {
    return {format, "Local", "town", EnumName(format), 0.0};
}

Ref<SceneObject> ShowOnTop(const char* templateName) {
    const auto original = Resources::LoadTemplate(templateName);
    const auto instance = original ? Instantiate(original) : nullptr;
    // The picture has to outlive a change of scene, or a card would vanish without its countdown
    // reaching End and `closed` would never follow.
    if (instance) SceneManager::DontDestroyOnLoad(instance);
    return instance;
}

}  // namespace

/// The full-screen advert: it counts down in real time and then goes away, unless it is closed first.
class AdvertCard : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_ring", _ring);
        fields.Required("_seconds", _seconds);
        fields.Required("_reward", _reward);
        fields.Method("Close", this, &AdvertCard::Close);
        fields.Method("Click", this, &AdvertCard::Click);
    }

    void Begin(bool isRewarded, Action<bool> ended, Callback clicked) {
        _reward->SetActive(isRewarded);
        _ended = std::move(ended);
        _clicked = std::move(clicked);
        // Started last, since the countdown finishes by calling _ended.
        StartRoutine(CountDown(LocalServices::Get().advertSeconds));
    }

private:
    Routine CountDown(float duration) {
        // At least 0.1 seconds, so that the card lasts a frame even when advertSeconds is 0. With
        // a duration of 5 and 2.4 left, the ring is filled to 0.48 and the text reads 3.
        for (float left = std::max(duration, 0.1f); left > 0.f; left -= Time::UnscaledDelta()) {
            _ring->SetFillAmount(InverseLerp(0.f, duration, left));
            _seconds->SetText(fmt::format("{}", std::ceil(left)));
            co_await NextFrame();
        }
        End(true);
    }
    void Close() { End(false); }
    void Click() { _clicked(); }
    void End(bool watchedToTheEnd) {
        Destroy(Owner());
        // The callback is taken out before it is called, so it hears of one ending only, even if
        // Close and the end of the countdown fall together.
        std::exchange(_ended, nullptr)(watchedToTheEnd);
    }

    Ref<Image> _ring;
    Ref<Text> _seconds;
    Ref<SceneObject> _reward;
    Action<bool> _ended;
    Callback _clicked;
};

void AdEvents::RemoveAllOf(const Object* owner) {
    // These five share the type Event<> and fit in one loop; the others carry arguments and need a
    // line each. An event added to AdEvents has to be added here too.
    for (Event<>* event : {&loaded, &shown, &clicked, &completed, &closed}) event->RemoveAllOf(owner);
    loadFailed.RemoveAllOf(owner);
    showFailed.RemoveAllOf(owner);
    impression.RemoveAllOf(owner);
}

void AdView::Load() {
    AnswerLater({this, [this] {
                     // Readiness changes together with the event that tells of it, not when the
                     // load is asked for.
                     _isReady = Resources::Exists(kBannerTemplate);
                     _isReady ? events.loaded() : events.loadFailed({AdError::kNoFill, "No fill"});
                 }});
}

void AdView::SetActive(bool active) {
    if (!active) return DestroyImmediate(_picture);
    if (_picture) return;
    _picture = ShowOnTop(kBannerTemplate);
    // A new picture knows nothing of the position, which may have been set while none was shown.
    SetPosition(_position);
    if (_picture) AnswerLater({this, [this] { events.impression(ImpressionOf(AdFormat::Banner)); }});
}

void AdView::SetPosition(AdPosition position) {
    // Undefined is 9, which would ask for a fourth row that kRows does not have.
    if (position == AdPosition::Undefined) return;
    _position = position;
    if (!_picture) return;
    constexpr float kColumns[] = {0.5f, 0.f, 1.f};
    constexpr float kRows[] = {1.f, 0.f, 0.5f};
    // Relies on the order of AdPosition: three columns (center, left, right) in each row (top,
    // bottom, middle). BottomRight is 5, so column 2 and row 1 give the anchor (1, 0). The pivot
    // takes the same point, which keeps the strip inside the edge it touches.
    const Vec2 anchor(kColumns[static_cast<int>(position) % 3], kRows[static_cast<int>(position) / 3]);
    const auto strip = RectTransform::Of(_picture->Child(0));
    strip->SetAnchors(anchor, anchor);
    strip->SetPivot(anchor);
    strip->SetAnchoredPosition({0.f, 0.f});
}

Vec2 AdView::SizeInPixels() const {
    return _picture ? RectTransform::Of(_picture->Child(0))->WorldBounds().Size() : Vec2(0.f);
}

void MediationManager::SetEnabled(AdFormat format, bool enabled) {
    // Needed for the toggle below, which would otherwise switch a format the wrong way. With
    // formats 5 (Banner and Rewarded), turning Rewarded off gives 5 ^ 4 = 1.
    if (enabled == IsEnabled(format)) return;
    _enabled ^= BitOf(format);
    if (enabled) Load(format);
}

void MediationManager::Load(AdFormat format) {
    if (format != AdFormat::Banner) return AnswerLater({this, [this, format] { Events(format).loaded(); }});
    // Without a view there is nothing to load yet; GetAdView makes up for it.
    if (_view) _view->Load();
}

bool MediationManager::IsReady(AdFormat format) const {
    if (!IsEnabled(format)) return false;
    if (format == AdFormat::Banner) return _view && _view->IsReady();
    // With an interval of 60, an interstitial is refused 45 seconds after the last one ended and
    // allowed from 60 on. Rewarded adverts ignore the interval.
    const bool isTooSoon =
        intervalBegan && Time::UnscaledNow() - *intervalBegan < static_cast<float>(Mediation::InterstitialInterval());
    return format == AdFormat::Rewarded || !isTooSoon;
}

void MediationManager::Show(AdFormat format) {
    // A format that is not ready and a missing template end alike, in showFailed.
    const auto card = IsReady(format) ? ShowOnTop(kCardTemplate) : nullptr;
    if (!card) return AnswerLater({this, [this, format] { Events(format).showFailed("Ad not ready"); }});
    card->GetComponent<AdvertCard>()->Begin(format == AdFormat::Rewarded,
                                            {this, [this, format](bool watched) { Finish(format, watched); }},
                                            {this, [this, format] { Events(format).clicked(); }});
    // The countdown waits at least a frame, so this is queued before Finish can queue `closed`,
    // and listeners hear `shown` first.
    AnswerLater({this, [this, format] {
                     Events(format).shown();
                     Events(format).impression(ImpressionOf(format));
                 }});
}

void MediationManager::Finish(AdFormat format, bool watchedToTheEnd) {
    AnswerLater({this, [this, format, watchedToTheEnd] {
                     // The interval runs from the end of an interstitial, whether or not it was
                     // watched through. A rewarded advert closed early gets `closed` without
                     // `completed`.
                     if (format == AdFormat::Interstitial) Mediation::RestartInterstitialInterval();
                     if (format == AdFormat::Rewarded && watchedToTheEnd) Events(format).completed();
                     Events(format).closed();
                     Load(format);
                 }});
}

Ref<AdView> MediationManager::GetAdView(AdSize size) {
    if (!_view) {
        _view = std::make_unique<AdView>(size);
        // The banner format may have been enabled before there was a view, when Load did nothing.
        if (IsEnabled(AdFormat::Banner)) _view->Load();
    }
    return _view.get();
}

void MediationManager::OpenDebugger() const {
    for (const AdFormat format : EnumValues<AdFormat>()) {
        Log::Info(
            fmt::format("{} {}: enabled {}, ready {}", _id, EnumName(format), IsEnabled(format), IsReady(format)));
    }
}

Mediation::Configuration Mediation::ReadConfiguration() {
    const LocalServices& local = LocalServices::Get();
    Configuration configuration;
    if (local.bannerAdverts) configuration.formats |= BitOf(AdFormat::Banner);
    if (local.interstitialAdverts) configuration.formats |= BitOf(AdFormat::Interstitial);
    if (local.rewardedAdverts) configuration.formats |= BitOf(AdFormat::Rewarded);
    configuration.audience = local.childrenAudience ? Audience::Children : Audience::Mixed;
    // Clamped again because the settings can be changed after they were read. The default settings
    // give formats 4 (Rewarded only) and the single id "local-0".
    for (int index = 0; index < std::clamp(local.advertManagers, 1, LocalServices::kMostAdvertManagers); ++index) {
        configuration.managerIds.push_back(fmt::format("local-{}", index));
    }
    return configuration;
}

Ref<MediationManager> Mediation::Build(const std::string& id, int formats, InitListener listener) {
    // First, so that listeners can subscribe before the first adverts have loaded.
    TellOfInitialization(std::move(listener));
    MediationManager& manager = *managers.emplace_back(std::make_unique<MediationManager>(id));
    // A new manager starts with no format enabled, so only those in `formats` change state and
    // queue a load.
    for (const AdFormat format : EnumValues<AdFormat>()) manager.SetEnabled(format, (formats & BitOf(format)) != 0);
    return &manager;
}

Ref<MediationManager> Mediation::Find(const std::string& id) {
    // If two managers were built with one id, the earlier is found.
    for (const auto& manager : managers) {
        if (manager->Id() == id) return manager.get();
    }
    return nullptr;
}

void Mediation::TellOfInitialization(InitListener listener) {
    AnswerLater([listener] { listener(std::nullopt); });
}

void Mediation::ValidateIntegration() {
    for (const char* name : {kCardTemplate, kBannerTemplate}) {
        Log::Info(fmt::format("{}: {}", name, Resources::Exists(name) ? "found" : "missing"));
    }
}

int Mediation::InterstitialInterval() {
    return LocalServices::Get().interstitialInterval;
}

void Mediation::SetInterstitialInterval(int seconds) {
    LocalServices::Get().interstitialInterval = seconds;
}

void Mediation::RestartInterstitialInterval() {
    intervalBegan = Time::UnscaledNow();
}

}  // namespace platform

ENGINE_COMPONENT(platform::AdvertCard);
