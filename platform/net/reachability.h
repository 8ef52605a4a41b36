#pragma once
// How the host reaches the network, judged from its interfaces: any non-loopback
// interface that is up and has an address counts as a local area network, unless all
// such interfaces are mobile-data modems (wwan*, wwp*, rmnet*, ppp*), which count as
// the carrier network. Tests pin the answer with ScopedReachabilityOverride.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::net {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct NetworkInterfaceInfo {
    std::string Name;
    bool Up = false;  // up and running
    bool Loopback = false;
    bool HasAddress = false;  // an IPv4 or IPv6 address
};

class Reachability {
public:
    // The override when one is set, else the host's interfaces right now.
    static NetworkReachability Current();

    static NetworkReachability FromInterfaces(std::span<const NetworkInterfaceInfo> interfaces);
    static std::vector<NetworkInterfaceInfo> HostInterfaces();

    static void SetOverride(std::optional<NetworkReachability> value);
    static std::optional<NetworkReachability> Override();
};

// Sets the override for its lifetime and puts the previous one back afterwards.
class ScopedReachabilityOverride {
public:
    explicit ScopedReachabilityOverride(NetworkReachability value) : m_previous(Reachability::Override()) {
        Reachability::SetOverride(value);
    }
    ~ScopedReachabilityOverride() { Reachability::SetOverride(m_previous); }
    ScopedReachabilityOverride(const ScopedReachabilityOverride&) = delete;
    ScopedReachabilityOverride& operator=(const ScopedReachabilityOverride&) = delete;

private:
    std::optional<NetworkReachability> m_previous;
};

}  // namespace platform::net
