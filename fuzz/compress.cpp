// Gzip and Base64 decoding of outside bytes (save data, server payloads): the buffer and
// stream forms with their output cap, strict Base64, and the "gzip then Base64" text form.
// What decodes must encode back to something that decodes to the same bytes.
#include <sstream>
#include <string>

#include "core/utils/zip_extensions.h"
#include "fuzz_support.h"
#include "platform/compress/base64.h"
#include "platform/compress/gzip.h"

namespace {

// Small enough that a bomb of a few hundred bytes reaches the cap quickly.
constexpr size_t kCap = 1u << 20;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace compress = platform::compress;
    const std::span<const uint8_t> bytes(data, size);
    const std::string_view text = fuzz::Text(data, size);

    const compress::BytesResult unpacked = compress::Decompress(bytes, kCap);
    if (unpacked.Ok()) {
        if (unpacked.Data.size() > kCap) fuzz::Fail("gzip output past its cap");
        const compress::BytesResult packed = compress::Compress(unpacked.Data);
        const compress::BytesResult back = compress::Decompress(packed.Data, kCap);
        if (!back.Ok() || back.Data != unpacked.Data) fuzz::Fail("gzip does not round-trip");
    }
    {
        std::istringstream in{std::string(text)};
        std::ostringstream out;
        const compress::StreamResult streamed = compress::DecompressTo(in, out, kCap);
        if (streamed.Ok() != unpacked.Ok()) fuzz::Fail("the stream and buffer forms of gunzip disagree");
        if (streamed.Ok() && out.str() != compress::AsText(unpacked.Data))
            fuzz::Fail("the stream and buffer forms of gunzip give different bytes");
    }

    const compress::BytesResult decoded = compress::Base64Decode(text);
    if (decoded.Ok()) {
        const std::string encoded = compress::Base64Encode(decoded.Data);
        const compress::BytesResult again = compress::Base64Decode(encoded);
        if (!again.Ok() || again.Data != decoded.Data) fuzz::Fail("Base64 does not round-trip");
    }

    (void)core::ZipExtensions::IsCompressedToBase64(text);
    (void)core::ZipExtensions::DecompressFromBase64(text, kCap);
    return 0;
}
