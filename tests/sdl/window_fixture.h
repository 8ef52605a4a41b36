#pragma once
// An engine with an open window (under Xvfb in CI) and helpers to read back what a
// frame drew, in the engine's screen coordinates (origin bottom-left).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "platform/engine/engine.h"
#include "platform/sdl/window_runner.h"
#include "tests/support/temp_dir.h"

namespace platform::sdl::test {

// Events as SDL delivers them from the mouse and the keyboard, queued for the next frame.
inline void PushMouseButton(uint32_t window, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

inline void PushMotion(uint32_t window, int x, int y, bool leftHeld) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = window;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    SDL_PushEvent(&e);
}

inline void PushKey(bool down, SDL_Keycode key) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
}

// A key pressed and released.
inline void PushKeyPress(SDL_Keycode key) {
    PushKey(true, key);
    PushKey(false, key);
}

class WindowTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        runner = std::make_unique<WindowRunner>(engine);
        ASSERT_TRUE(runner->IsReady()) << "no window: these tests run under tests/sdl/run_under_xvfb.sh";
    }
    void TearDown() override { runner.reset(); }

    // One frame as the window loop runs it, with a fixed delta.
    void Frame(float dt = 1.0f / 60.0f) {
        runner->PollEvents();
        engine.Step(dt);
        runner->Render();
        pixels = runner->ReadPixels();
        size = runner->PixelSize();
        runner->Present();
    }
    // RGBA of the pixel whose bottom-left corner is (x, y) in screen pixels.
    glm::ivec4 At(int x, int y) const {
        const int row = size.y - 1 - y;
        const size_t i = (size_t(row) * size_t(size.x) + size_t(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
    static bool Near(glm::ivec4 got, glm::ivec3 want, int tolerance = 6) {
        return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
               std::abs(got.b - want.b) <= tolerance;
    }
    static std::string Show(glm::ivec4 c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
    }
    // Where artefacts (screenshots) go: the build's folder in CI, else a temp folder.
    std::string ArtefactDir() {
        if (const char* dir = std::getenv("PS_ARTEFACT_DIR"); dir && *dir) return dir;
        if (!temp) temp = std::make_unique<::test::TempDir>();
        return temp->Path();
    }

    Engine engine;
    std::unique_ptr<WindowRunner> runner;
    std::vector<uint8_t> pixels;
    glm::ivec2 size{0};
    std::unique_ptr<::test::TempDir> temp;
};

}  // namespace platform::sdl::test
