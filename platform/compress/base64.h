#pragma once
// Base64 with the standard alphabet and '=' padding (RFC 4648 section 4).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/compress/gzip.h"

namespace platform::compress {

std::string Base64Encode(std::span<const uint8_t> data);

// Strict decoding: ASCII whitespace is skipped (pasted text wraps), everything else
// must be alphabet characters in groups of four with padding only at the very end.
// Bad characters or a bad length give an error result.
BytesResult Base64Decode(std::string_view text);

}  // namespace platform::compress
