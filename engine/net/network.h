#pragma once

#include <optional>

namespace engine {

enum class NetworkReachability { NotReachable = 0, CarrierData = 1, LocalNetwork = 2 };

/// Whether the machine has a connection, going by its network interfaces. It sends nothing to find out.
class Network {
public:
    static NetworkReachability Reachability();
    static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }

    /// Answers in place of the machine, so that a test or a scripted run does not depend on where it runs.
    static inline std::optional<NetworkReachability> simulated;
};

}  // namespace engine
