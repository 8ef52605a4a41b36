#pragma once
// Text assets the game reads by a fixed name ("CoreLoaderConfigs",
// "I2LanguagesParams") from the resources folder, <content dir>/resources by default.
//
// A name is a plain file name: letters, digits, '_', '-', '.'; no leading or trailing
// dot and no "..". Anything else is refused with an error, so a name can never reach
// outside the folder. A name without a dot means <name>.json; a name with a dot (an
// extension) is the exact file name ("Credits.txt").

#include <optional>
#include <string>
#include <string_view>

namespace platform::resources {

class Resources {
public:
    // Follows ContentDirectory() at each call, so SetContentDirectory applies.
    Resources() = default;
    explicit Resources(std::string directory) : m_directory(std::move(directory)) {}

    // The text, or none (logged as an error) for a refused name or a file that is
    // missing or cannot be read.
    std::optional<std::string> Load(std::string_view name) const;
    // False for a refused name (logged) or a missing file.
    bool Exists(std::string_view name) const;

    std::string Directory() const;

    static bool IsValidName(std::string_view name);
    // The file name a valid name maps to ("A" -> "A.json", "A.txt" -> "A.txt").
    static std::string FileName(std::string_view name);

private:
    std::optional<std::string> PathFor(std::string_view name) const;

    std::string m_directory;  // empty: follow ContentDirectory()
};

}  // namespace platform::resources
