/*
 * Walks the text one sequence at a time, taking length and first bits from the lead byte, then
 * checks the decoded code point's range; empty text is valid.
 */
#include "platform/text/utf8.h"

#include <cstdint>

namespace platform::text {

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        uint32_t code = 0;
        uint32_t least = 0;  // the smallest code point of that length (shorter forms are overlong)
        // Stray continuation bytes and leads from 0xF8 up match no mask and are refused.
        if ((lead & 0xE0) == 0xC0) length = 2, code = lead & 0x1F, least = 0x80;
        else if ((lead & 0xF0) == 0xE0) length = 3, code = lead & 0x0F, least = 0x800;
        else if ((lead & 0xF8) == 0xF0) length = 4, code = lead & 0x07, least = 0x10000;
        else return false;
        // Must come before the loop, which reads text[i + k] unchecked.
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // C0 80 decodes to 0, below 0x80, so it is refused.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

}  // namespace platform::text
