#pragma once
// Gzip packing of texts and byte buffers, and the "gzip then Base64" text form used
// for save data and server payloads. Unpacking is capped (16 MiB by default) and
// failures come back as an empty optional / false with a logged error, never a throw.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/compress/gzip.h"

namespace core {

class ZipExtensions {
public:
    using Bytes = platform::compress::Bytes;
    static constexpr size_t MaxDecompressedBytes = platform::compress::DefaultMaxOutput;

    // True for packed text: Base64 of gzip always starts with "H4sI" (1f 8b 08).
    static bool IsCompressedToBase64(std::string_view text);
    // UTF-8 text -> gzip -> Base64. Empty only if packing failed (logged).
    static std::string CompressToBase64(std::string_view text);
    // Base64 -> gunzip -> text. The bytes are handed back as they are (UTF-8 for text
    // this side packed); nothing is re-encoded.
    static std::optional<std::string> DecompressFromBase64(std::string_view text,
                                                           size_t maxOutput = MaxDecompressedBytes);

    static Bytes Compress(std::span<const uint8_t> data);
    static std::optional<Bytes> Decompress(std::span<const uint8_t> data, size_t maxOutput = MaxDecompressedBytes);
    static bool CompressTo(std::istream& in, std::ostream& out);
    static bool DecompressTo(std::istream& in, std::ostream& out, size_t maxOutput = MaxDecompressedBytes);
};

}  // namespace core
