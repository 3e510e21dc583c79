/*
 * Judges the connection from the system's list of network interfaces and keeps the answer for a
 * second. A `simulated` value bypasses both the list and the kept answer.
 */
#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <chrono>
#include <string_view>

namespace engine {
namespace {

/// Waiting code asks every frame, and asking the system is slow.
constexpr auto kAnswerLasts = std::chrono::seconds(1);

NetworkReachability LookAtInterfaces() {
    auto best = NetworkReachability::NotReachable;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return best;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface may be listed without an address, with `ifa_addr` null, so that is tested
        // before the family.
        const bool hasAddress =
            link->ifa_addr && (link->ifa_addr->sa_family == AF_INET || link->ifa_addr->sa_family == AF_INET6);
        if (!hasAddress || !(link->ifa_flags & IFF_RUNNING) || (link->ifa_flags & IFF_LOOPBACK)) continue;
        const std::string_view name = link->ifa_name;
        // wwan0 and rmnet0 count as mobile, wlan0 and eth0 as local.
        const bool mobile = name.starts_with("ww") || name.starts_with("rmnet");
        // Relies on the order of the enum's values: with both kinds of link up, `LocalNetwork`
        // wins.
        best = std::max(best, mobile ? NetworkReachability::CarrierData : NetworkReachability::LocalNetwork);
    }
    // `name` points into this list, so it is freed only after the loop.
    freeifaddrs(first);
    return best;
}

}  // namespace

NetworkReachability Network::Reachability() {
    if (simulated) return *simulated;
    static std::chrono::steady_clock::time_point expires;
    static auto answer = NetworkReachability::NotReachable;
    if (const auto now = std::chrono::steady_clock::now(); now >= expires) {
        expires = now + kAnswerLasts;
        answer = LookAtInterfaces();
    }
    return answer;
}

}  // namespace engine
