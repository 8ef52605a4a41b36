/*
 * Checks a URL by cutting it down step by step, from scheme to authority to host, on a lower-case
 * copy so that letter case does not matter.
 */
#include "platform/net/url_policy.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform::net {

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

}  // namespace

bool IsSecureOrLoopbackUrl(std::string_view url) {
    const std::string lower = Lower(url);
    bool secure = false;
    std::string_view rest;
    if (lower.starts_with("https://")) {
        secure = true;
        rest = std::string_view(lower).substr(8);
    } else if (lower.starts_with("http://")) {
        rest = std::string_view(lower).substr(7);
    } else {
        return false;
    }
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return false;
    std::string_view host = authority;
    if (host.starts_with("[")) {
        // Colons inside brackets belong to an IPv6 address, so "[::1]:8080" is cut after the
        // bracket and gives "[::1]".
        host = host.substr(0, host.find(']') == std::string_view::npos ? host.size() : host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    if (host.empty()) return false;
    return secure || host == "127.0.0.1" || host == "localhost";
}

}  // namespace platform::net
