#pragma once
// Shared by the fuzz targets: a quiet log and the input as text.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/log/log.h"

namespace fuzz {

// Every rejected input logs an error; printing them would slow the fuzzer down and bury
// its report. PS_FUZZ_LOG=1 keeps the log on stderr, for looking at one input.
inline void QuietLog() {
    if (const char* keep = std::getenv("PS_FUZZ_LOG"); keep && *keep && *keep != '0') return;
    platform::Log::ClearSinks();
    platform::Log::SetMinimumLevel(platform::LogLevel::Debug);  // the lines are still built
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A broken promise of the code under test: libFuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(std::string_view what) {
    fprintf(stderr, "fuzz check failed: %.*s\n", int(what.size()), what.data());
    std::abort();
}

}  // namespace fuzz
