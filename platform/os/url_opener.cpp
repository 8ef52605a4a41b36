/*
 * Hands a web address to the desktop's opener program, after checking the address and then that a
 * display is set. Each refusal is logged without the address itself.
 */
#include "platform/os/url_opener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/log/log.h"

extern char** environ;

namespace platform::os {

bool DesktopUrlOpener::IsWebAddress(const std::string& url) {
    std::string lower(url.substr(0, 8));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool scheme = lower.rfind("https://", 0) == 0 || lower.rfind("http://", 0) == 0;
    // No control characters or blanks: the address goes to another program as it is.
    const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return scheme && clean && url.size() < 2048;
}

bool DesktopUrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("A link was not opened: only http and https addresses are");
        return false;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) {
        Log::Info("A link was not opened: there is no display");
        return false;
    }
    // The argument array takes non-const char pointers, so writable copies are made; they must
    // live until the spawn call.
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("A link was not opened: xdg-open could not be started");
        return false;
    }
    // The opener returns at once; reap it so it leaves no zombie.
    int status = 0;
    // Blocks until the program exits. Its exit status is not examined, so true means only that it
    // was started.
    waitpid(child, &status, 0);
    return true;
}

}  // namespace platform::os
