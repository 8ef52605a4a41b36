/*
 * Wraps the platform's compression for text, byte buffers and streams, and turns its error results
 * into a log line plus a simple return value. The text pair adds a Base64 layer: compress then
 * encode on the way out, decode then decompress on the way back. Nothing is kept between calls.
 */
#include "core/utils/zip_extensions.h"

#include "platform/compress/base64.h"
#include "platform/log/log.h"

namespace core {

namespace compress = platform::compress;
using platform::Log;

// Compares just the first four characters, case included. A match does not prove that the rest
// decodes, so DecompressFromBase64 can still fail on such text.
bool ZipExtensions::IsCompressedToBase64(std::string_view text) { return text.starts_with("H4sI"); }

std::string ZipExtensions::CompressToBase64(std::string_view text) {
    const compress::BytesResult packed = compress::Compress(compress::AsBytes(text));
    if (!packed.Ok()) {
        Log::Error("ZipExtensions.CompressToBase64: " + packed.Error);
        // The empty string is the caller's only sign of failure.
        return {};
    }
    return compress::Base64Encode(packed.Data);
}

std::optional<std::string> ZipExtensions::DecompressFromBase64(std::string_view text, size_t maxOutput) {
    const compress::BytesResult raw = compress::Base64Decode(text);
    // Either stage can fail, each logging its own error. Failure is nullopt, so an empty string
    // returned from here is real content.
    if (!raw.Ok()) {
        Log::Error("ZipExtensions.DecompressFromBase64: " + raw.Error);
        return std::nullopt;
    }
    // The output limit applies to this stage; the Base64 step above runs without one.
    const compress::BytesResult plain = compress::Decompress(raw.Data, maxOutput);
    if (!plain.Ok()) {
        Log::Error("ZipExtensions.DecompressFromBase64: " + plain.Error);
        return std::nullopt;
    }
    return std::string(compress::AsText(plain.Data));
}

ZipExtensions::Bytes ZipExtensions::Compress(std::span<const uint8_t> data) {
    // Not const, so that the buffer can be moved out below instead of copied.
    compress::BytesResult packed = compress::Compress(data);
    if (!packed.Ok()) Log::Error("ZipExtensions.Compress: " + packed.Error);
    return std::move(packed.Data);
}

std::optional<ZipExtensions::Bytes> ZipExtensions::Decompress(std::span<const uint8_t> data, size_t maxOutput) {
    compress::BytesResult plain = compress::Decompress(data, maxOutput);
    if (!plain.Ok()) {
        Log::Error("ZipExtensions.Decompress: " + plain.Error);
        return std::nullopt;
    }
    return std::move(plain.Data);
}

bool ZipExtensions::CompressTo(std::istream& in, std::ostream& out) {
    const compress::StreamResult r = compress::CompressTo(in, out);
    if (!r.Ok()) Log::Error("ZipExtensions.CompressTo: " + r.Error);
    // The caller gets only true or false; the reason goes to the log.
    return r.Ok();
}

bool ZipExtensions::DecompressTo(std::istream& in, std::ostream& out, size_t maxOutput) {
    const compress::StreamResult r = compress::DecompressTo(in, out, maxOutput);
    if (!r.Ok()) Log::Error("ZipExtensions.DecompressTo: " + r.Error);
    return r.Ok();
}

}  // namespace core
