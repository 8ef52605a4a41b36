/*
 * Draws canvases into a test window and reads pixels back to check where images, text and sliders
 * land and in which colours. The fixture makes one canvas unit equal one pixel and clears to
 * black, so rectangle numbers can be used directly as pixel coordinates, counted from the bottom
 * left. A test builds its elements first, calls Frame to render them, and only then samples with
 * At. Text is judged by the extent of its bright pixels rather than by exact glyph shapes.
 */
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "tests/sdl/window_fixture.h"

namespace platform::sdl::test {
namespace {

// Sprites by key, made by the test.
class FakeSprites final : public ISpriteSource {
public:
    // Returns null for an unknown key; the renderer is then expected to draw the image's plain
    // colour.
    std::shared_ptr<const TextureData> FindSprite(const std::string& key) override {
        const auto it = sprites.find(key);
        return it == sprites.end() ? nullptr : it->second;
    }
    std::unordered_map<std::string, std::shared_ptr<const TextureData>> sprites;
};

// A canvas in screen pixels (reference = window size, scale 1) over a sky turned off.
class CanvasDrawTest : public WindowTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines after it use the runner.
        WindowTest::SetUp();
        // A black background with the sky off gives undrawn pixels a known colour, which the
        // checks beside and beyond shapes depend on.
        runner->SceneSource = [](SceneFrame& frame) {
            frame.Sky.Enabled = false;
            frame.ClearColor = {0, 0, 0, 1};
        };
        runner->SetSprites(&sprites);
        canvas = &MakeCanvas("Canvas", 0);
    }
    ui::Canvas& MakeCanvas(const std::string& name, int order) {
        GameObject& go = engine.CreateGameObject(name);
        ui::Canvas& c = go.AddComponent<ui::Canvas>();
        c.SetSortOrder(order);
        // A reference resolution equal to the window size gives a scale of 1.
        go.AddComponent<ui::CanvasScaler>().SetReferenceResolution({float(kWidth), float(kHeight)});
        go.AddComponent<ui::RectTransform>();
        return c;
    }
    GameObject& Element(const std::string& name, Transform& parent, glm::vec2 at, glm::vec2 extent) {
        GameObject& go = engine.CreateGameObject(name, &parent);
        auto& r = go.AddComponent<ui::RectTransform>();
        // With anchors and pivot at zero, the position is the offset from the parent's bottom-left
        // corner to the element's own, and the size delta is its full size.
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetAnchoredPosition(at);
        r.SetSizeDelta(extent);
        return go;
    }
    ui::Image& Box(const std::string& name, Transform& parent, glm::vec2 at, glm::vec2 extent, glm::vec4 colour) {
        auto& image = Element(name, parent, at, extent).AddComponent<ui::Image>();
        image.SetColor(colour);
        return image;
    }
    Transform& Root() { return canvas->GetTransform(); }

    FakeSprites sprites;
    ui::Canvas* canvas = nullptr;
};

TEST_F(CanvasDrawTest, ImagesLandWhereTheirRectsAreWithSpriteAlphaFillAndOrder) {
    Box("Red", Root(), {50, 100}, {200, 100}, {1, 0, 0, 1});
    // A 2x2 sprite: bottom row blue, top row yellow (rows bottom first).
    auto sprite = std::make_shared<TextureData>();
    sprite->Width = sprite->Height = 2;
    sprite->Linear = false;
    // Four RGBA pixels of four bytes: two blue for the bottom row, then two yellow for the top.
    sprite->Pixels = {0, 0, 255, 255, 0, 0, 255, 255, 255, 255, 0, 255, 255, 255, 0, 255};
    sprite->Version = 1;
    sprites.sprites["two_tone"] = sprite;
    Box("Sprite", Root(), {300, 100}, {100, 100}, {1, 1, 1, 1}).SetSpriteKey("two_tone");
    // An unknown sprite key falls back to the colour.
    Box("Missing", Root(), {300, 300}, {100, 100}, {0, 1, 0, 1}).SetSpriteKey("nowhere");
    // Half filled: the left half only.
    ui::Image& filled = Box("Filled", Root(), {50, 300}, {200, 50}, {1, 1, 1, 1});
    filled.SetType(ui::ImageType::Filled);
    // Half of the 200-wide box starting at x 50 covers 50..150, so the probe at x 100 is white and
    // the one at 200 stays black.
    filled.SetFillAmount(0.5f);
    // A faded group: half of the blue over black.
    GameObject& group = Element("Group", Root(), {50, 500}, {100, 100});
    // The image keeps alpha 1 and the group supplies the fade: 255 * 0.5 gives about 128 blue over
    // black.
    group.AddComponent<ui::CanvasGroup>().SetAlpha(0.5f);
    Box("Faded", group.GetTransform(), {0, 0}, {100, 100}, {0, 0, 1, 1});
    // Sort order beats creation: the canvas made later but ordered lower is below.
    ui::Canvas& low = MakeCanvas("Low", -5);
    Box("Under", low.GetTransform(), {300, 500}, {100, 100}, {1, 0, 1, 1});
    Box("Over", Root(), {300, 500}, {100, 100}, {0, 1, 1, 1});

    Frame();
    struct Case {
        const char* what;
        glm::ivec2 at;
        glm::ivec3 want;
    };
    // Probes sit well inside a shape or a few pixels outside it. The red box ends at y 200, for
    // example, so y 205 must be black.
    const Case cases[] = {
        {"inside red", {150, 150}, {255, 0, 0}},
        {"left of red", {40, 150}, {0, 0, 0}},
        {"above red", {150, 205}, {0, 0, 0}},
        {"sprite bottom", {350, 120}, {0, 0, 255}},
        {"sprite top", {350, 180}, {255, 255, 0}},
        {"missing sprite: colour", {350, 350}, {0, 255, 0}},
        {"filled half", {100, 325}, {255, 255, 255}},
        {"beyond the fill", {200, 325}, {0, 0, 0}},
        {"group alpha", {100, 550}, {0, 0, 128}},
        {"higher order on top", {350, 550}, {0, 255, 255}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(At(c.at.x, c.at.y), c.want)) << c.what << ": " << Show(At(c.at.x, c.at.y));
}

TEST_F(CanvasDrawTest, TextIsDrawnInsideItsRectAsAligned) {
    Box("Back", Root(), {20, 400}, {500, 200}, {0, 0, 0.4f, 1});
    // Puts a white label over the back box's rectangle and returns the object, so that it can be
    // destroyed before the next alignment is tried.
    auto place = [&](ui::TextAlignment alignment) {
        GameObject& go = Element("Label", Root(), {20, 400}, {500, 200});
        auto& text = go.AddComponent<ui::Text>("Hello");
        text.SetFontSize(40);
        text.SetColor({1, 1, 1, 1});
        text.SetAlignment(alignment);
        return &go;
    };
    // Bounding box of the white pixels inside the back rect.
    auto inkBox = [&] {
        // The corners start inverted, so the first bright pixel sets both. If none is found, hi
        // stays at -1, which the assertions after each call detect.
        glm::ivec2 lo{10000}, hi{-1};
        for (int y = 400; y < 600; ++y)
            for (int x = 20; x < 520; ++x)
                if (At(x, y).r > 128) lo = glm::min(lo, {x, y}), hi = glm::max(hi, {x, y});
        return std::pair{lo, hi};
    };
    GameObject* label = place(ui::TextAlignment::MiddleCenter);
    Frame();
    auto [lo, hi] = inkBox();
    ASSERT_GE(hi.x, 0) << "no text drawn";
    // The rectangle's centre is 20 + 250 = 270 by 400 + 100 = 500. The tolerance allows for ink
    // that does not fill its line evenly.
    const glm::vec2 centre = glm::vec2(lo + hi) * 0.5f;
    EXPECT_NEAR(centre.x, 270.0f, 12.0f);
    EXPECT_NEAR(centre.y, 500.0f, 14.0f);
    EXPECT_GT(hi.x - lo.x, 60);   // five glyphs at size 40
    EXPECT_LT(hi.y - lo.y, 60);   // one line

    // The old label has to go first, or its pixels would be counted in the second bounding box.
    engine.Destroy(*label);
    place(ui::TextAlignment::UpperLeft);
    Frame();
    std::tie(lo, hi) = inkBox();
    ASSERT_GE(hi.x, 0);
    EXPECT_LT(lo.x, 30);
    // Here y grows upwards and the rectangle's top is at 600, so upper text has its highest ink
    // near that value.
    EXPECT_GT(hi.y, 570);
}

TEST_F(CanvasDrawTest, LongTextWrapsAtSpacesToTheRectWidth) {
    GameObject& go = Element("Label", Root(), {20, 300}, {200, 400});
    auto& text = go.AddComponent<ui::Text>("one two three four five six");
    text.SetFontSize(30);
    text.SetAlignment(ui::TextAlignment::UpperLeft);
    Frame();
    // Columns are scanned across the whole window, not just the rectangle, so that text running
    // past the right edge is seen.
    int maxX = -1, minY = 10000;
    for (int y = 300; y < 700; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (At(x, y).r > 128) maxX = std::max(maxX, x), minY = std::min(minY, y);
    // The right edge is 20 + 200 = 220; two more pixels are tolerated.
    EXPECT_LE(maxX, 222);    // nothing past the rect's right edge
    // Ink reaching further below the top than one line height proves that a second line was drawn.
    EXPECT_GT(700 - minY, runner->GetFont().LineHeight(30));  // more than one line below the top
}

TEST_F(CanvasDrawTest, SliderWithoutGraphicsShowsItsValue) {
    GameObject& go = Element("Slider", Root(), {100, 100}, {300, 40});
    // A quarter of the 300-wide slider fills x 100..175. The probe at 130 falls in the fill and
    // the one at 300 on the bare track.
    go.AddComponent<ui::Slider>().SetValue(0.25f);
    Frame();
    EXPECT_TRUE(Near(At(130, 120), {255, 255, 255})) << Show(At(130, 120));
    const glm::ivec4 track = At(300, 120);
    // The track must be visible against the black background yet clearly darker than the white
    // fill.
    EXPECT_TRUE(track.r > 10 && track.r < 100) << Show(track);
}

}  // namespace
}  // namespace platform::sdl::test
