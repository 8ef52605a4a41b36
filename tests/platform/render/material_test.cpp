/*
 * Checks how materials store their values, when renderers share or copy them, and which value wins
 * when a sub-mesh is drawn. A renderer starts out pointing at a shared material and swaps in a
 * private copy once its own is asked for. Property blocks leave the materials alone: collecting
 * the draw items layers the sub-mesh's block over the renderer's block, the material and the
 * global values. Cloning an object keeps the shared pointers and carries the blocks along.
 */
#include "platform/render/material.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/render_list.h"
#include "platform/render/renderer.h"
#include "tests/platform/render/worn_prism.h"

namespace platform {
namespace {

TEST(Renderer, MaterialIsCopiedOnAccessSharedMaterialIsNot) {
    Engine engine;
    auto shared = std::make_shared<Material>("Standard", "pencil");
    shared->SetColor({1, 0, 0, 1});
    auto& a = engine.CreateGameObject("a").AddComponent<MeshRenderer>(shared);
    auto& b = engine.CreateGameObject("b").AddComponent<MeshRenderer>(shared);

    EXPECT_EQ(a.GetSharedMaterial(), shared);
    // This getter changes the renderer: the first call copies the shared material and puts the
    // copy in the slot. Code that only wants to read should use GetSharedMaterial, or it cuts the
    // renderer off from later edits to the shared one.
    MaterialPtr own = a.GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "pencil (Instance)");
    EXPECT_EQ(a.GetMaterial(), own);        // one copy, made once
    EXPECT_EQ(a.GetSharedMaterial(), own);  // and now what the renderer draws with
    EXPECT_TRUE(a.IsMaterialInstance(0));

    own->SetColor({0, 1, 0, 1});
    EXPECT_EQ(shared->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(b.GetSharedMaterial()->Color(), glm::vec4(1, 0, 0, 1));
    b.GetSharedMaterial()->SetColor({0, 0, 1, 1});  // editing the shared asset reaches every user but a
    EXPECT_EQ(shared->Color(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(a.GetMaterial()->Color(), glm::vec4(0, 1, 0, 1));

    // Assigning a shared material again drops the instance.
    a.SetSharedMaterial(shared);
    // The local pointer still keeps the old copy alive, but the renderer no longer refers to it.
    EXPECT_FALSE(a.IsMaterialInstance(0));
    EXPECT_EQ(a.GetSharedMaterial(), shared);

    // Several slots: every one gets its own copy; empty slots stay empty.
    a.SetSharedMaterials({shared, nullptr});
    // Like the single getter, this one replaces the filled slots with copies; the null slot is
    // kept so that indices still match the sub-meshes.
    const auto& all = a.GetMaterials();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NE(all[0], shared);
    EXPECT_EQ(all[1], nullptr);
}

TEST(Material, TilingOffsetKeywordsAndQueue) {
    Material m("Unlit/Texture");
    EXPECT_EQ(m.MainTextureScale(), glm::vec2(1, 1));
    EXPECT_EQ(m.MainTextureOffset(), glm::vec2(0, 0));
    m.SetMainTextureScale({2, 3});
    m.SetMainTextureOffset({0.5f, 0.25f});
    // Tiling and offset live in one vector, scale in xy and offset in zw, so setting one has to
    // preserve the other.
    EXPECT_EQ(m.GetVector("_MainTex_ST"), glm::vec4(2, 3, 0.5f, 0.25f));
    EXPECT_EQ(m.MainTextureScale(), glm::vec2(2, 3));

    const uint64_t v = m.Version();
    m.EnableKeyword("SHINE");
    EXPECT_TRUE(m.IsKeywordEnabled("SHINE"));
    // The version only has to grow when something changes; the test does not fix the size of the
    // step.
    EXPECT_GT(m.Version(), v);
    m.DisableKeyword("SHINE");
    EXPECT_FALSE(m.IsKeywordEnabled("SHINE"));

    EXPECT_FALSE(m.IsTransparent());
    m.SetTransparent(true);
    // Transparency is expressed through the render queue, so setting the flag moves the material
    // to the transparent queue.
    EXPECT_EQ(m.RenderQueue(), render_queue::Transparent);
    EXPECT_TRUE(m.IsTransparent());

    m.SetFloatArray("_UnlockParts", {-1, 1, -1});
    EXPECT_EQ(m.GetFloatArray("_UnlockParts"), (std::vector<float>{-1, 1, -1}));
    m.SetFloat("_UnlockParts", 2);  // one name, one value: the kind is replaced
    EXPECT_TRUE(m.GetFloatArray("_UnlockParts").empty());
    EXPECT_FLOAT_EQ(m.GetFloat("_UnlockParts"), 2);
    // Reading an unknown name gives zeros, alpha included, rather than a failure.
    EXPECT_EQ(m.GetColor("_Missing"), glm::vec4(0));
}

TEST(Renderer, PropertyBlocksOverrideTheMaterialPerIndexFirst) {
    Engine engine;
    GameObject& go = engine.CreateGameObject("prism");
    go.AddComponent<MeshFilter>(test::WornPrism());  // two sub-meshes: "body" and "tip"
    auto body = std::make_shared<Material>("Pencil", "body");
    body->SetColor("_Color", {1, 1, 1, 1});
    body->SetFloat("_WorldScale", 1);
    body->SetColor("_ColorBack", {0.5f, 0.5f, 0.5f, 1});
    // This material sets no values of its own, so whatever its draw item finds must come from a
    // block or a global.
    auto tip = std::make_shared<Material>("Pencil", "tip");
    auto& r = go.AddComponent<MeshRenderer>();
    r.SetSharedMaterials({body, tip});

    MaterialPropertyBlock whole;
    whole.SetColor("_Color", {1, 0, 0, 1});
    whole.SetFloat("_WorldScale", 0.5f);
    r.SetPropertyBlock(whole);
    MaterialPropertyBlock first;
    // Sets just one of the two names in the renderer's block, which shows whether layers merge by
    // name or replace each other whole.
    first.SetFloat("_WorldScale", 0.25f);
    r.SetPropertyBlock(first, 0);

    Shader::SetGlobalColor("_FresnelColor", {0, 0, 1, 1});
    Shader::SetGlobalColor("_ColorBack", {0, 0, 0, 1});  // the material's own value wins over a global

    Camera& camera = engine.CreateGameObject("camera").AddComponent<Camera>();
    // Moved back along z, with no rotation, so that the prism is in front of the camera when items
    // are collected.
    camera.GetTransform().SetPosition({0, 0.5f, -5});
    const RenderList list = CollectRenderItems(engine, camera);
    ASSERT_EQ(list.Opaque.size(), 2u);
    // The order within the opaque list is not part of the test, so the two items are told apart by
    // their sub-mesh index.
    const DrawItem& bodyItem = list.Opaque[0].SubMesh == 0 ? list.Opaque[0] : list.Opaque[1];
    const DrawItem& tipItem = list.Opaque[0].SubMesh == 0 ? list.Opaque[1] : list.Opaque[0];

    struct Case {
        const DrawItem* Item;
        const char* Name;
        float Expected;
    } floats[] = {
        {&bodyItem, "_WorldScale", 0.25f},  // index block over renderer block over material
        {&tipItem, "_WorldScale", 0.5f},    // no index block for the tip: the renderer block
    };
    // A missing value turns into -1, which matches no expected number and so fails with the
    // property's name.
    for (const auto& c : floats) EXPECT_FLOAT_EQ(c.Item->Properties.FindFloat(c.Name).value_or(-1), c.Expected) << c.Name;
    // The sub-mesh's block has no _Color, so the lookup falls through to the renderer's block
    // instead of stopping at the first layer.
    EXPECT_EQ(bodyItem.Properties.FindColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(bodyItem.Properties.FindColor("_ColorBack"), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(tipItem.Properties.FindColor("_FresnelColor"), glm::vec4(0, 0, 1, 1));
    // Resolve flattens the layers into a single sheet and must keep the same order of precedence.
    const PropertySheet flat = bodyItem.Properties.Resolve();
    EXPECT_FLOAT_EQ(flat.FindFloat("_WorldScale").value(), 0.25f);
    EXPECT_EQ(flat.FindColor("_ColorBack"), glm::vec4(0.5f, 0.5f, 0.5f, 1));
    // The shared materials are untouched.
    EXPECT_FLOAT_EQ(body->GetFloat("_WorldScale"), 1.0f);

    // Blocks are copied out and in; an empty block removes the override.
    MaterialPropertyBlock read;
    r.GetPropertyBlock(read, 0);
    EXPECT_EQ(read, first);
    // Index 5 has no block, and the target is emptied; otherwise it would still hold the values
    // read just before.
    r.GetPropertyBlock(read, 5);
    EXPECT_TRUE(read.IsEmpty());
    // The renderer's block and the one for index 0 are separate, so both are cleared before the
    // check.
    r.SetPropertyBlock(MaterialPropertyBlock{});
    r.SetPropertyBlock(MaterialPropertyBlock{}, 0);
    EXPECT_FALSE(r.HasPropertyBlock());
    EXPECT_EQ(r.RendererBlock(), nullptr);
}

TEST(Renderer, CloneCopiesMaterialsAndBlocks) {
    Engine engine;
    GameObject& go = engine.CreateGameObject("src");
    go.AddComponent<MeshFilter>(meshes::Box());
    auto shared = std::make_shared<Material>();
    auto& r = go.AddComponent<MeshRenderer>(shared);
    MaterialPropertyBlock block;
    block.SetColor("_Color", {0, 1, 0, 1});
    r.SetPropertyBlock(block, 0);
    auto clone = engine.Instantiate(go);
    auto* copy = clone.Get()->GetComponent<MeshRenderer>();
    ASSERT_NE(copy, nullptr);
    // The clone points at the same material object; it does not get an instance of its own.
    EXPECT_EQ(copy->GetSharedMaterial(), shared);
    MaterialPropertyBlock read;
    copy->GetPropertyBlock(read, 0);
    EXPECT_EQ(read, block);
    // The mesh filter is cloned as well, and both filters refer to the same mesh.
    EXPECT_EQ(copy->DrawnMesh(), go.GetComponent<MeshFilter>()->GetSharedMesh());
}

}  // namespace
}  // namespace platform
