/*
 * Owns the voices on the heap, so references from CreateSource survive growth of the list, and
 * steps them from the clock's per-frame callback.
 */
#include "platform/audio/null_audio_backend.h"

#include <algorithm>

namespace platform::audio {

NullAudioBackend::NullAudioBackend(rx::FrameScheduler* scheduler)
    : m_clock(std::make_unique<AudioClock>(scheduler, [this](double delta) { Advance(delta); })) {}

NullAudioBackend::~NullAudioBackend() = default;

AudioSource& NullAudioBackend::CreateSource(const std::string& name) {
    m_sources.push_back(std::make_unique<AudioSource>(name));
    return *m_sources.back();
}

void NullAudioBackend::DestroySource(AudioSource& source) {
    // Matched by address, so a source not held here leaves the list unchanged.
    std::erase_if(m_sources, [&](const auto& s) { return s.get() == &source; });
}

void NullAudioBackend::Advance(double deltaSeconds) {
    for (auto& source : m_sources) source->Advance(deltaSeconds);
}

}  // namespace platform::audio
