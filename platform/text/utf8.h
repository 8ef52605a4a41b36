#pragma once
// UTF-8 checks for text that arrives from outside (remote values, content): a string
// that is not valid UTF-8 cannot be written to JSON or drawn, so it is refused where it
// enters.

#include <string_view>

namespace platform::text {

// True when the bytes are well-formed UTF-8: no stray continuation bytes, no overlong
// forms, no surrogates, nothing past U+10FFFF, no sequence cut short.
bool IsValidUtf8(std::string_view text);

}  // namespace platform::text
