/*
 * Tests how a list of network interfaces becomes one reachability value and how an override
 * replaces that value for a scope. The first test passes in made-up interfaces, so it does not
 * depend on the machine it runs on.
 */
#include "platform/net/reachability.h"

#include <gtest/gtest.h>

namespace platform::net {
namespace {

TEST(Reachability, ClassifiesInterfaces) {
    using R = NetworkReachability;
    // After the name come three flags: up, loopback and has an address.
    const NetworkInterfaceInfo lo{"lo", true, true, true};
    const NetworkInterfaceInfo ethDown{"eth0", false, false, true};
    const NetworkInterfaceInfo ethNoAddress{"eth0", true, false, false};
    const NetworkInterfaceInfo eth{"eth0", true, false, true};
    const NetworkInterfaceInfo modem{"wwan0", true, false, true};
    struct Case {
        std::vector<NetworkInterfaceInfo> Interfaces;
        R Expected;
    };
    // An interface counts only if it is up, has an address and is not loopback. The modem differs
    // from eth only by name, so the name marks it as carrier data. With both present the local
    // network wins, even when listed second.
    const Case cases[] = {
        {{}, R::NotReachable},
        {{lo}, R::NotReachable},
        {{lo, ethDown, ethNoAddress}, R::NotReachable},
        {{lo, eth}, R::ReachableViaLocalAreaNetwork},
        {{lo, modem}, R::ReachableViaCarrierDataNetwork},
        {{modem, eth}, R::ReachableViaLocalAreaNetwork},
    };
    for (const Case& c : cases) EXPECT_EQ(Reachability::FromInterfaces(c.Interfaces), c.Expected);
}

TEST(Reachability, OverrideWinsAndScopesNest) {
    ASSERT_FALSE(Reachability::Override());
    {
        ScopedReachabilityOverride offline(NetworkReachability::NotReachable);
        EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
        {
            ScopedReachabilityOverride mobile(NetworkReachability::ReachableViaCarrierDataNetwork);
            EXPECT_EQ(Reachability::Current(), NetworkReachability::ReachableViaCarrierDataNetwork);
        }
        // The inner scope puts back the override it found, rather than clearing it.
        EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
    }
    EXPECT_FALSE(Reachability::Override());
    // The host always has a loopback interface, which never counts.
    bool sawLoopback = false;
    for (const auto& i : Reachability::HostInterfaces()) sawLoopback = sawLoopback || i.Loopback;
    EXPECT_TRUE(sawLoopback);
}

}  // namespace
}  // namespace platform::net
