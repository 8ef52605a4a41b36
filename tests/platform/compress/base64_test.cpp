/*
 * Checks Base64 in both directions against known pairs, then that blanks are skipped and malformed
 * text is refused.
 */
#include "platform/compress/base64.h"

#include <gtest/gtest.h>

namespace platform::compress {
namespace {

TEST(Base64, KnownVectorsBothWays) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    // Lengths 0 to 6 cover endings with no, one and two padding characters.
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        const BytesResult back = Base64Decode(encoded);
        ASSERT_TRUE(back.Ok()) << encoded << ": " << back.Error;
        EXPECT_EQ(AsText(back.Data), plain);
    }
    const Bytes all = [] {
        Bytes b;
        // The counter is an int because a uint8_t would wrap to 0 before reaching 256.
        for (int i = 0; i < 256; ++i) b.push_back(static_cast<uint8_t>(i));
        return b;
    }();
    EXPECT_EQ(Base64Decode(Base64Encode(all)).Data, all);
}

TEST(Base64, WhitespaceIsSkipped) {
    const BytesResult r = Base64Decode(" Zm9v\r\nYmFy\n");
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(AsText(r.Data), "foobar");
}

TEST(Base64, BadCharactersAndLengthsAreRefused) {
    // Covers wrong lengths, characters outside the alphabet, and misplaced padding or data after
    // it. "Zm9v YmF" has 7 characters once the blank is skipped.
    for (const char* bad : {"Zm9", "Zm9vY", "Zm9v!A==", "Zm-v", "Z===", "=Zm9", "Zg==Zg==", "Zg=a", "Zm9v YmF"}) {
        const BytesResult r = Base64Decode(bad);
        EXPECT_FALSE(r.Ok()) << bad;
        // "Zm9vY" starts with a valid group, yet no partly decoded bytes may be returned.
        EXPECT_TRUE(r.Data.empty()) << bad;
    }
}

}  // namespace
}  // namespace platform::compress
