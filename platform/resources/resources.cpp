/*
 * Maps resource names to files in one folder and reads them whole. Load and Exists both go through
 * PathFor, which checks the name before building a path, so a refused name never reaches the file
 * system.
 */
#include "platform/resources/resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/log.h"
#include "platform/resources/content_directory.h"

namespace platform::resources {

namespace fs = std::filesystem;

namespace {

// Refused names come from anywhere; keep control bytes out of the log.
std::string Printable(std::string_view name) {
    std::string out;
    // Long names are cut to 80 bytes, and anything but printable ASCII becomes '?', so a newline
    // cannot break up the log line.
    for (const char c : name.substr(0, 80)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    return out;
}

}  // namespace

bool Resources::IsValidName(std::string_view name) {
    if (name.empty() || name.size() > 200) return false;
    if (name.front() == '.' || name.back() == '.') return false;
    if (name.find("..") != std::string_view::npos) return false;
    // Slashes and backslashes are not in this set, so a valid name cannot contain a folder.
    for (const char c : name) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

std::string Resources::FileName(std::string_view name) {
    return name.find('.') == std::string_view::npos ? Str(name, ".json") : std::string(name);
}

std::string Resources::Directory() const {
    return m_directory.empty() ? (fs::path(ContentDirectory()) / "resources").string() : m_directory;
}

std::optional<std::string> Resources::PathFor(std::string_view name) const {
    if (!IsValidName(name)) {
        Log::Error(Str("Resources: refused name \"", Printable(name), "\" (plain file names only: A-Z a-z 0-9 _ - .)"));
        return std::nullopt;
    }
    return (fs::path(Directory()) / FileName(name)).string();
}

std::optional<std::string> Resources::Load(std::string_view name) const {
    const auto path = PathFor(name);
    if (!path) return std::nullopt;
    std::error_code ec;
    // The error_code form reports failure as false instead of throwing, and a directory of that
    // name counts as missing.
    if (!fs::is_regular_file(*path, ec)) {
        Log::Error(Str("Resources: no resource \"", name, "\" (", *path, ")"));
        return std::nullopt;
    }
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit on the output stream, not on the input, so it loads as an
    // empty string.
    if (!in || in.bad()) {
        Log::Error(Str("Resources: cannot read ", *path));
        return std::nullopt;
    }
    return text.str();
}

bool Resources::Exists(std::string_view name) const {
    const auto path = PathFor(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

}  // namespace platform::resources
