/*
 * Launches the store's review sheet behind a waiting panel and reports back once it is over. The
 * listener's answers are queued for the next frame, and a failure opens the store page before
 * taking the same closing path as a success.
 */
#include "services/store/in_app_review.h"

#include "core/runtime/debug.h"
#include "core/runtime/next_frame_call.h"
#include "core/store/const_settings.h"
#include "core/ui/warning_panel.h"
#include "engine/scene/application.h"
#include "platform/store.h"

namespace {

/// One review under way. The store may answer on any thread.
class InAppReviewAndroid : public platform::AppReviewListener {
public:
    explicit InAppReviewAndroid(engine::Callback callback)
        : callback(std::move(callback)), progressPanel(WEQ::WarningPanel::ShowPleaseWait(true, true)) {}

    void onFailed() override {
        NextFrameCall::Add(&InAppReview::OpenBrowser);
        onComplete();
    }
    void onComplete() override {
        // The queued call holds its own copy of the panel reference, so it does not need this
        // listener to exist a frame later.
        NextFrameCall::Add([panel = progressPanel] {
            if (panel) panel->HideMessage();
        });
        if (callback != nullptr) NextFrameCall::Add(callback);
    }

private:
    engine::Callback callback;
    engine::Ref<WEQ::WarningPanel> progressPanel;
};

void OfferStorePageToWarnings() {
    WEQ::WarningPanel::openStorePage = &InAppReview::OpenBrowser;
}

}  // namespace

ENGINE_ON_LOAD(BeforeFirstScene, OfferStorePageToWarnings);

void InAppReview::Launch(engine::Callback callback) {
    const auto review = std::make_shared<InAppReviewAndroid>(std::move(callback));
    try {
        platform::AppReviewBridge::launch(review);
    } catch (const std::exception& failure) {
        WEQDebugExtensions::Exception(WEQDebug::SceneLoader, "Launch In-App review failed", failure);
        // An exception at launch is treated as the store's own failure, so the panel is still
        // hidden and the callback still queued.
        review->onFailed();
    }
}

void InAppReview::OpenBrowser() {
    const std::string link = ConstSettings::GetApplicationMarketURL();
    if (link.size() > 1) platform::Links::Open(link);
}
