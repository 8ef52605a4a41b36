#pragma once
// Where sources live and sound is made. The game talks to sources; a backend creates them
// and moves them along the frame clock.

#include <string>

namespace platform::audio {

class AudioSource;

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // The source stays valid until DestroySource or the backend's end.
    virtual AudioSource& CreateSource(const std::string& name) = 0;
    virtual void DestroySource(AudioSource& source) = 0;
    virtual size_t SourceCount() const = 0;
};

}  // namespace platform::audio
