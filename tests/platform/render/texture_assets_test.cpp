// A texture read at once from an image entry of the asset store.
#include "platform/render/texture_assets.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

TEST(LoadTextureNow, ReadsImageEntriesAndRefusesTheRest) {
    ::test::TempDir content;
    Texture2D image(2, 3, {10, 20, 30, 255});
    // A single red corner pixel shows a flip: upside down or mirrored, it would no longer be at
    // (0, 0).
    image.SetPixel32(0, 0, {200, 0, 0, 255});  // bottom-left
    std::filesystem::create_directories(content / "pictures");
    ASSERT_TRUE(image.SavePng(content / "pictures/a.png"));
    // The catalogue lists this as a sprite, but the bytes are no image, so the entry is found and
    // fails only when decoded.
    content.Write("pictures/broken.png", "not a png");
    content.Write("notes.txt", "text");

    assets::AssetStore store({content.Path(), nullptr});
    ASSERT_TRUE(store.LoadCatalogueText(R"([
      {"key": "Pictures/a", "name": "a", "type": "Sprite", "path": "pictures/a.png"},
      {"key": "Pictures/broken", "name": "broken", "type": "Sprite", "path": "pictures/broken.png"},
      {"key": "notes", "name": "notes", "type": "Text", "path": "notes.txt"}
    ])"));

    // The key differs from the path in its capital letter and missing extension, so the file can
    // be found only through the catalogue.
    const TexturePtr byKey = LoadTextureNow(store, "Pictures/a");
    ASSERT_NE(byKey, nullptr);
    EXPECT_EQ(byKey->Width(), 2);
    EXPECT_EQ(byKey->Height(), 3);
    EXPECT_EQ(byKey->GetPixel32(0, 0), (Color32{200, 0, 0, 255})) << "row 0 stays the bottom";
    EXPECT_EQ(byKey->Name(), "Pictures/a");
    EXPECT_NE(LoadTextureNow(store, "a"), nullptr) << "by name too";

    // Opened after the successful loads, so the three lines counted are one for each refusal: an
    // unknown key, a text entry and an undecodable file.
    ScopedLogCapture capture;
    EXPECT_EQ(LoadTextureNow(store, "missing"), nullptr);
    EXPECT_EQ(LoadTextureNow(store, "notes"), nullptr);
    EXPECT_EQ(LoadTextureNow(store, "Pictures/broken"), nullptr);
    EXPECT_EQ(capture.Lines().size(), 3u);
}

}  // namespace
}  // namespace platform
