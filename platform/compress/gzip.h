#pragma once
// Gzip (RFC 1952) packing of byte buffers and streams, best compression level.
//
// Unpacking never throws and never grows past a cap (16 MiB unless the caller passes
// another), so data from the network or a save file cannot blow up memory. Failures
// come back as a result with an error text: corrupt data, truncated data, output over
// the cap, or trailing bytes. Several gzip members one after another (as `cat a.gz
// b.gz` makes) unpack to their concatenation; anything else after the last complete
// member is refused as trailing garbage.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::compress {

using Bytes = std::vector<uint8_t>;

inline constexpr size_t DefaultMaxOutput = 16u * 1024u * 1024u;

struct BytesResult {
    Bytes Data;
    std::string Error;  // empty on success
    bool Ok() const { return Error.empty(); }
    explicit operator bool() const { return Ok(); }
};

struct StreamResult {
    size_t BytesWritten = 0;
    std::string Error;  // empty on success
    bool Ok() const { return Error.empty(); }
    explicit operator bool() const { return Ok(); }
};

inline std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(std::span<const uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Packs into one gzip member. Fails only if zlib cannot get memory.
BytesResult Compress(std::span<const uint8_t> data);
BytesResult Decompress(std::span<const uint8_t> data, size_t maxOutput = DefaultMaxOutput);

// Streaming forms, reading `in` to its end. On failure `out` may already hold part of
// the output; BytesWritten says how much.
StreamResult CompressTo(std::istream& in, std::ostream& out);
StreamResult DecompressTo(std::istream& in, std::ostream& out, size_t maxOutput = DefaultMaxOutput);

}  // namespace platform::compress
