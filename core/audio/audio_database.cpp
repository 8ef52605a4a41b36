#include "core/audio/audio_database.h"

#include "platform/log/log.h"

namespace core {

AudioConfig* AudioDatabase::GetSoundByName(const std::string& soundName) {
    for (auto& config : AudioClips)
        if (config.AudioClipName == soundName) return &config;
    return nullptr;
}

float AudioDatabase::GetClipLength(const std::string& soundName) {
    const AudioConfig* config = GetSoundByName(soundName);
    return config ? config->Length : 0.0f;
}

std::shared_ptr<AudioDatabase> AudioDatabase::FromJson(const nlohmann::json& document) {
    auto database = std::make_shared<AudioDatabase>();
    if (!document.is_object()) return database;
    auto it = document.find("audioClips");
    if (it == document.end() || !it->is_array()) return database;
    for (const auto& entry : *it) {
        if (!entry.is_object() || !entry.contains("audioClipName") || !entry["audioClipName"].is_string()) {
            platform::Log::Error("AudioDatabase: an entry needs a string \"audioClipName\"");
            continue;
        }
        AudioConfig config;
        config.AudioClipName = entry["audioClipName"].get<std::string>();
        if (auto clip = entry.find("audioClip"); clip != entry.end() && clip->is_string())
            config.AudioClip = AssetReference(clip->get<std::string>());
        if (auto v = entry.find("volume"); v != entry.end() && v->is_number()) config.Volume = v->get<float>();
        if (auto v = entry.find("loop"); v != entry.end() && v->is_boolean()) config.Loop = v->get<bool>();
        if (auto v = entry.find("length"); v != entry.end() && v->is_number()) config.Length = v->get<float>();
        database->AudioClips.push_back(std::move(config));
    }
    return database;
}

}  // namespace core
