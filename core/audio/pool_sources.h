#pragma once
// The pool of audio sources every play takes from. Sources are made by the backend on
// demand; taking enables one, returning stops, clears and disables it. Returns beyond
// the pool's maximum destroy the source.

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/audio/i_audio_backend.h"

namespace core {

class PoolSources {
public:
    static constexpr const char* PooledItemName = "Pooled Audio Source ";

    explicit PoolSources(platform::audio::IAudioBackend& backend, int defaultPoolSize = 10, int maxPoolSize = 32)
        : m_backend(backend), m_defaultPoolSize(defaultPoolSize), m_maxPoolSize(maxPoolSize) {}
    ~PoolSources();
    PoolSources(const PoolSources&) = delete;
    PoolSources& operator=(const PoolSources&) = delete;

    platform::audio::AudioSource& Get();
    void Release(platform::audio::AudioSource& source);

    size_t CountInactive() const { return m_free.size(); }
    size_t CountAll() const { return m_all.size(); }

private:
    platform::audio::AudioSource& CreatePooledItem();

    platform::audio::IAudioBackend& m_backend;
    int m_defaultPoolSize;
    int m_maxPoolSize;
    bool m_filled = false;
    std::vector<platform::audio::AudioSource*> m_free;
    std::vector<platform::audio::AudioSource*> m_all;
};

}  // namespace core
