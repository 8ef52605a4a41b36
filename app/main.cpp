// The game's entry point. Headless for now: starts the engine layer, runs a few
// frames and exits.
#include <cstdio>

#include "platform/log/log.h"
#include "platform/rx/frame_scheduler.h"

int main() {
    platform::rx::FrameScheduler scheduler;
    int frames = 0;
    scheduler.Schedule(0.0, [&] { ++frames; }, 1.0 / 60.0);
    for (int i = 0; i < 10; ++i) scheduler.Advance(1.0 / 60.0, 1.0 / 60.0);
    platform::Log::Info(platform::Str("pencil-squad: ran ", frames, " frames"));
    return frames > 0 ? 0 : 1;
}
