// Remote-config values mapped onto the config fields: the "key=value" lines the remote
// service hands over (one per line, the value taken as it is, so any bytes reach the
// parsers), applied to every remote config alive, as the remote step does, then written
// back as the debug view and the config dump do.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ads/abstract_ad_config.h"
#include "core/remote/remote_config.h"
#include "fuzz_project.h"
#include "fuzz_support.h"
#include "game/configs/common_game_config.h"
#include "gamecore/levels/levels_config.h"
#include "gamecore/levels/remote_levels.h"
#include "gamecore/config/game_core_config.h"

namespace {

std::vector<std::pair<std::string, std::string>> Values(std::string_view text) {
    std::vector<std::pair<std::string, std::string>> values;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const size_t mark = line.find('=');
        if (mark != std::string_view::npos)
            values.emplace_back(std::string(line.substr(0, mark)), std::string(line.substr(mark + 1)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return values;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::RegisterLayerTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::CommonGameConfig common;
    gamecore::GameCoreConfig gameCore;
    gamecore::GameCoreAnalyticsConfig analytics;
    gamecore::LevelsConfig levels;
    gamecore::LevelsRemoteConfig remoteLevels;
    core::AbstractAdConfig ads;
    core::AdCooldownConfig inter("inter", core::AdType::Inter, 30.0f);
    core::AdCooldownConfig rewarded("rewarded", core::AdType::Reward, 0.0f);

    (void)core::RemoteConfigExtensions::MapOntoLoaded(Values(fuzz::Text(data, size)));

    for (core::RemoteConfig* config : std::vector<core::RemoteConfig*>{
             &common, &gameCore, &analytics, &levels, &remoteLevels, &ads, &inter, &rewarded}) {
        (void)config->GetConfigJson();
        // Every field takes back its own written value (an enum is written as its number
        // but read by member name only).
        const core::RemoteFields fields = core::RemoteConfigExtensions::MarkedFields(*config);
        for (const core::RemoteField& field : fields.All())
            if (field.Kind() != core::RemoteFieldKind::Enum && !field.TrySet(field.CurrentValue().dump()))
                fuzz::Fail("a config does not take back its own value of " + field.Name());
    }
    (void)common.GetColoringPictureId(0);
    (void)remoteLevels.LevelsList();
    return 0;
}
