// The adverts' share of the developers' menu.

#include <array>

#include "core/developer/hidden_menu_extension.h"
#include "core/runtime/coroutine_handler.h"
#include "core/ui/canvas_constructor.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/ads/ads_manager.h"

using namespace engine;
using platform::AdPosition;
using platform::Mediation;
using Format = platform::AdFormat;
using Ui = CanvasConstructor;

namespace {

constexpr float kRowHeight = 75.f;
constexpr float kLabelHeight = 32.f;
constexpr float kNetworkFieldHeight = 42.f;
/// The positions of the bottom row come this many after those of the top row.
constexpr int kPositionsInARow = 3;

bool IsBannerDown() {
    // Relies on the order of the positions: 0 to 2 are the top row and 3 to 5 the bottom one, so 4
    // counts as down and 1 does not.
    return static_cast<int>(AdsManager::GetAdPos()) >= kPositionsInARow;
}

/// A section for each format that tells what its advert is doing, and buttons to try them out.
class HiddenMenuAdsExtension : public Object {
public:
    static void AddAdsInfo(std::string& text) {
        // Ends with a line break, so that the next extension's text starts on its own line.
        text += fmt::format(
            "{}: <b>{}</b>|Audience:<b>{}</b>|Inter delay:<b>{}</b>|Banner refresh:<b>{}</b>|Consent:<b>{}</b>\n",
            Mediation::kName, Mediation::kVersion, EnumName(Mediation::ReadConfiguration().audience),
            Mediation::InterstitialInterval(), Mediation::settings.bannerRefreshInterval,
            EnumName(Mediation::settings.consent));
    }

    static void AddDebugModeToggle(Ref<SceneObject> row) {
        Ui::AddToggle(row, "Debug Ads", Mediation::settings.debugMode, [](bool on) {
            WEQDebugExtensions::SetEnabled(WEQDebug::ADS, on);
            Mediation::settings.debugMode = on;
        });
    }

    static float OnCreateMenu(Ref<SceneObject> content, float height) {
        // The instance is stored before Build runs, because OnClosedMenu reaches the page only
        // through it. A page left from before is replaced.
        instance = std::make_unique<HiddenMenuAdsExtension>();
        return instance->Build(content, height);
    }

    // The page owns its handlers, so they end with it.
    static void OnClosedMenu() {
        // Closing is announced even if no page was built, and then there is no interval to put
        // back.
        if (!instance) return;
        // Build set the interval to 0 for the visit. The saved value lives in the instance, so it
        // has to be read before the next line drops it.
        Mediation::SetInterstitialInterval(instance->interstiitalInterval);
        instance = nullptr;
        AdsManager::ResetLastInterstitialTime();
        // Runs a second later and needs nothing of the page, which is gone by then.
        DelayedCallHandler::DelayedCallScaled(&AdsManager::RefreshSmallBannerForCurrentScene, 1.f);
    }

private:
    // What one format shows of itself. It is the target of the advert events that RouteEvents
    // connects, and each handler just rewrites a label, so the latest event wins.
    struct AdFormat : Object {
        void OnLoaded() { adReadyInfo->SetText("Ready"); }
        void OnLoadFailed(const platform::AdError& error) { adReadyInfo->SetText("Failed: " + error.message); }
        void OnShowFailed(const std::string& error) { adStatus->SetText("Show failed: " + error); }
        void OnClicked() { adStatus->SetText("Clicked"); }
        void OnShown() {
            // Forgets the reward of the advert before, which would otherwise make OnClosed report
            // one for this advert too.
            completeCalled = false;
            adStatus->SetText("Visible");
        }
        void OnCompleted() {
            completeCalled = true;
            adStatus->SetText("Completed");
        }
        void OnClosed() {
            // Only a rewarded advert can fail here. The result depends on OnCompleted having come
            // since the last OnShown; if it comes after the closing, it replaces "Reward failed"
            // with "Completed".
            adStatus->SetText(type != Format::Rewarded ? "Completed"
                              : completeCalled         ? "Reward received"
                                                       : "Reward failed");
        }
        void OnImpression(const platform::AdImpression& impression) {
            // An impression counts as being shown, so the banner's status turns to "Visible" with
            // each one.
            OnShown();
            UpdateLastNetwork(AdsManager::DescribeImpression(impression));
        }
        void UpdateLastNetwork(const std::string& text) {
            lastAdNetwork->SetText("Last " + EnumName(type) + (text.empty() ? " information not found" : ": " + text));
        }

        Format type{};
        bool completeCalled = false;
        Ref<Text> adReadyInfo;
        Ref<Text> adStatus;
        Ref<InputField> lastAdNetwork;
    };

    // The format's own number is the index, so the three formats must be numbered 0 to 2; at()
    // throws for a number beyond the array.
    AdFormat& Section(Format format) { return adFormats.at(static_cast<std::size_t>(format)); }
    void UpdateLastInfo(Format format) { Section(format).UpdateLastNetwork(AdsManager::GetInfoLastActiveAd(format)); }

    Ref<SceneObject> AddRow() {
        // The row is placed at the old height and _height moves on past it: with 132 the row
        // starts at 132 and the next thing at 207.
        return Ui::AddHorizontal(contentRect, kRowHeight, std::exchange(_height, _height + kRowHeight));
    }

    float Build(Ref<SceneObject> content, float top) {
        adManager = AdsManager::current;
        contentRect = content;
        MakeRoomForBanner();
        Ui::AddText("- - - ADS - - -", contentRect, kLabelHeight, top);
        // From here _height is the running bottom of the page. The heading takes 32, each of the
        // three formats 75 + 42, and the banner's position row and the debugger row 75 each: 533
        // in all, so a top of 200 returns 733.
        _height = top + kLabelHeight;
        for (const Format format : {Format::Interstitial, Format::Rewarded, Format::Banner}) AddSection(format);
        AddDebuggerRow();

        // Saved before it is set to 0, which lets interstitials be tried without a wait.
        // OnClosedMenu puts it back.
        interstiitalInterval = Mediation::InterstitialInterval();
        Mediation::SetInterstitialInterval(0);
        // Comes after the sections are built, since the handlers write to labels that AddSection
        // creates.
        RouteEvents();
        return _height;
    }

    void MakeRoomForBanner() const {
        constexpr float kBannerShare = 0.17f;
        // Leaves 0.17 of the height free on the banner's side: with the banner down the view spans
        // 0.17 to 1, with the banner on top 0 to 0.83. It is applied to the content's parent, so
        // that the whole scrolled view shrinks and not the page inside it.
        const float bottom = IsBannerDown() ? kBannerShare : 0.f;
        Ui::Place::Between({0.f, bottom}, {1.f, bottom + 1.f - kBannerShare}).ApplyTo(contentRect->Parent());
    }

    void AddSection(Format format) {
        AdFormat& section = Section(format);
        section.type = format;
        const auto row = AddRow();
        if (format == Format::Banner) {
            Ui::AddToggle(row, "Banner", AdsManager::GetBannerVisible(), [](bool on) {
                // Acts only on a real change, so a toggle that already agrees with the banner
                // neither shows nor hides it again.
                if (on != AdsManager::GetBannerVisible())
                    on ? AdsManager::ShowSmallBanner() : AdsManager::HideSmallBanner();
            });
            AddBannerPositionRow();
        } else {
            Ui::AddButton(row, EnumName(format),
                          {this, format == Format::Rewarded ? &HiddenMenuAdsExtension::TryRewarded
                                                            : &HiddenMenuAdsExtension::TryInterstitial});
        }
        // Walks over the addresses of the two fields, so that the created labels end up in the
        // section itself.
        for (Ref<Text>* label : {&section.adReadyInfo, &section.adStatus}) {
            *label = Ui::AddText(row, {});
            (*label)->SetColor(Color::White());
        }

        section.lastAdNetwork = Ui::AddInputField(contentRect);
        section.lastAdNetwork->readOnly = true;
        section.lastAdNetwork->GetComponent<Image>()->SetColor(Ui::kControlColor);
        Ui::Place::Line(kLabelHeight, _height).ApplyTo(section.lastAdNetwork->Owner());
        // The field is 32 high but takes 42, which leaves a gap of 10 before the next row.
        _height += kNetworkFieldHeight;

        // An advert that loaded before the menu opened sends no new event, so its state is asked
        // for once. Without a manager the label stays empty.
        if (adManager && adManager->IsReady(format)) section.OnLoaded();
        UpdateLastInfo(format);
    }

    void AddBannerPositionRow() {
        const auto row = AddRow();
        bannerDownToggle = Ui::AddToggle(
            row, "Ad Bot|Top", IsBannerDown(),
            {this, [this](bool toBottom) {
                 if (toBottom == IsBannerDown()) return;
                 // The remainder keeps the column and drops the row: 4 becomes 1. MoveBanner then
                 // adds 3 if the toggle is on, so moving up gives 1, and moving down again gives
                 // 4.
                 MoveBanner(static_cast<AdPosition>(static_cast<int>(AdsManager::GetAdPos()) % kPositionsInARow));
             }});
        // These three name places in the top row only; the toggle beside them decides whether the
        // lower row is meant.
        Ui::AddButton(row, "Ad Left", {this, [this] { MoveBanner(AdPosition::TopLeft); }});
        Ui::AddButton(row, "Ad Center", {this, [this] { MoveBanner(AdPosition::TopCenter); }});
        Ui::AddButton(row, "Ad Right", {this, [this] { MoveBanner(AdPosition::TopRight); }});
    }

    /// To this place in the top row, or to the one below it.
    void MoveBanner(AdPosition inTopRow) const {
        AdsManager::SetBannerPosition(
            static_cast<AdPosition>(static_cast<int>(inTopRow) + (bannerDownToggle->IsOn() ? kPositionsInARow : 0)));
        // The banner may have changed sides, so the free strip has to follow it.
        MakeRoomForBanner();
    }

    void AddDebuggerRow() {
        const auto row = AddRow();
        int index = 0;
        for (const std::string& id : Mediation::ReadConfiguration().managerIds) {
            // The id is captured by value because the button outlives the loop. The manager is
            // looked up at the tap, and if none has that id, nothing happens.
            Ui::AddButton(row, fmt::format("Open Debugger {}", index++), [id] {
                if (const auto manager = Mediation::Find(id)) manager->OpenDebugger();
            });
        }
        Ui::AddButton(row, "ValidateAd", &Mediation::ValidateIntegration);
    }

    void RouteEvents() {
        // These pointers stay good as long as the page does, because the sections lie in an array
        // inside it that is never resized.
        AdFormat* banner = &Section(Format::Banner);
        AdFormat* interstitial = &Section(Format::Interstitial);
        AdFormat* rewarded = &Section(Format::Rewarded);
        AdsManager::OnBannerShown += {banner, &AdFormat::OnShown};
        AdsManager::OnBannerHidden += {banner, &AdFormat::OnClosed};
        AdsManager::OnInterstitialShown += {interstitial, &AdFormat::OnShown};
        AdsManager::OnInterstitialClosed += {interstitial, &AdFormat::OnClosed};
        AdsManager::OnRewardedShown += {rewarded, &AdFormat::OnShown};
        AdsManager::OnRewardedComplete += {rewarded, &AdFormat::OnCompleted};
        AdsManager::OnRewardedClosed += {rewarded, &AdFormat::OnClosed};
        // Without a manager only the events of AdsManager above are connected, and the labels show
        // nothing of loading or failing.
        if (!adManager) return;

        AdsManager::bannerView->events.impression += {banner, &AdFormat::OnImpression};
        for (AdFormat& section : adFormats) {
            platform::AdEvents& events =
                &section == banner ? AdsManager::bannerView->events : adManager->Events(section.type);
            events.loaded += {&section, &AdFormat::OnLoaded};
            events.loadFailed += {&section, &AdFormat::OnLoadFailed};
            events.showFailed += {&section, &AdFormat::OnShowFailed};
            events.clicked += {&section, &AdFormat::OnClicked};
        }
    }

    void TryInterstitial() {
        contentRect->Root()->SetActive(false);
        // Added before the advert is shown, so that its closing cannot be missed.
        // OnInterstitialTried takes itself off again, which keeps it to one call for each try.
        AdsManager::OnInterstitialClosed += {this, &HiddenMenuAdsExtension::OnInterstitialTried};
        AdsManager::ShowInterstitial();
    }

    void OnInterstitialTried() {
        contentRect->Root()->SetActive(true);
        AdsManager::OnInterstitialClosed -= {this, &HiddenMenuAdsExtension::OnInterstitialTried};
        UpdateLastInfo(Format::Interstitial);
    }

    void TryRewarded() {
        contentRect->Root()->SetActive(false);
        // Both outcomes lead to the same method, so the hidden menu comes back whether or not the
        // reward was given.
        AdsManager::ShowRewardedAd({this, [this] { OnRewardedTried("Success"); }},
                                   {this, [this] { OnRewardedTried("Fail"); }});
    }

    void OnRewardedTried(const std::string& outcome) {
        contentRect->Root()->SetActive(true);
        // The outcome is put first, so the text is never empty here and UpdateLastNetwork does not
        // fall back to "information not found".
        Section(Format::Rewarded).UpdateLastNetwork(outcome + " " + AdsManager::GetInfoLastActiveAd(Format::Rewarded));
    }

    static inline std::unique_ptr<HiddenMenuAdsExtension> instance;
    Ref<SceneObject> contentRect;
    Ref<platform::MediationManager> adManager;
    Ref<Toggle> bannerDownToggle;
    std::array<AdFormat, 3> adFormats;
    int interstiitalInterval = 0;
    float _height = 0.f;
};

}  // namespace

HIDDEN_MENU_EXTENSION(BuildInfo, 100, HiddenMenuAdsExtension::AddAdsInfo);
HIDDEN_MENU_EXTENSION(Utility, 0, HiddenMenuAdsExtension::AddDebugModeToggle);
// Extensions of a type run from the highest priority down, so -100 puts this block below those of
// higher priority.
HIDDEN_MENU_EXTENSION(GUIBlock, -100, HiddenMenuAdsExtension::OnCreateMenu);
HIDDEN_MENU_EXTENSION(OnClosed, 0, HiddenMenuAdsExtension::OnClosedMenu);
