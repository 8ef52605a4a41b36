/*
 * Exercises gzip packing of text, bytes and streams, with base64 around the text form. Good input
 * must come back unchanged; bad input must give an empty result or false and log one error that
 * names the failing method. Log captures are scoped tightly so that each count belongs to one
 * call.
 */
#include "core/utils/zip_extensions.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/compress/base64.h"
#include "platform/log/log.h"

namespace core {
namespace {

using platform::LogLevel;
using platform::ScopedLogCapture;

TEST(ZipExtensions, TextRoundTripsThroughBase64) {
    std::string large;
    // This builds about 1.3 MB of text, so a large input is covered beside the empty and
    // multi-byte ones.
    for (int i = 0; i < 100000; ++i) large += "{\"id\":" + std::to_string(i) + "},";
    for (const std::string& text : {std::string(), std::string("{\"coins\":12}"), std::string("карандаш ✏️ 鉛筆"), large}) {
        const std::string packed = ZipExtensions::CompressToBase64(text);
        // The fixed bytes that open a gzip stream give the same base64 start even for empty text.
        EXPECT_TRUE(packed.starts_with("H4sI")) << packed.substr(0, 8);
        EXPECT_TRUE(ZipExtensions::IsCompressedToBase64(packed));
        const auto back = ZipExtensions::DecompressFromBase64(packed);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, text);
    }
    EXPECT_FALSE(ZipExtensions::IsCompressedToBase64("{\"coins\":12}"));
    EXPECT_FALSE(ZipExtensions::IsCompressedToBase64(""));
}

TEST(ZipExtensions, BadInputFailsCleanlyAndLogs) {
    const std::string corruptGzip = [] {
        const std::string packed = ZipExtensions::CompressToBase64(std::string(1000, 'a'));
        auto raw = platform::compress::Base64Decode(packed).Data;
        raw[raw.size() / 2] ^= 0xff;
        // The last eight bytes of gzip data are the CRC-32 and the length, so this flip spoils the
        // checksum even if the damaged middle still unpacks.
        raw[raw.size() - 5] ^= 0xff;
        return platform::compress::Base64Encode(raw);
    }();
    // Zeros pack very small but unpack to 20 MiB, which is over the default output limit. The last
    // check raises the limit to 21 MiB to show that the data itself is valid.
    const std::string bomb = ZipExtensions::CompressToBase64(std::string(20u << 20, '\0'));
    const std::pair<const char*, std::string> cases[] = {
        {"bad base64", "H4sI!!!!"},
        {"bad length", "H4sIAAA"},
        {"not gzip", platform::compress::Base64Encode(platform::compress::AsBytes("{\"plain\":true}"))},
        {"corrupt gzip", corruptGzip},
        {"over the cap", bomb},
    };
    for (const auto& [name, text] : cases) {
        ScopedLogCapture capture;
        EXPECT_FALSE(ZipExtensions::DecompressFromBase64(text)) << name;
        EXPECT_EQ(capture.Sink().Count(LogLevel::Error, "DecompressFromBase64"), 1u) << name;
    }
    EXPECT_TRUE(ZipExtensions::DecompressFromBase64(bomb, 21u << 20));
}

TEST(ZipExtensions, BytesAndStreams) {
    // Zero bytes at the start and inside show that the length comes from the container and not
    // from a terminator.
    const ZipExtensions::Bytes data = {0, 1, 2, 255, 254, 0, 0, 0, 7};
    const auto packed = ZipExtensions::Compress(data);
    EXPECT_EQ(ZipExtensions::Decompress(packed), data);
    {
        ScopedLogCapture capture;
        EXPECT_FALSE(ZipExtensions::Decompress(data));
        EXPECT_EQ(capture.Sink().Count(LogLevel::Error, "ZipExtensions.Decompress"), 1u);
    }

    std::istringstream in("stream me");
    std::stringstream packedStream;
    ASSERT_TRUE(ZipExtensions::CompressTo(in, packedStream));
    std::ostringstream out;
    ASSERT_TRUE(ZipExtensions::DecompressTo(packedStream, out));
    EXPECT_EQ(out.str(), "stream me");

    ScopedLogCapture capture;
    std::istringstream garbage("definitely not gzip");
    std::ostringstream sink;
    EXPECT_FALSE(ZipExtensions::DecompressTo(garbage, sink));
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error, "DecompressTo"), 1u);
}

}  // namespace
}  // namespace core
