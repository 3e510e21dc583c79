#include "platform/local_services.h"

#include "engine/assets/fields.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"

namespace platform {
namespace {

std::vector<engine::Callback> answers;

void DeliverAnswers() {
    for (const engine::Callback& answer : std::exchange(answers, {}))
        engine::Guarded(answer.GetOwner(), "a service's answer", answer);
}

LocalServices ReadSettings() {
    const auto text = engine::Files::Read(engine::Folders::Data() / "services.json");
    try {
        if (text) return engine::FromJson<LocalServices>(*text);
    } catch (const engine::ContentError&) {
        // The parser's own message may quote the file, and the file holds keys.
        engine::Log::Error("services.json is not valid, so the defaults apply");
    }
    return {};
}

}  // namespace

ENGINE_FRAME_STEP(Input, DeliverAnswers);

LocalServices& LocalServices::Get() {
    static LocalServices settings = ReadSettings();
    return settings;
}

void LocalServices::Describe(engine::Fields& fields) {
    fields.Optional("rewardedAdverts", rewardedAdverts);
    fields.Optional("interstitialAdverts", interstitialAdverts);
    fields.Optional("bannerAdverts", bannerAdverts);
    fields.Optional("advertSeconds", advertSeconds);
    fields.Optional("interstitialInterval", interstitialInterval);
    fields.Optional("advertManagers", advertManagers);
    fields.Optional("childrenAudience", childrenAudience);
    fields.Optional("remoteConfig", remoteConfig);
    fields.Optional("referrer", referrer);
    fields.Optional("attribution", attribution);
    fields.Optional("reviewFails", reviewFails);
    fields.Optional("updateBytes", updateBytes);
    fields.Optional("androidStore", androidStore);
    fields.Optional("iosStore", iosStore);
    fields.Optional("iosLookup", iosLookup);
    fields.Optional("analyticsKey", analyticsKey);
    fields.Optional("attributionKey", attributionKey);
    fields.Optional("accessCode", accessCode);
}

void AnswerLater(engine::Callback answer) {
    answers.push_back(std::move(answer));
}

}  // namespace platform
