// Materials read at once from a "Config" entry of the asset store.
#include "platform/render/material_assets.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "tests/support/temp_dir.h"

namespace platform {
namespace {

// Gives each test its own temporary content folder and a store whose catalogue lists one good
// material, two faulty ones, a sprite and a text. The tests ask for entries by catalogue key or by
// the short name.
class MaterialAssetsTest : public ::testing::Test {
protected:
    MaterialAssetsTest() {
        // One colour fills the image, so the pixel check does not depend on row order.
        Texture2D image(2, 2, {0, 200, 0, 255});
        std::filesystem::create_directories(m_content / "skins");
        EXPECT_TRUE(image.SavePng(m_content / "skins/green.png"));
        // The colours use three notations: six hex digits, eight hex digits with alpha, and an
        // array without alpha. The texture is named by its catalogue key, not by its file path.
        m_content.Write("materials/tip.json", R"({"shader": "Unlit/PencilTip", "renderQueue": 3000,
            "keywords": ["SHINE"], "floats": {"_Glossiness": 0.25},
            "colors": {"_Color": "#FFC107", "_ColorBack": [0.5, 0.25, 0], "_FresnelColor": "#FF000080"},
            "vectors": {"_MainTex_ST": [1, 3, 0, 0.5], "_Wind": [2, 1]},
            "textures": {"_MainTex": "Skins/green"}})");
        m_content.Write("materials/broken.json", "{not json");
        m_content.Write("materials/nameless.json", R"({"colors": {"_Color": [1, 0, 0]}})");
        m_content.Write("notes.txt", "text");
        EXPECT_TRUE(m_store.LoadCatalogueText(R"([
          {"key": "Materials/tip", "name": "tip", "type": "Config", "path": "materials/tip.json"},
          {"key": "Materials/broken", "name": "broken", "type": "Config", "path": "materials/broken.json"},
          {"key": "Materials/nameless", "name": "nameless", "type": "Config", "path": "materials/nameless.json"},
          {"key": "Skins/green", "name": "green", "type": "Sprite", "path": "skins/green.png"},
          {"key": "notes", "name": "notes", "type": "Text", "path": "notes.txt"}
        ])"));
    }
    ::test::TempDir m_content;
    // Declared after the folder because its initialiser reads the folder's path; members are built
    // in order of declaration and destroyed in reverse.
    assets::AssetStore m_store{{m_content.Path(), nullptr}};
};

TEST_F(MaterialAssetsTest, ADocumentGivesTheShaderQueueKeywordsValuesAndTextures) {
    platform::ScopedLogCapture capture;
    // The short name finds the entry, yet the material is named after the full key.
    const MaterialPtr tip = LoadMaterialNow(m_store, "tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Name(), "Materials/tip");
    EXPECT_EQ(tip->ShaderName(), "Unlit/PencilTip");
    // Nothing in the document says transparent; it follows from the render queue of 3000.
    EXPECT_TRUE(tip->IsTransparent());
    EXPECT_TRUE(tip->IsKeywordEnabled("SHINE"));
    EXPECT_FLOAT_EQ(tip->GetFloat("_Glossiness"), 0.25f);
    EXPECT_NEAR(glm::distance(tip->Color(), glm::vec4(1.0f, 193 / 255.0f, 7 / 255.0f, 1.0f)), 0.0f, 1e-6f);
    EXPECT_EQ(tip->GetColor("_ColorBack"), glm::vec4(0.5f, 0.25f, 0.0f, 1.0f)) << "alpha 1 when left out";
    // The last hex pair, 80, is 128 in decimal, so alpha is 128 / 255, about 0.502.
    EXPECT_NEAR(tip->GetColor("_FresnelColor").a, 128 / 255.0f, 1e-6f);
    // The four numbers of _MainTex_ST are scale x, scale y, offset x, offset y.
    EXPECT_EQ(tip->MainTextureScale(), glm::vec2(1, 3));
    EXPECT_EQ(tip->MainTextureOffset(), glm::vec2(0, 0.5f));
    // Components left out of a vector become 0, whereas a colour's missing alpha becomes 1.
    EXPECT_EQ(tip->GetVector("_Wind"), glm::vec4(2, 1, 0, 0));
    ASSERT_NE(tip->MainTexture(), nullptr);
    EXPECT_EQ(tip->MainTexture()->Name(), "Skins/green");
    EXPECT_EQ(tip->MainTexture()->GetPixel32(1, 1), (Color32{0, 200, 0, 255}));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_NE(LoadMaterialNow(m_store, "Materials/tip"), tip) << "each load makes its own material";
}

TEST_F(MaterialAssetsTest, WhatIsNoMaterialIsLoggedAndGivesNone) {
    platform::ScopedLogCapture capture;
    // One key for each way to fail: no entry, a Text entry, a Sprite entry, text that is not JSON,
    // and a document without a shader. Each must log exactly one error, which gives the count of
    // five.
    for (const char* key : {"missing", "notes", "green", "broken", "nameless"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(LoadMaterialNow(m_store, key), nullptr);
    }
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 5u);
    EXPECT_TRUE(capture.Sink().Contains("Material 'Materials/nameless' names no \"shader\""));
    // The top level must be an object. This call comes after the count, so its logging does not
    // affect the five.
    EXPECT_EQ(MaterialFromJson(nlohmann::json::array(), "list", nullptr), nullptr);
}

// A bad value costs only itself: the rest of the material is kept.
TEST_F(MaterialAssetsTest, BadValuesAreLoggedAndLeftOut) {
    const auto document = nlohmann::json::parse(R"({"shader": "Standard", "renderQueue": "late",
        "keywords": ["SHINE", 3], "floats": {"_A": "x", "_B": 2},
        "colors": {"_Bad": "#GG0000", "_Short": [1, 1], "_Long": [1, 1, 1, 1, 1], "_Hex": "#00FF00"},
        "vectors": {"_V": [1], "_W": [1, 2, 3]}, "textures": {"_MainTex": "Skins/none", "_Odd": 4}})");
    platform::ScopedLogCapture capture;
    std::vector<std::string> asked;
    // The stand-alone loader notes each key it is asked for and finds nothing, so the test needs
    // no store and can tell a failed lookup from one never made.
    const MaterialPtr m = MaterialFromJson(document, "mixed", [&](const std::string& key) {
        asked.push_back(key);
        return nullptr;
    });
    ASSERT_NE(m, nullptr);
    // The queue was given as a word, so the material keeps the Geometry queue.
    EXPECT_EQ(m->RenderQueue(), render_queue::Geometry);
    EXPECT_TRUE(m->IsKeywordEnabled("SHINE"));
    EXPECT_FALSE(m->HasProperty("_A"));
    EXPECT_FLOAT_EQ(m->GetFloat("_B"), 2.0f);
    for (const char* name : {"_Bad", "_Short", "_Long", "_V", "_MainTex", "_Odd"}) EXPECT_FALSE(m->HasProperty(name)) << name;
    EXPECT_EQ(m->GetColor("_Hex"), glm::vec4(0, 1, 0, 1));
    // Three numbers are enough for a vector and w is filled with 0, while the single number of _V
    // is refused.
    EXPECT_EQ(m->GetVector("_W"), glm::vec4(1, 2, 3, 0));
    // _Odd holds a number instead of a key, so it is rejected before the loader is called.
    EXPECT_EQ(asked, std::vector<std::string>{"Skins/none"});
    // queue, keyword 3, _A, _Bad, _Short, _Long, _V, _Odd (the missing texture is the loader's to log)
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 8u);
    EXPECT_TRUE(capture.Sink().Contains("Material 'mixed': colors value \"_Bad\" cannot be read"));
}

}  // namespace
}  // namespace platform
