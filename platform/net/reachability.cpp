/*
 * Works out the kind of network connection: a process-wide override wins, otherwise the interfaces
 * are read from the system, merged by name and judged by flags, address and name. The judging step
 * takes a plain list, so it can be fed made-up interfaces.
 */
#include "platform/net/reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <map>

namespace platform::net {

namespace {

// -1: no override, else the NetworkReachability value.
std::atomic<int> g_override{-1};

// rfind with position 0 matches only at the start: "wwan0" counts, "xwwan0" does not.
bool IsCarrierName(const std::string& name) {
    for (const char* prefix : {"wwan", "wwp", "rmnet", "ppp"}) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

}  // namespace

NetworkReachability Reachability::Current() {
    if (const auto value = Override()) return *value;
    const auto interfaces = HostInterfaces();
    return FromInterfaces(interfaces);
}

// One ordinary interface settles the answer, while a modem is only remembered, since a later entry
// may outrank it. With rmnet0 and eth0 both usable, the result is the local area network in either
// order.
NetworkReachability Reachability::FromInterfaces(std::span<const NetworkInterfaceInfo> interfaces) {
    bool carrier = false;
    for (const NetworkInterfaceInfo& i : interfaces) {
        if (!i.Up || i.Loopback || !i.HasAddress) continue;
        if (!IsCarrierName(i.Name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

std::vector<NetworkInterfaceInfo> Reachability::HostInterfaces() {
    ifaddrs* list = nullptr;
    // An empty list makes Current report NotReachable.
    if (getifaddrs(&list) != 0) return {};
    // getifaddrs lists an interface once per address; merge by name.
    std::map<std::string, NetworkInterfaceInfo> byName;
    for (const ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        NetworkInterfaceInfo& info = byName[a->ifa_name];
        info.Name = a->ifa_name;
        info.Up = info.Up || ((a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING));
        info.Loopback = info.Loopback || (a->ifa_flags & IFF_LOOPBACK);
        // ifa_addr may be null; -1 then matches neither address family.
        const int family = a->ifa_addr ? a->ifa_addr->sa_family : -1;
        info.HasAddress = info.HasAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    std::vector<NetworkInterfaceInfo> out;
    for (auto& [name, info] : byName) out.push_back(std::move(info));
    return out;
}

// Enum values start at 0, which leaves -1 free to mean no override.
void Reachability::SetOverride(std::optional<NetworkReachability> value) {
    g_override.store(value ? static_cast<int>(*value) : -1);
}

std::optional<NetworkReachability> Reachability::Override() {
    const int value = g_override.load();
    if (value < 0) return std::nullopt;
    return static_cast<NetworkReachability>(value);
}

}  // namespace platform::net
