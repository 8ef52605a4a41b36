// The sound database read at start-up; apart from game_app.cpp, which then needs no JSON reader.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "core/audio/audio_installer.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace app {

// A missing resource gives null without a log line, while text that does not parse gives null with
// an error. Callers have to accept null in both cases.
std::shared_ptr<core::AudioDatabase> GameApp::ReadSounds() {
    if (!m_resources->Exists(core::AudioInstaller::DatabaseResource)) return nullptr;
    auto text = m_resources->Load(core::AudioInstaller::DatabaseResource);
    std::string why;
    const std::optional<nlohmann::json> document = platform::json::ParseText(text.value_or(""), &why);
    if (!document) {
        platform::Log::Error(platform::Str("The sound database '", core::AudioInstaller::DatabaseResource,
                                           "' is not valid JSON: ", why));
        return nullptr;
    }
    auto sounds = core::AudioDatabase::FromJson(*document, core::AudioInstaller::DatabaseResource);
    // Uses m_assets, so the asset catalogue must be loaded first. Start does that before it calls
    // this method.
    sounds->SilenceUnplayableClips(*m_assets);
    return sounds;
}

}  // namespace app
