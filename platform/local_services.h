#pragma once

// A phone would supply adverts, analytics and a store. Here each has a local back end, and all of them are set by the
// optional file "services.json" in the data folder. The defaults send nothing anywhere.

#include <map>
#include <string>

#include "engine/base/event.h"

namespace engine {
class Fields;
}

namespace platform {

struct LocalServices {
    static constexpr int kMostAdvertManagers = 4;

    /// Read on first use. A file that makes no sense or is over 1 MB is logged and counts as absent; a number beyond
    /// what a phone would give is moved into its range, and a value that cannot be read is left out alone, each with a
    /// log line.
    static LocalServices& Get();
    void Describe(engine::Fields& fields);

    bool rewardedAdverts = true;
    bool interstitialAdverts = false;
    bool bannerAdverts = false;
    float advertSeconds = 5.f;
    int interstitialInterval = 60;
    int advertManagers = 1;
    bool childrenAudience = true;

    /// The name of a file in the data folder, or an https address.
    std::string remoteConfig = "remote.json";

    /// Empty makes the referrer question fail.
    std::string referrer = "organic";
    std::map<std::string, std::string> attribution{{"ad_network", "organic"}};
    bool reviewFails = false;
    /// The size of an update to pretend to download before going on; 0 for none.
    int updateBytes = 0;

    std::string androidStore;
    std::string iosStore;
    std::string iosLookup;

    // Secrets: never logged.
    std::string analyticsKey;
    std::string attributionKey;
    /// Empty keeps the developer menu shut.
    std::string accessCode;
};

/// Answers in the next frame, as an outside service would: callers subscribe after they have asked.
void AnswerLater(engine::Callback answer);

/// Logs an error the first time it comes up in a session. Services ask again and again, and one line is enough.
void ErrorOnce(const std::string& line);
/// Whether a file of the data folder holds more than `largest` bytes, which is logged once: such a file is not to be
/// read.
bool IsTooLarge(const std::string& name, std::size_t largest);

}  // namespace platform
