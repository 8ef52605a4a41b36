/*
 * Checks how picture frames and decorations choose a skin, build their models, and reveal a
 * picture. A slot is made from bare engine objects, given its parts and then constructed from the
 * container; Initialize picks the equipped skin, or grants and equips the default, and builds the
 * model under the slot's roots. Ownership is kept in the user's items, under an id joined from the
 * skin and the picture or room number, such as frame_gold_3. The tests therefore call Build, then
 * Own, and only then Initialize. Destruction is checked after an engine step.
 */
#include <gtest/gtest.h>

#include "core/ui/injected_template.h"
#include "game/utils/highlight.h"
#include "meta/gallery/slots/decoration_item.h"
#include "meta/gallery/slots/decoration_model.h"
#include "meta/gallery/slots/picture_item.h"
#include "meta/gallery/slots/picture_model.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "tests/meta/shop/skin_fixture.h"

namespace shoptest {
namespace {

using meta::DecorationItem;
using meta::PictureItem;
using meta::PictureModel;

class SlotsTest : public SkinFixture {
protected:
    // Makes a slot with a single model root, ready but not initialized, so that a test can still
    // choose the flags. The parts are set before Construct, and the picture number becomes the
    // ending of the ids under which its skins are owned.
    PictureItem& Frame(int pictureId, std::string defaultSkin = "frame_default") {
        platform::GameObject& slot = m_engine.CreateGameObject("Frame" + std::to_string(pictureId));
        platform::GameObject& root = m_engine.CreateGameObject("Models", &slot.GetTransform());
        auto& item = slot.AddComponent<PictureItem>(meta::PictureItemDesc{"frame", pictureId, std::move(defaultSkin)});
        item.SetParts({nullptr, &root, nullptr});
        item.Construct(*m_container);
        return item;
    }
    // The number of roots decides how many copies of the skin's model the slot builds, one under
    // each.
    DecorationItem& Decoration(meta::ShopItemType type, std::string defaultSkin, int roots) {
        platform::GameObject& slot = m_engine.CreateGameObject("Decoration");
        meta::DecorationItemParts parts;
        for (int i = 0; i < roots; ++i) parts.ModelRoots.push_back(&m_engine.CreateGameObject("Root", &slot.GetTransform()));
        auto& item = slot.AddComponent<DecorationItem>(meta::DecorationItemDesc{"decoration", type, std::move(defaultSkin)});
        item.SetParts(parts);
        item.Construct(*m_container);
        return item;
    }
    // A missing object counts as inactive, so the result of Child can be passed in directly. Only
    // the object's own flag is read, not its parents'.
    static bool Active(const platform::GameObject* object) { return object && object->ActiveSelf(); }
    // Looks at direct children only and returns the first with the name, or null. The readers
    // below use the result at once, so they are meant for models that do have a Cover and a
    // Picture.
    static platform::GameObject* Child(PictureModel& model, const char* name) {
        for (platform::Transform* child : model.GetTransform().Children())
            if (child->GetGameObject().Name() == name) return &child->GetGameObject();
        return nullptr;
    }
    // A cover shines when it has the highlight component and the keyword is enabled on its first
    // material. Without the component the material is not looked at.
    static bool Shines(PictureModel& model) {
        auto* highlight = Child(model, "Cover")->GetComponent<game::Highlight>();
        auto* renderer = Child(model, "Cover")->GetComponent<platform::Renderer>();
        return highlight && renderer->GetMaterials()[0]->IsKeywordEnabled(game::Highlight::Keyword);
    }
    // The texture is set in the renderer's property block for material 0, not on the material
    // itself, so it has to be read from there.
    static platform::TexturePtr Texture(PictureModel& model) {
        platform::MaterialPropertyBlock block;
        Child(model, "Picture")->GetComponentInChildren<platform::Renderer>()->GetPropertyBlock(block, 0);
        return block.GetTexture(PictureModel::MainTexProperty);
    }
    // The first two numbers are the scale and the last two the offset, so (1, 1, 0, 0) means the
    // whole texture.
    static glm::vec4 Tiling(PictureModel& model) {
        platform::MaterialPropertyBlock block;
        Child(model, "Picture")->GetComponentInChildren<platform::Renderer>()->GetPropertyBlock(block, 0);
        return block.GetVector(PictureModel::MainTexStProperty);
    }
};

TEST_F(SlotsTest, APictureShowsItsEquippedSkinAndAnotherGetsTheDefaultGrantedOnce) {
    Build();
    // Gives the user the gold frame for picture 3 and equips it there; picture 4 gets nothing.
    Own("frame_gold", 3, true);
    PictureItem& three = Frame(3);
    PictureItem& four = Frame(4);
    three.Initialize(true, false);
    // Compares addresses: the slot must point at the shop's own config object, not at one that
    // merely looks alike. As an equipped skin was found, the default must be neither granted nor
    // equipped for this picture.
    EXPECT_EQ(three.CurrentConfig(), &Skin("frame_gold"));
    EXPECT_FALSE(IsEquipped("frame_default_3"));
    EXPECT_EQ(GetUser().GetItem("frame_default_3"), nullptr);

    four.Initialize(true, false);
    EXPECT_EQ(four.CurrentConfig(), &Skin("frame_default"));
    ASSERT_NE(GetUser().GetItem("frame_default_4"), nullptr);
    EXPECT_EQ(EquippedCount("frame_default_4"), 1);
    EXPECT_TRUE(IsEquipped("frame_gold_3"));  // equipping the default unequips nothing
    EXPECT_NE(m_prefs.GetString(GetUser().FullName()).find("frame_default_4"), std::string::npos);  // saved
}

TEST_F(SlotsTest, TheScanTakesTheFirstSkinOfTheShopListAndPassesOverOtherKinds) {
    struct Case {
        std::vector<std::string> Equipped;
        std::string Shown;
    };
    // In the first row the combo frame is equipped first, yet the gold one is shown because it
    // comes earlier in the shop list. In the last row the only owned item is a decoration, which a
    // frame must pass over and take its default.
    const std::vector<Case> cases = {
        {{"frame_combo", "frame_gold"}, "frame_gold"},  // list order, not the order equipped
        {{"decor_vase", "frame_late"}, "frame_late"},   // a decoration owned with the same ext id
        {{"decor_vase"}, "frame_default"},
    };
    // The number goes up with each case, so the owned ids differ from those of the case before.
    int picture = 0;
    for (const Case& c : cases) {
        Build();
        for (const auto& id : c.Equipped) Own(id, picture, true);
        PictureItem& item = Frame(picture);
        item.Initialize(true, false);
        ASSERT_NE(item.CurrentConfig(), nullptr);
        EXPECT_EQ(item.CurrentConfig()->Id(), c.Shown) << picture;
        ++picture;
    }
}

TEST_F(SlotsTest, ADefaultSkinMissingFromTheShopListIsGrantedOnlyOnceOverManyOpenings) {
    // The scan goes through the shop list and cannot find this default there, even once it is
    // owned. Each opening thus falls back to the default again, and the item's value must stay at
    // 1 instead of growing to 3.
    m_shopConfig->Items() = {"frame_gold"};  // the default skin is not listed
    Build();
    PictureItem& item = Frame(2);
    for (int opening = 0; opening < 3; ++opening) {
        item.Initialize(true, false);
        EXPECT_EQ(item.CurrentConfig(), &Skin("frame_default"));
        item.DeInitialize();
        // Lets the closed model be destroyed before the slot opens again.
        Step();
    }
    ASSERT_NE(GetUser().GetItem("frame_default_2"), nullptr);
    EXPECT_EQ(GetUser().GetItem("frame_default_2")->Value(), 1.0);
    EXPECT_EQ(EquippedCount("frame_default_2"), 1);
}

TEST_F(SlotsTest, AFrameShowsItsPictureTheCoverOrTheShiningCover) {
    Build();
    struct Case {
        bool Unlock, Manual;
        bool Picture, Cover, Shine;
    };
    // A locked frame shows a plain cover. An unlocked one that waits for a manual reveal shows the
    // shining cover, and one unlocked without waiting shows its picture. NeedUnlock follows the
    // manual flag in all three.
    for (const Case c : {Case{false, false, false, true, false}, Case{true, true, false, true, true},
                         Case{true, false, true, false, false}}) {
        PictureItem& item = Frame(2);
        item.Initialize(c.Unlock, c.Manual);
        PictureModel* model = item.CurrentModel();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(Active(Child(*model, "Picture")), c.Picture) << c.Unlock << c.Manual;
        EXPECT_EQ(Active(Child(*model, "Cover")), c.Cover) << c.Unlock << c.Manual;
        EXPECT_EQ(Shines(*model), c.Shine) << c.Unlock << c.Manual;
        EXPECT_EQ(item.NeedUnlock(), c.Manual);
    }
}

TEST_F(SlotsTest, AShownPictureTakesTheTilingListedForItsIdOrTheWholeTextureWithAWarning) {
    Build();
    // The slot number is an index into this list, so slot 0 shows picture 3 and slot 1 shows
    // picture 5.
    m_common->coloringPictures = {3, 5};
    platform::ScopedLogCapture log;
    PictureItem& listed = Frame(0);  // slot 0 shows picture 3
    listed.Initialize(true, false);
    EXPECT_EQ(listed.CurrentModel()->ColoringItem()->Id, 3);
    EXPECT_EQ(Tiling(*listed.CurrentModel()), glm::vec4(2.5f, 1.0f, 0.3f, 0.0f));
    ASSERT_NE(Texture(*listed.CurrentModel()), nullptr);  // the coloured picture
    EXPECT_EQ(Texture(*listed.CurrentModel())->Width(), 256);
    EXPECT_FALSE(log.Sink().Contains("lists no tiling"));

    PictureItem& unlisted = Frame(1);  // picture 5 has no entry in the frame
    unlisted.Initialize(true, false);
    EXPECT_EQ(Tiling(*unlisted.CurrentModel()), glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
    // The capture covers both slots, and the check before the second one found no such warning, so
    // this one belongs to picture 5. A missing entry falls back to the whole texture and is no
    // error.
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Warning, "lists no tiling for picture 5"), 1u);
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Error), 0u);
}

TEST_F(SlotsTest, TheRevealShowsThePictureAtOnceAndTakesTheCoverAwayAfterTheUncoverTime) {
    Build();
    PictureItem& item = Frame(1);
    item.Initialize(true, true);
    PictureModel& model = *item.CurrentModel();
    ASSERT_TRUE(Shines(model));
    // The picture turns active behind the cover at once and the shine stops, while the cover stays
    // until its animation ends. The need to unlock is cleared at the start, so during the
    // animation NeedUnlock is false and IsUnlocking true.
    item.UnlockPicture();
    EXPECT_FALSE(item.NeedUnlock());
    EXPECT_TRUE(item.IsUnlocking());
    EXPECT_TRUE(Active(Child(model, "Picture")));
    EXPECT_TRUE(Active(Child(model, "Cover")));
    EXPECT_FALSE(Shines(model));
    // The two checks lie on either side of the end: the cover is still there after about 2.4
    // seconds and gone some 0.2 later. The casts drop a fraction of a step.
    Step(static_cast<int>(2.4f / kStep));
    EXPECT_TRUE(Active(Child(model, "Cover")));
    Step(static_cast<int>(0.2f / kStep));
    EXPECT_FALSE(Active(Child(model, "Cover")));
    EXPECT_FALSE(item.IsUnlocking());
}

TEST_F(SlotsTest, WithoutACoverAnimatorTheRevealIsImmediate) {
    Build();
    platform::GameObject& frame = m_engine.CreateGameObject("Plain");
    platform::GameObject& picture = m_engine.CreateGameObject("Picture", &frame.GetTransform());
    platform::GameObject& cover = m_engine.CreateGameObject("Cover", &frame.GetTransform());
    auto& model = frame.AddComponent<PictureModel>();
    // The frame is put together by hand with just a picture and a cover; with no animator there is
    // nothing to wait for.
    model.SetParts({nullptr, nullptr, &picture, &cover, nullptr, nullptr});
    model.Initialize(m_coloring->GetColoringItemParams(0), true, true);
    platform::ScopedLogCapture log;
    model.UnlockPicture();
    // No step runs after UnlockPicture, so the cover must be gone within the call itself.
    EXPECT_FALSE(model.IsUnlocking());
    EXPECT_TRUE(picture.ActiveSelf());
    EXPECT_FALSE(cover.ActiveSelf());
    EXPECT_TRUE(log.Sink().Contains("has no renderer"));  // nothing to show the texture on, said once
}

TEST_F(SlotsTest, ReSkinningRebuildsTheFrameAndClosingDestroysIt) {
    Build();
    PictureItem& item = Frame(0);
    item.Initialize(true, false);
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    platform::Ref<PictureModel> first(item.CurrentModel());
    item.ApplySkin(&Skin("frame_gold"));
    // The old model is gone after this step, while the slot already points to its replacement.
    Step();
    EXPECT_FALSE(first);
    ASSERT_NE(item.CurrentModel(), nullptr);
    EXPECT_EQ(item.CurrentConfig(), &Skin("frame_gold"));
    ASSERT_NE(item.GetUiPoint(), nullptr);
    platform::Ref<PictureModel> second(item.CurrentModel());
    item.ApplySkin(nullptr);  // kept as it is
    EXPECT_EQ(item.CurrentModel(), second.Get());
    item.DeInitialize();
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(item.CurrentModel(), nullptr);
    EXPECT_EQ(item.GetUiPoint(), nullptr);
}

TEST_F(SlotsTest, ADecorationSkinIsBuiltUnderEveryRootAndChosenByItsRoomAndCategory) {
    Build();
    Own("decor_vase", 2, true);
    Own("column_marble", 1, true);
    // Two roots for the vase slot, one for the column. Both are opened for room 2, so only items
    // owned with that number and of the slot's own type can match.
    DecorationItem& decor = Decoration(meta::ShopItemType::Decor, "decor_default", 2);
    DecorationItem& column = Decoration(meta::ShopItemType::Column, "column_default", 1);
    decor.Initialize(2);
    column.Initialize(2);  // the marble column is owned for room 1 only
    EXPECT_EQ(decor.CurrentConfig(), &Skin("decor_vase"));
    ASSERT_EQ(decor.CurrentModels().size(), 2u);
    // A slot with several models has one point for the interface, that of its first model.
    EXPECT_EQ(decor.GetUiPoint(), decor.CurrentModels().front()->UiPoint());
    EXPECT_EQ(column.CurrentConfig(), &Skin("column_default"));
    // The default is granted just where no equipped skin was found: the column gets it, the vase
    // slot does not.
    EXPECT_TRUE(IsEquipped("column_default_2"));
    EXPECT_FALSE(IsEquipped("decor_default_2"));

    decor.ApplySkin(&Skin("decor_default"));
    Step();
    // Still two, not four: the new models replace the old ones under the same roots.
    EXPECT_EQ(decor.CurrentModels().size(), 2u);
    decor.DeInitialize();
    Step();
    EXPECT_TRUE(decor.CurrentModels().empty());
    EXPECT_EQ(decor.GetUiPoint(), nullptr);
}

}  // namespace
}  // namespace shoptest
