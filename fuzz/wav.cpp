// The WAV reader of the window's sound (the game's clips from content/sounds): SDL's
// reader and our conversion to float samples. SDL itself is not instrumented, so the
// findings are in what our side does with what SDL hands back.
#include <span>

#include "fuzz_support.h"
#include "platform/sdl/sdl_audio_backend.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto clip = platform::sdl::DecodeWav(std::span<const uint8_t>(data, size), "fuzz");
    if (!clip) return 0;
    if (clip->Channels < 1 || clip->Channels > 2) fuzz::Fail("a clip with a channel count the mixer cannot play");
    if (clip->Samples.size() % size_t(clip->Channels) != 0) fuzz::Fail("a clip that is not whole frames");
    return 0;
}
