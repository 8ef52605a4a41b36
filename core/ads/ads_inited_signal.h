#pragma once

#include <string>
#include <utility>

namespace core {

// Fired once the ad network's start has been requested, with the network's name.
struct AdsInitedSignal {
    explicit AdsInitedSignal(std::string adName = {}) : AdName(std::move(adName)) {}
    std::string AdName;
};

}  // namespace core
