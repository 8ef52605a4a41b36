/*
 * Turns WAV data into float clips and plays the mixed sources through an SDL audio queue. LoadWav
 * checks and reads a file and hands its bytes to DecodeWav, which logs the reason and returns null
 * on failure. The backend owns its sources; its clock calls Advance with the elapsed time, which
 * mixes that much sound, queues it if a device is open, and then moves the sources on. Without a
 * device the same steps run silently.
 */
#include "platform/sdl/sdl_audio_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/audio/wav_header.h"
#include "platform/log/log.h"

namespace platform::sdl {

std::shared_ptr<audio::AudioClip> DecodeWav(std::span<const uint8_t> bytes, const std::string& name, std::string_view source) {
    const std::string what = source.empty() ? Str("'", name, "'") : Str("'", name, "' in '", source, "'");
    // The header is checked first: SDL would allocate whatever the data chunk declares.
    std::string why;
    const std::optional<audio::WavInfo> info = audio::ReadWavHeader(bytes, why);
    if (!info) {
        Log::Error(Str("The sound ", what, " cannot be played: ", why));
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 makes SDL close the stream itself, even when loading fails. The stream reads from
    // bytes in place, which only has to last until this call returns.
    if (!stream || !SDL_LoadWAV_RW(stream, 1, &spec, &buffer, &length)) {
        Log::Error(Str("The sound ", what, " cannot be read: ", SDL_GetError()));
        return nullptr;
    }
    if (!buffer || length == 0 || spec.channels < 1 || spec.channels > 2) {
        Log::Error(Str("The sound ", what, " has no samples in one or two channels"));
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    const int channels = spec.channels;
    SDL_AudioCVT cvt;
    // Channels and rate are the same on both sides, so only the sample format changes, to 32-bit
    // float. The clip keeps the rate of its file.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, Uint8(channels), spec.freq) < 0) {
        Log::Error(Str("The sound ", what, " has a format that cannot be converted: ", SDL_GetError()));
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the widest stage: 1000 bytes of 16-bit
    // samples grow to 2000 as floats.
    std::vector<Uint8> work(size_t(length) * size_t(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = int(length);
    // Data that is already float needs no conversion, and the copied bytes are used as they are.
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error(Str("The sound ", what, " cannot be converted: ", SDL_GetError()));
        return nullptr;
    }
    // For stereo, 1030 bytes hold 257 floats, which make 128 whole frames and so 256 samples.
    const size_t bytesOut = cvt.needed ? size_t(cvt.len_cvt) : size_t(length);
    // Whole frames only: a part of a frame would shift the channels of what follows.
    const size_t samples = bytesOut / sizeof(float) / size_t(channels) * size_t(channels);
    if (samples == 0) {
        Log::Error(Str("The sound ", what, " has no whole sample frame"));
        return nullptr;
    }
    auto clip = std::make_shared<audio::AudioClip>();
    clip->Name = name;
    clip->Frequency = spec.freq;
    clip->Channels = channels;
    clip->Samples.resize(samples);
    std::memcpy(clip->Samples.data(), work.data(), samples * sizeof(float));
    clip->Length = clip->LengthSeconds();
    return clip;
}

std::shared_ptr<audio::AudioClip> LoadWav(const std::string& path, const std::string& name) {
    std::error_code error;
    // The size is asked for before reading, so an oversized file is turned away without being
    // loaded into memory.
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        Log::Error(Str("The sound '", name, "' cannot be read from '", path, "': ", error.message()));
        return nullptr;
    }
    if (size > audio::kMaxWavFileBytes) {
        Log::Error(Str("The sound '", name, "' in '", path, "' has ", size, " bytes, more than a clip may (",
                       audio::kMaxWavFileBytes, ")"));
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The iterators read the stream's buffer directly, so a file that could not be opened shows up
    // here through the stream's fail bit.
    if (!in.good() && !in.eof()) {
        Log::Error(Str("The sound '", name, "' cannot be read from '", path, "'"));
        return nullptr;
    }
    return DecodeWav(bytes, name, path);
}

SdlAudioBackend::SdlAudioBackend(rx::FrameScheduler* scheduler, MixFormat format) : m_format(format) {
    m_format.Channels = std::clamp(m_format.Channels, 1, 2);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{}, have{};
        want.freq = m_format.Rate;
        want.format = AUDIO_F32SYS;
        want.channels = Uint8(m_format.Channels);
        want.samples = 1024;
        // With no callback given, the device plays what SDL_QueueAudio feeds it. The final 0
        // allows no changes to the wanted format; SDL converts if the hardware differs, so
        // m_format stays right for mixing.
        m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        // SDL opens devices paused.
        if (m_device) SDL_PauseAudioDevice(m_device, 0);
    }
    if (!m_device) Log::Warning(Str("No sound device (", SDL_GetError(), "): the game runs silent"));
    // Made last, because its callback uses the device and the format set above.
    m_clock = std::make_unique<audio::AudioClock>(scheduler, [this](double delta) { Advance(delta); });
}

SdlAudioBackend::~SdlAudioBackend() {
    m_clock.reset();  // no frame may mix into a closing device
    if (m_device) SDL_CloseAudioDevice(m_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL is shut down fully only when no other subsystem is still running, so a window or input
    // in use elsewhere is left alone.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

audio::AudioSource& SdlAudioBackend::CreateSource(const std::string& name) {
    // Each source has its own allocation, so the returned reference survives growth of the list,
    // until DestroySource removes that source.
    m_sources.push_back(std::make_unique<audio::AudioSource>(name));
    return *m_sources.back();
}

void SdlAudioBackend::DestroySource(audio::AudioSource& source) {
    std::erase_if(m_sources, [&](const auto& s) { return s.get() == &source; });
}

const std::vector<float>& SdlAudioBackend::Advance(double deltaSeconds) {
    m_block.clear();
    if (deltaSeconds > 0.0) {
        // The fraction of a frame is carried over, so rounding does not add up to drift. At 44100
        // Hz, 0.016 s is 705.6 frames: 705 are mixed and 0.6 is kept, and the next step reaches
        // 706.2 and mixes 706.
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
    // Comes after mixing, so the block holds the sound from where the sources stood at the start
    // of this step. They move on even when the block was dropped or no device is open, which keeps
    // them in time with the game.
    for (auto& source : m_sources) source->Advance(deltaSeconds);
    // The block is reused, so the reference shows this step's sound only until the next call.
    return m_block;
}

}  // namespace platform::sdl
