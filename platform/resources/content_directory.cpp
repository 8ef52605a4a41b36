/*
 * Finds the shipped content by trying an override, the environment, folders above the executable,
 * an optional compiled-in path and last the working directory. Only the override is remembered;
 * the rest is searched again on every call.
 */
#include "platform/resources/content_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace platform::resources {

namespace fs = std::filesystem;

namespace {

std::string& Override() {
    static std::string directory;
    return directory;
}

std::string ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Empty when the link cannot be read, which makes the caller skip the executable step.
    return ec ? std::string() : exe.parent_path().string();
}

}  // namespace

std::string ContentDirectory() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("PS_CONTENT_DIR"); env && *env) return env;
    // Installed next to the build tree: programs sit in build/<preset>/ or one folder below.
    if (const std::string exe = ExecutableFolder(); !exe.empty()) {
        std::error_code ec;
        for (const char* up : {"../..", "../../.."}) {
            // For a program in /x/build/debug, the first try is /x/content and the second is
            // /content.
            const fs::path candidate = fs::path(exe) / up / "content";
            if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec).string();
        }
    }
#ifdef PS_SOURCE_CONTENT_DIR
    if (std::error_code ec; fs::is_directory(PS_SOURCE_CONTENT_DIR, ec)) return PS_SOURCE_CONTENT_DIR;
#endif
    return "./content";
}

void SetContentDirectory(std::string directory) { Override() = std::move(directory); }

}  // namespace platform::resources
