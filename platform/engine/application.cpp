/*
 * Chooses the default data folder from environment variables, ending with a path relative to the
 * working directory.
 */
#include "platform/engine/application.h"

#include <cstdlib>

namespace platform {

Application::Application() : m_dataPath(DefaultDataPath()) {}

std::string Application::DefaultDataPath() {
    auto env = [](const char* name) -> std::string {
        const char* v = std::getenv(name);
        // Null becomes empty, so unset and empty variables alike fall through to the next choice.
        return v ? std::string(v) : std::string();
    };
    if (std::string dir = env("PS_DATA_DIR"); !dir.empty()) return dir;
    if (std::string xdg = env("XDG_DATA_HOME"); !xdg.empty()) return xdg + "/pencil-squad";
    if (std::string home = env("HOME"); !home.empty()) return home + "/.local/share/pencil-squad";
    return "./pencil-squad-data";
}

}  // namespace platform
