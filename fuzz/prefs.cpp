// The preference store's file load: prefs.json as found in the data folder, read by the
// real FilePreferences (an unreadable file is moved aside), then saved and read back.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz_support.h"
#include "platform/prefs/file_preferences.h"

namespace {

std::string g_folder;

void Clear() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(g_folder, ec)) std::filesystem::remove(entry, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    std::string pattern = (std::filesystem::temp_directory_path() / "ps-fuzz-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) fuzz::Fail("no temporary folder");
    g_folder = pattern;
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(g_folder, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Clear();
    {
        std::ofstream out(std::filesystem::path(g_folder) / platform::prefs::FilePreferences::kFileName,
                          std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    platform::prefs::FilePreferences loaded(g_folder);
    if (!loaded.KeptAsidePath().empty()) return 0;
    // What was kept must survive a save and a second start unchanged.
    if (!loaded.Save()) fuzz::Fail("the loaded values cannot be saved");
    platform::prefs::FilePreferences again(g_folder);
    if (!again.KeptAsidePath().empty()) fuzz::Fail("a saved prefs.json does not read back");
    if (!(again.Values() == loaded.Values())) fuzz::Fail("the values change across a save");
    return 0;
}
