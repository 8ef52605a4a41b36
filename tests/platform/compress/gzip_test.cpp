/*
 * Checks gzip packing and unpacking, on byte buffers and on streams, by running data through the
 * real codec. Most tests start from Packed, then damage, join or cap its bytes and look at what
 * Decompress reports. Results carry either data or an error text, so Ok() is asserted before the
 * output is compared.
 */
#include "platform/compress/gzip.h"

#include <gtest/gtest.h>

#include <sstream>

namespace platform::compress {
namespace {

// Adds one character per step, so the result is exactly size characters long. The fixed seed gives
// the same text on each run.
std::string SampleText(size_t size) {
    // Words from a small generator: compressible, but not trivially so.
    std::string text;
    uint32_t x = 12345;
    while (text.size() < size) {
        x = x * 1103515245u + 12345u;
        // Takes the high bits, because the low bits of such a generator repeat after short
        // periods. The index stays in 0 to 19, inside the literal.
        text += "lorem ipsum dolor sit amet "[(x >> 16) % 20];
    }
    return text;
}

Bytes Packed(std::string_view text) {
    BytesResult r = Compress(AsBytes(text));
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(r.Ok()) << r.Error;
    return r.Data;
}

TEST(Gzip, RoundTripsEmptyUnicodeAndLargeText) {
    for (const std::string& text : {std::string(), std::string("a"), std::string("Привет, 世界 ✏️ — ok"), SampleText(3 << 20)}) {
        const Bytes packed = Packed(text);
        // A gzip member has at least a 10-byte header and an 8-byte trailer, even for empty input.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(packed[0], 0x1f);
        EXPECT_EQ(packed[1], 0x8b);
        const BytesResult back = Decompress(packed);
        ASSERT_TRUE(back.Ok()) << back.Error;
        EXPECT_EQ(AsText(back.Data), text);
    }
}

TEST(Gzip, StreamsRoundTrip) {
    const std::string text = SampleText(200000);
    std::istringstream in(text);
    std::stringstream packed;
    const StreamResult c = CompressTo(in, packed);
    ASSERT_TRUE(c.Ok()) << c.Error;
    EXPECT_EQ(c.BytesWritten, packed.str().size());
    std::ostringstream out;
    const StreamResult d = DecompressTo(packed, out);
    ASSERT_TRUE(d.Ok()) << d.Error;
    EXPECT_EQ(out.str(), text);
    EXPECT_EQ(d.BytesWritten, text.size());
}

TEST(Gzip, BadInputFailsWithAMessage) {
    const Bytes good = Packed(SampleText(5000));
    Bytes corrupt = good;
    // Begins past the 10-byte fixed header, so the signature stays intact.
    for (size_t i = 20; i < 40; ++i) corrupt[i] ^= 0x5a;
    Bytes badCrc = good;
    // The trailer is four CRC bytes, then four length bytes, so the sixth byte from the end
    // belongs to the CRC.
    badCrc[badCrc.size() - 6] ^= 1;
    // Leaves three of the eight trailer bytes.
    const Bytes truncated(good.begin(), good.end() - 5);
    Bytes trailing = good;
    trailing.push_back('x');

    struct Case {
        const char* Name;
        Bytes Data;
        const char* Contains;
    };
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"plain text", Bytes{'{', '"', 'a', '"', ':', '1', '}'}, "corrupt"},
        {"corrupt body", corrupt, "corrupt"},
        {"bad checksum", badCrc, "corrupt"},
        {"truncated", truncated, "truncated"},
        {"header only", Bytes(good.begin(), good.begin() + 10), "truncated"},
        {"trailing garbage", trailing, "trailing"},
    };
    for (const Case& c : cases) {
        const BytesResult r = Decompress(c.Data);
        EXPECT_FALSE(r.Ok()) << c.Name;
        EXPECT_NE(r.Error.find(c.Contains), std::string::npos) << c.Name << ": " << r.Error;
        // A failure must not hand back partly unpacked data.
        EXPECT_TRUE(r.Data.empty()) << c.Name;
    }
}

TEST(Gzip, ConcatenatedMembersUnpackToTheirConcatenation) {
    Bytes both = Packed("first;");
    const Bytes second = Packed("second");
    both.insert(both.end(), second.begin(), second.end());
    const BytesResult r = Decompress(both);
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(AsText(r.Data), "first;second");
}

TEST(Gzip, OutputCapStopsABomb) {
    const Bytes bomb = Packed(std::string(20u << 20, '\0'));
    EXPECT_LT(bomb.size(), 64u * 1024u);

    // The default cap must lie below these 20 MiB, yet above the 3 MiB of the round-trip test.
    const BytesResult capped = Decompress(bomb);
    EXPECT_FALSE(capped.Ok());
    EXPECT_NE(capped.Error.find("limit"), std::string::npos) << capped.Error;

    const BytesResult allowed = Decompress(bomb, 32u << 20);
    ASSERT_TRUE(allowed.Ok()) << allowed.Error;
    EXPECT_EQ(allowed.Data.size(), 20u << 20);

    // Exactly at the cap is fine, one byte over is not.
    const Bytes ten = Packed("0123456789");
    EXPECT_TRUE(Decompress(ten, 10).Ok());
    EXPECT_FALSE(Decompress(ten, 9).Ok());

    std::istringstream in(std::string(reinterpret_cast<const char*>(bomb.data()), bomb.size()));
    std::ostringstream out;
    const StreamResult streamed = DecompressTo(in, out, 1u << 20);
    EXPECT_FALSE(streamed.Ok());
    // A stream may already have received output when the cap is hit, but never more than the cap.
    EXPECT_LE(streamed.BytesWritten, 1u << 20);
}

}  // namespace
}  // namespace platform::compress
