/*
 * Loads the settings of the local back ends once and holds service answers back until a later
 * input step. The file passes a size check, JSON parsing, the clamping of numbers and the dropping
 * of unreadable values before it is decoded into LocalServices, whose member defaults stand for
 * whatever is absent. AnswerLater fills one queue for all services, and DeliverAnswers empties it
 * in the order of asking.
 */
#include "platform/local_services.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/fields.h"
#include "engine/scene/application.h"
#include "engine/storage/files.h"

namespace platform {
namespace {

constexpr const char* kFile = "services.json";
constexpr std::size_t kLargestFile = 1u << 20;

std::vector<engine::Callback> answers;

/// What a phone's services would ever hand over. Anything beyond is moved to the nearest end.
struct Range {
    const char* key;
    double lowest;
    double highest;
};
constexpr Range kRanges[] = {
    {"advertSeconds", 0., 60.},
    {"interstitialInterval", 0., 3600.},
    {"advertManagers", 1., LocalServices::kMostAdvertManagers},
    {"updateBytes", 0., 2'000'000'000.},
};

void DeliverAnswers() {
    // The queue is emptied before the first answer runs. An answer that calls AnswerLater thus
    // adds to a fresh list and waits for the next step, instead of growing the vector that is
    // being walked.
    for (const engine::Callback& answer : std::exchange(answers, {}))
        engine::Guarded(answer.GetOwner(), "a service's answer", answer);
}

// Works on the parsed nodes, so a number is in range before it meets its field's type: an
// updateBytes of 3,000,000,000 becomes 2,000,000,000, which fits an int. Values that are not
// numbers are left for DropUnreadable.
void ClampNumbers(engine::Node& settings) {
    for (const Range& range : kRanges) {
        engine::Node* value = settings.Find(range.key);
        if (!value || value->GetKind() != engine::Node::Kind::Number) continue;
        const double number = value->AsNumber();
        const double clamped = std::clamp(number, range.lowest, range.highest);
        if (clamped == number) continue;
        engine::Log::Warning(fmt::format("{}: {} {} is out of range, so it is {}", kFile, range.key, number, clamped));
        *value = std::floor(clamped) == clamped ? engine::Node::Integer(static_cast<std::int64_t>(clamped))
                                                : engine::Node::Number(clamped);
    }
}

/// Drops alone each value that cannot be read, such as a number where a yes or no is wanted, with a line that names its
/// key and never its value: the file holds keys.
void DropUnreadable(engine::Node& settings) {
    // Backwards, because erasing an entry then moves only those that have been checked already.
    for (std::size_t index = settings.Size(); index-- > 0;) {
        const std::string key = settings.Keys()[index];
        // A map of this one key is decoded into a throwaway object, so a failure can only be this
        // key's.
        engine::Node alone = engine::Node::Map();
        alone.Set(key, settings.Items()[index]);
        try {
            LocalServices read;
            engine::Codec<LocalServices>::Read(read, alone, {nullptr, {}, true});
        } catch (const engine::ContentError&) {
            engine::Log::Warning(fmt::format("{}: {} cannot be read, so it is left out", kFile, key.substr(0, 40)));
            settings.Erase(key);
        }
    }
}

LocalServices ReadSettings() {
    if (IsTooLarge(kFile, kLargestFile)) return {};
    const auto text = engine::Files::Read(engine::Folders::Data() / kFile);
    try {
        if (!text) return {};
        engine::Node settings = engine::Node::ParseJson(*text);
        if (settings.IsMap()) {
            ClampNumbers(settings);
            DropUnreadable(settings);
        }
        LocalServices read;
        engine::Codec<LocalServices>::Read(read, settings, {nullptr, {}, true});
        return read;
    } catch (const engine::ContentError&) {
        // The parser's own message may quote the file, and the file holds keys.
        engine::Log::Error(fmt::format("{} is not valid, so the defaults apply", kFile));
    }
    return {};
}

}  // namespace

ENGINE_FRAME_STEP(Input, DeliverAnswers);

// The reference is writable and lasts as long as the program. A change made through it, as by
// Mediation::SetInterstitialInterval, is seen by later readers but is not written to the file.
LocalServices& LocalServices::Get() {
    static LocalServices settings = ReadSettings();
    return settings;
}

// kRanges finds its numbers by these same keys, so a key renamed only here is no longer clamped.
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

bool IsTooLarge(const std::string& name, std::size_t largest) {
    std::error_code missing;
    const auto size = std::filesystem::file_size(engine::Folders::Data() / name, missing);
    // A file whose size cannot be had, such as an absent one, does not count as too large; the
    // reader deals with it. Exactly `largest` bytes still pass.
    if (missing || size <= largest) return false;
    ErrorOnce(fmt::format("{} is over {} KB, so it is not read", name, largest >> 10));
    return true;
}

void ErrorOnce(const std::string& line) {
    // The whole text is what is remembered, so lines that differ in a name or number are each
    // logged once.
    static std::set<std::string> told;
    if (told.insert(line).second) engine::Log::Error(line);
}

}  // namespace platform
