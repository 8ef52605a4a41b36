#include "platform/render/texture2d.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

void ExpectColor(glm::vec4 actual, glm::vec4 expected, float eps = 1.0f / 255.0f) {
    EXPECT_NEAR(actual.r, expected.r, eps);
    EXPECT_NEAR(actual.g, expected.g, eps);
    EXPECT_NEAR(actual.b, expected.b, eps);
    EXPECT_NEAR(actual.a, expected.a, eps);
}

Texture2D Gradient(int w, int h) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel32(x, y, {uint8_t(x * 40), uint8_t(y * 60), uint8_t(200), uint8_t(255 - x)});
    return t;
}

TEST(Texture2D, PngRoundTripThroughFileAndMemoryKeepsPixelsAndOrientation) {
    test::TempDir dir;
    const Texture2D original = Gradient(5, 3);
    ASSERT_TRUE(original.SavePng(dir / "g.png"));
    TexturePtr fromFile = Texture2D::LoadFromFile(dir / "g.png");
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(fromFile->Width(), 5);
    EXPECT_EQ(fromFile->Height(), 3);
    EXPECT_EQ(fromFile->GetPixels32(), original.GetPixels32());

    const std::vector<uint8_t> png = original.EncodeToPng();
    TexturePtr fromMemory = Texture2D::LoadFromMemory(png);
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromMemory->GetPixels32(), original.GetPixels32());
    // Row 0 is the bottom: the green ramp rises with y in ours and falls down the file.
    EXPECT_EQ(fromMemory->GetPixel32(0, 0).g, 0);
    EXPECT_EQ(fromMemory->GetPixel32(0, 2).g, 120);
}

TEST(Texture2D, UnreadableOrHugeImagesAreRefused) {
    ScopedLogCapture log;
    test::TempDir dir;
    EXPECT_FALSE(Texture2D::LoadFromFile(dir / "missing.png"));
    const std::vector<uint8_t> junk{'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    EXPECT_FALSE(Texture2D::LoadFromMemory(junk));
    EXPECT_FALSE(Texture2D::LoadFromMemory({}));
    // A PNG header claiming 100000 x 100000 pixels must not be decoded.
    std::vector<uint8_t> huge{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                              0, 1, 0x86, 0xa0, 0, 1, 0x86, 0xa0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_FALSE(Texture2D::LoadFromMemory(huge));
    EXPECT_EQ(log.Sink().Count(LogLevel::Error, "Texture2D"), 4u);
}

// Images are walked chunk by chunk before the decoder sees them: an empty image data
// chunk (which would send the decoder through a null buffer), chunks running past the
// end, a missing end and other image kinds are refused with the reason.
TEST(Texture2D, ImagesThatFailTheHeaderCheckAreNotDecoded) {
    const std::vector<uint8_t> png = Gradient(3, 2).EncodeToPng();
    ASSERT_GT(png.size(), 45u);
    constexpr size_t kAfterHeader = 8 + 25;  // the signature and the IHDR chunk
    std::vector<uint8_t> emptyData = png;
    const uint8_t emptyChunk[] = {0, 0, 0, 0, 'I', 'D', 'A', 'T', 0x35, 0xAF, 0x06, 0x1E};
    emptyData.insert(emptyData.begin() + kAfterHeader, std::begin(emptyChunk), std::end(emptyChunk));
    std::vector<uint8_t> pastTheEnd = png;
    pastTheEnd[kAfterHeader] = 0x7F;  // the first chunk after the header claims 2 GB
    std::vector<uint8_t> noEnd(png.begin(), png.end() - 12);
    std::vector<uint8_t> bitmap = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0};
    bitmap.resize(58, 0);
    const std::pair<const char*, std::vector<uint8_t>*> cases[] = {
        {"empty", &emptyData}, {"past the end", &pastTheEnd}, {"before its IEND", &noEnd}, {"not a PNG", &bitmap}};
    for (const auto& [why, bytes] : cases) {
        ScopedLogCapture log;
        EXPECT_FALSE(Texture2D::LoadFromMemory(*bytes, "broken")) << why;
        EXPECT_EQ(log.Sink().Count(LogLevel::Error, why), 1u) << why;
    }
    EXPECT_TRUE(Texture2D::LoadFromMemory(png));
}

TEST(Texture2D, BilinearSamplesBetweenTexelCentres) {
    Texture2D t(2, 2);
    t.SetPixel(0, 0, {0, 0, 0, 1});
    t.SetPixel(1, 0, {1, 0, 0, 1});
    t.SetPixel(0, 1, {0, 1, 0, 1});
    t.SetPixel(1, 1, {1, 1, 0, 1});
    t.SetWrapMode(TextureWrapMode::Clamp);
    struct Case {
        glm::vec2 Uv;
        glm::vec4 Expected;
    } cases[] = {
        {{0.25f, 0.25f}, {0, 0, 0, 1}},        // centre of texel (0, 0)
        {{0.75f, 0.25f}, {1, 0, 0, 1}},        // centre of texel (1, 0)
        {{0.5f, 0.5f}, {0.5f, 0.5f, 0, 1}},    // middle of all four
        {{0.5f, 0.25f}, {0.5f, 0, 0, 1}},
        {{0.0f, 0.0f}, {0, 0, 0, 1}},          // clamped at the edge
        {{1.0f, 1.0f}, {1, 1, 0, 1}},
        {{-3.0f, 7.0f}, {0, 1, 0, 1}},         // far outside, clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Uv.x << "," << c.Uv.y);
        ExpectColor(t.GetPixelBilinear(c.Uv.x, c.Uv.y), c.Expected);
    }
    // Repeat blends the last column with the first across the seam.
    t.SetWrapMode(TextureWrapMode::Repeat);
    ExpectColor(t.GetPixelBilinear(0.0f, 0.25f), {0.5f, 0, 0, 1});
    EXPECT_EQ(t.GetPixel32(2, 0), t.GetPixel32(0, 0));
    t.SetWrapMode(TextureWrapMode::Mirror);
    EXPECT_EQ(t.GetPixel32(2, 0), t.GetPixel32(1, 0));
    EXPECT_EQ(t.GetPixel32(-1, 0), t.GetPixel32(0, 0));
}

TEST(Texture2D, WritesStayInsideAndApplyBumpsTheVersion) {
    Texture2D t(2, 2, {1, 2, 3, 4});
    const uint64_t v0 = t.Version();
    t.SetPixel(5, 5, {1, 1, 1, 1});  // outside: ignored
    t.SetPixel(-1, 0, {1, 1, 1, 1});
    EXPECT_EQ(t.GetPixels32(), std::vector<Color32>(4, Color32{1, 2, 3, 4}));
    t.SetPixel(1, 1, {1, 0.5f, 0, 1});
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32{255, 128, 0, 255}));
    EXPECT_FLOAT_EQ(t.GetPixel(1, 1).r, 1.0f);  // one channel: .r
    EXPECT_EQ(t.Version(), v0);                 // CPU copy only until Apply
    t.Apply();
    EXPECT_GT(t.Version(), v0);

    ScopedLogCapture log;
    EXPECT_FALSE(t.SetPixels32(std::vector<Color32>(3)));
    EXPECT_TRUE(t.SetPixels(std::vector<glm::vec4>(4, glm::vec4(0, 0, 1, 1))));
    EXPECT_EQ(t.GetPixel32(0, 1), (Color32{0, 0, 255, 255}));
    Texture2D empty(0, -3);  // clamped to one pixel: reads stay valid
    EXPECT_EQ(empty.Width(), 1);
    EXPECT_EQ(empty.Height(), 1);
}

}  // namespace
}  // namespace platform
