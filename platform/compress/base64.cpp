/*
 * Converts bytes to base64 text and back through a 24-bit integer that holds three bytes or four
 * 6-bit values. Both directions share Alphabet, from which the decode table is built at compile
 * time. Decoding strips whitespace before it checks the length, so group and padding positions
 * refer to the cleaned text.
 */
#include "platform/compress/base64.h"

#include <array>

#include "platform/log/log.h"

namespace platform::compress {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> table{};
    // -1 marks bytes outside the alphabet, '=' included; 0 would not do, being the value of 'A'.
    for (auto& v : table) v = -1;
    for (int i = 0; i < 64; ++i) table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> DecodeTable = MakeDecodeTable();

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Encode(std::span<const uint8_t> data) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        const uint32_t v = (uint32_t{data[i]} << 16) | (uint32_t{data[i + 1]} << 8) | data[i + 2];
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += Alphabet[(v >> 6) & 63];
        out += Alphabet[v & 63];
    }
    const size_t rest = data.size() - i;
    if (rest > 0) {
        // The absent bytes count as zero bits. For the single byte 77 ('M'), v is 0x4D0000, its
        // top two 6-bit values are 19 and 16, and the text is "TQ==".
        const uint32_t v = (uint32_t{data[i]} << 16) | (rest > 1 ? uint32_t{data[i + 1]} << 8 : 0u);
        out += Alphabet[(v >> 18) & 63];
        out += Alphabet[(v >> 12) & 63];
        out += rest > 1 ? Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

BytesResult Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (!IsSpace(c)) clean.push_back(c);
    }
    BytesResult result;
    if (clean.size() % 4 != 0) {
        result.Error = "base64: length is not a multiple of 4";
        return result;
    }
    size_t padding = 0;
    if (!clean.empty() && clean.back() == '=') ++padding;
    if (clean.size() >= 2 && clean[clean.size() - 2] == '=') ++padding;
    result.Data.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        const bool last = i + 4 == clean.size();
        uint32_t v = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = clean[i + k];
            int8_t d = DecodeTable[static_cast<uint8_t>(c)];
            // '=' passes as zero bits only in the counted padding places of the last group. In
            // "A===" padding is 2, so the '=' at index 1 comes too early and is reported as
            // invalid.
            if (c == '=' && last && k >= 4 - padding) d = 0;
            if (d < 0) {
                result.Data.clear();
                result.Error = Str("base64: invalid character '", c, "'");
                return result;
            }
            v = (v << 6) | static_cast<uint32_t>(d);
        }
        result.Data.push_back(static_cast<uint8_t>(v >> 16));
        // Padding drops the filler bytes: "TWE=" makes v 0x4D6100 and yields only 0x4D and 0x61.
        if (!last || padding < 2) result.Data.push_back(static_cast<uint8_t>(v >> 8));
        if (!last || padding < 1) result.Data.push_back(static_cast<uint8_t>(v));
    }
    return result;
}

}  // namespace platform::compress
