#include "platform/audio/null_audio_backend.h"

#include <algorithm>

namespace platform::audio {

NullAudioBackend::NullAudioBackend(rx::FrameScheduler* scheduler) : m_scheduler(scheduler) {
    if (!m_scheduler) return;
    m_schedulerLife = m_scheduler->Lifetime();
    m_lastNow = m_scheduler->ScaledNow();
    m_task = m_scheduler->ScheduleFrames(1, [this] {
        const double now = m_scheduler->ScaledNow();
        Advance(now - m_lastNow);
        m_lastNow = now;
    }, 1);
}

NullAudioBackend::~NullAudioBackend() {
    if (m_scheduler && !m_schedulerLife.expired()) m_scheduler->Cancel(m_task);
}

AudioSource& NullAudioBackend::CreateSource(const std::string& name) {
    m_sources.push_back(std::make_unique<AudioSource>(name));
    return *m_sources.back();
}

void NullAudioBackend::DestroySource(AudioSource& source) {
    std::erase_if(m_sources, [&](const auto& s) { return s.get() == &source; });
}

void NullAudioBackend::Advance(double deltaSeconds) {
    for (auto& source : m_sources) source->Advance(deltaSeconds);
}

}  // namespace platform::audio
