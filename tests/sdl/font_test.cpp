/*
 * Checks text handling from bytes to placed glyphs: UTF-8 decoding, then layout and measuring with
 * a really loaded font, then the behaviour when loading fails. Decoding needs no font object,
 * while the layout checks stop early unless the default font file loads. Positions are compared
 * with tolerances, since glyph shapes don't fill their line boxes exactly.
 */
#include <gtest/gtest.h>

#include "platform/sdl/font.h"

namespace platform::sdl {
namespace {

TEST(Font, DecodesUtf8AndMarksBrokenSequences) {
    struct Case {
        std::string text;
        std::vector<uint32_t> want;
    };
    // A broken sequence must not swallow the readable bytes after it: in E2 28 A1 the lead gives
    // one U+FFFD, 28 survives as '(', and the stray A1 gives another.
    const Case cases[] = {
        {"Az", {'A', 'z'}},
        {"\xC3\xA9", {0xE9}},                 // é
        {"\xD0\x96", {0x416}},                // Ж
        {"\xE2\x82\xAC", {0x20AC}},           // €
        {"\xF0\x9F\x98\x80", {0x1F600}},      // four bytes
        {"a\xC3", {'a', 0xFFFD}},             // cut short at the end
        {"\x80x", {0xFFFD, 'x'}},             // a stray continuation byte
        {"\xE2\x28\xA1", {0xFFFD, '(', 0xFFFD}},  // a lead without its continuation
    };
    for (const Case& c : cases) EXPECT_EQ(Font::DecodeUtf8(c.text), c.want) << c.text;
}

TEST(Font, LaysOutLinesWrappedAlignedAndInsideTheRect) {
    Font font;
    ASSERT_TRUE(font.Load()) << "fonts-dejavu-core provides " << Font::kDefaultFile;
    const Rect rect{100, 100, 300, 200};
    auto bounds = [](const std::vector<GlyphQuad>& quads) {
        // Starts inside out so that the first quad sets both corners; an empty list would leave lo
        // above hi.
        glm::vec2 lo{1e9f}, hi{-1e9f};
        for (const auto& q : quads) lo = glm::min(lo, q.Min), hi = glm::max(hi, q.Max);
        return std::pair{lo, hi};
    };
    const auto centred = font.Layout("Hi there", 30, rect, ui::TextAlignment::MiddleCenter);
    ASSERT_EQ(centred.size(), 7u);  // the space has no quad
    auto [lo, hi] = bounds(centred);
    EXPECT_NEAR((lo.x + hi.x) / 2, 250.0f, 4.0f);
    // y grows upwards: the rect spans 100 to 300, so its middle is 200.
    EXPECT_NEAR((lo.y + hi.y) / 2, 200.0f, 8.0f);

    const auto right = font.Layout("Hi", 30, rect, ui::TextAlignment::LowerRight);
    std::tie(lo, hi) = bounds(right);
    EXPECT_NEAR(hi.x, 400.0f, 4.0f);
    EXPECT_GE(lo.y, 100.0f - 8.0f);
    EXPECT_LT(lo.y, 115.0f);

    const float line = font.LineHeight(30);
    const auto wrapped = font.Layout("aaaa bbbb cccc dddd", 30, Rect{0, 0, 90, 400}, ui::TextAlignment::UpperLeft);
    std::tie(lo, hi) = bounds(wrapped);
    EXPECT_LE(hi.x, 92.0f);
    // Text hangs from the top edge at y = 400, so 400 - lo.y is the height used.
    EXPECT_GT(400.0f - lo.y, 3.0f * line);  // four lines
    const auto broken = font.Layout("one\ntwo", 30, Rect{0, 0, 500, 400}, ui::TextAlignment::UpperLeft);
    std::tie(lo, hi) = bounds(broken);
    EXPECT_GT(400.0f - lo.y, line);

    EXPECT_TRUE(font.Layout("", 30, rect, ui::TextAlignment::UpperLeft).empty());
    EXPECT_NEAR(font.MeasureLine("Hi", 60), 2.0f * font.MeasureLine("Hi", 30), 2.0f);
    // Sizes past the largest atlas share it and scale.
    EXPECT_NEAR(font.MeasureLine("Hi", 400), 2.0f * font.MeasureLine("Hi", 200), 2.0f);
}

TEST(Font, AMissingFileIsReported) {
    Font font;
    EXPECT_FALSE(font.Load("/nonexistent/font.ttf"));
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_TRUE(font.Layout("x", 20, Rect{0, 0, 10, 10}, ui::TextAlignment::UpperLeft).empty());
}

}  // namespace
}  // namespace platform::sdl
