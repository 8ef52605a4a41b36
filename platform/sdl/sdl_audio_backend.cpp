#include "platform/sdl/sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "platform/log/log.h"

namespace platform::sdl {

namespace {

// `source` is closed by SDL; `what` names it in log lines (the file's path).
std::shared_ptr<audio::AudioClip> LoadWavFrom(SDL_RWops* source, const std::string& what, const std::string& name) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) {
        Log::Error(Str("The sound '", name, "' cannot be read from '", what, "': ", SDL_GetError()));
        return nullptr;
    }
    const int channels = std::clamp(int(spec.channels), 1, 2);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, Uint8(channels), spec.freq) < 0) {
        Log::Error(Str("The sound '", name, "' has a format that cannot be converted: ", SDL_GetError()));
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    std::vector<Uint8> work(size_t(length) * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = int(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error(Str("The sound '", name, "' cannot be converted: ", SDL_GetError()));
        return nullptr;
    }
    const size_t bytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(length);
    auto clip = std::make_shared<audio::AudioClip>();
    clip->Name = name;
    clip->Frequency = spec.freq;
    clip->Channels = channels;
    clip->Samples.resize(bytes / sizeof(float));
    std::memcpy(clip->Samples.data(), work.data(), clip->Samples.size() * sizeof(float));
    clip->Length = clip->LengthSeconds();
    return clip;
}

}  // namespace

std::shared_ptr<audio::AudioClip> LoadWav(const std::string& path, const std::string& name) {
    return LoadWavFrom(SDL_RWFromFile(path.c_str(), "rb"), path, name);
}

std::shared_ptr<audio::AudioClip> LoadWavBytes(std::span<const uint8_t> bytes, const std::string& name) {
    if (bytes.size() > size_t(INT_MAX)) {
        Log::Error(Str("The sound '", name, "' is too large to read"));
        return nullptr;
    }
    return LoadWavFrom(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), "memory", name);
}

SdlAudioBackend::SdlAudioBackend(rx::FrameScheduler* scheduler, MixFormat format) : m_format(format) {
    m_format.Channels = std::clamp(m_format.Channels, 1, 2);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{}, have{};
        want.freq = m_format.Rate;
        want.format = AUDIO_F32SYS;
        want.channels = Uint8(m_format.Channels);
        want.samples = 1024;
        m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (m_device) SDL_PauseAudioDevice(m_device, 0);
    }
    if (!m_device) Log::Warning(Str("No sound device (", SDL_GetError(), "): the game runs silent"));
    m_clock = std::make_unique<audio::AudioClock>(scheduler, [this](double delta) { Advance(delta); });
}

SdlAudioBackend::~SdlAudioBackend() {
    m_clock.reset();  // no frame may mix into a closing device
    if (m_device) SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

audio::AudioSource& SdlAudioBackend::CreateSource(const std::string& name) {
    m_sources.push_back(std::make_unique<audio::AudioSource>(name));
    return *m_sources.back();
}

void SdlAudioBackend::DestroySource(audio::AudioSource& source) {
    std::erase_if(m_sources, [&](const auto& s) { return s.get() == &source; });
}

const std::vector<float>& SdlAudioBackend::Advance(double deltaSeconds) {
    m_block.clear();
    if (deltaSeconds > 0.0) {
        const double exact = deltaSeconds * m_format.Rate + m_carry;
        const int frames = int(std::floor(exact));
        m_carry = exact - frames;
        m_block.assign(size_t(frames) * size_t(m_format.Channels), 0.0f);
        std::vector<const audio::AudioSource*> sources;
        sources.reserve(m_sources.size());
        for (const auto& s : m_sources) sources.push_back(s.get());
        MixSources(sources, m_resolver, m_block.data(), frames, m_format);
        ClampSamples(m_block.data(), m_block.size());
        // A backlog (a stalled frame, a device slower than the clock) is dropped rather
        // than letting the sound drift behind the game.
        const double queued = m_device ? double(SDL_GetQueuedAudioSize(m_device)) /
                                             (sizeof(float) * m_format.Channels * m_format.Rate)
                                       : 0.0;
        if (m_device && !m_block.empty() && queued < kMaxQueuedSeconds)
            SDL_QueueAudio(m_device, m_block.data(), Uint32(m_block.size() * sizeof(float)));
    }
    for (auto& source : m_sources) source->Advance(deltaSeconds);
    return m_block;
}

}  // namespace platform::sdl
