/*
 * Fills one of two bundle providers, chosen by the configured mode. The authored catalogue gets
 * its services before its bundles are handed over; the remote list is read from JSON text and
 * checked first. A list that fails a check is thrown as an exception and ends as one log line.
 */
#include "gamecore/module/levels_parser.h"

#include <exception>
#include <stdexcept>

#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace gamecore {

void LevelsParser::ParseLevels() {
    try {
        if (m_config.Mode() == GameCoreMode::Base) {
            if (auto* levels = m_config.LevelsConfig()) {
                levels->Construct(m_bundles, m_preferences);
                m_bundles.Init(levels->Bundles);
            } else platform::Log::Error("The game-core config has no level catalogue");
            return;
        }
        auto* remote = m_config.LevelsRemoteConfig();
        if (!remote) return;
        const std::string text = remote->LevelsList();
        if (text.empty()) return;
        // Text that does not parse becomes a null document, which the array check below reports
        // like any other wrong shape.
        const nlohmann::json document = platform::json::ParseText(text).value_or(nlohmann::json());
        std::vector<RemoteLevelsBundle> bundles;
        if (!document.is_array() || !platform::json::FromJson(document, bundles).Ok())
            throw std::runtime_error("Error on parse levels bundles");
        bool hasDefault = false;
        for (const auto& bundle : bundles) hasDefault = hasDefault || bundle.BundleId == DefaultBundleId;
        // Thrown before Init, so a list without the default id does not reach the provider.
        if (!hasDefault) throw std::runtime_error(std::string("Bundles do not contain id \"") + DefaultBundleId + "\"");
        m_remoteBundles.Init(bundles);
    } catch (const std::exception& error) {
        platform::Log::Error(platform::Str("Level bundles cannot be loaded: ", error.what()));
    }
}

}  // namespace gamecore
