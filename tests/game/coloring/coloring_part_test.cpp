// A region's slots: reservation, the nearest free slot, colouring, what the material
// is told, and reading the mask under a texture coordinate.
#include "game/coloring/coloring_part.h"

#include <gtest/gtest.h>

#include "game/coloring/slot_rules.h"
#include "platform/engine/engine.h"
#include "platform/render/renderer.h"

namespace game::coloring {
namespace {

// Pins the order in which slots are handed out. Distance is measured from the index asked for, not
// from the slot taken last: index 2 with count 3 gives 2, 1, 3, whereas measuring on from 1 would
// give 0 as the third.
TEST(SlotRules, ReserveTable) {
    struct Case {
        const char* Name;
        std::vector<int> Reserved;
        int Index;
        int Count;
        std::vector<int> Slots;
        std::vector<int> ReservedAfter;
    };
    // The returned list starts with the index asked for even when nothing was reserved, as {2} for
    // count 0 and {4} for an index outside show. A caller therefore can't take the list as proof
    // of a reservation.
    const Case cases[] = {
        {"nearest free slots after the index", {0, 1, 1, 0, 0}, 0, 3, {0, 3, 4}, {1, 1, 1, 1, 1}},
        {"a tie goes to the lower slot", {0, 0, 0, 0, 0}, 2, 2, {2, 1}, {0, 1, 1, 0, 0}},
        {"both sides, lower first", {0, 0, 0, 0, 0}, 2, 3, {2, 1, 3}, {0, 1, 1, 1, 0}},
        {"count 0 reserves nothing", {0, 0, 0, 0, 0}, 2, 0, {2}, {0, 0, 0, 0, 0}},
        {"count 1 is the index alone", {0, 0, 0}, 1, 1, {1}, {0, 1, 0}},
        {"stops early when the region is full", {0, 1, 0}, 0, 5, {0, 2}, {1, 1, 1}},
        {"an index outside reserves nothing", {0, 0}, 4, 2, {4}, {0, 0}},
    };
    for (const Case& c : cases) {
        // ReserveSlots marks the slots in the vector it is given, so it works on a copy and the
        // table stays constant.
        std::vector<int> reserved = c.Reserved;
        EXPECT_EQ(ReserveSlots(reserved, c.Index, c.Count), c.Slots) << c.Name;
        EXPECT_EQ(reserved, c.ReservedAfter) << c.Name;
    }
}

TEST(SlotRules, NearestFreeSlotSkipsTheIndexAndTiesLow) {
    EXPECT_EQ(NearestFreeSlot({0, 0, 0}, 1), 0);
    // Slots 1 and 3 are both free at distance 1 from slot 2, and the lower one wins.
    EXPECT_EQ(NearestFreeSlot({1, 0, 1, 0, 0}, 2), 1);
    EXPECT_EQ(NearestFreeSlot({0, 1, 1}, 0), -1) << "only the index itself is free";
    EXPECT_EQ(NearestFreeSlot({}, 0), -1);
    // Unlike NearestFreeSlot, this search has no starting index: it takes the lowest free slot and
    // gives -1 when there is none.
    EXPECT_EQ(FirstFreeSlot({1, 1, 0, 0}), 2);
    EXPECT_EQ(FirstFreeSlot({1, 1}), -1);
}

class ColoringPartTest : public ::testing::Test {
protected:
    // The renderer and its material are added before the part, because the part passes its
    // textures, slot count and colours on to that material. The mask may be left out for tests
    // that read no texels.
    ColoringPart& MakePart(int maskParts, platform::TexturePtr mask = nullptr) {
        auto& object = m_engine.CreateGameObject("region");
        object.AddComponent<platform::MeshRenderer>(std::make_shared<platform::Material>("Picture"));
        auto& part = object.AddComponent<ColoringPart>();
        part.SetData(ColorType::Blue, m_main, std::move(mask), maskParts, {});
        return part;
    }
    platform::Material& MaterialOf(ColoringPart& part) { return *part.GetMeshRenderer()->GetMaterial(); }

    platform::Engine m_engine;
    platform::TexturePtr m_main = std::make_shared<platform::Texture2D>(4, 4);
};

TEST_F(ColoringPartTest, RestoresProgressAndTellsTheMaterial) {
    ColoringPart& part = MakePart(4, m_main);
    // What counts is whether an entry is negative. The 7 at position 3 is restored as 3, which
    // keeps the rule that a coloured slot holds its own index.
    GameData::ColoringPartProgress progress{{-1, 1, -1, 7}};  // a stored 7 still means "slot 3 coloured"
    part.Initialize(&progress, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(part.UnlockParts(), (std::vector<int>{-1, 1, -1, 3}));
    EXPECT_EQ(part.ReservedParts(), (std::vector<int>{0, 1, 0, 1})) << "coloured slots are reserved, no others";

    platform::Material& material = MaterialOf(part);
    EXPECT_EQ(material.GetTexture("_MainTex"), m_main);
    EXPECT_EQ(material.GetTexture("_MaskTex"), m_main);
    EXPECT_EQ(material.GetInt("_PartCount"), 4);
    // The three-part channel selector is widened to four components with 0 in the last.
    EXPECT_EQ(material.GetVector("_ChannelMask"), glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(material.GetFloatArray("_UnlockParts"), (std::vector<float>{-1, 1, -1, 3}));

    // Colouring a slot updates the material's array in the same call; no later step is needed.
    part.UnlockPart(2);
    EXPECT_EQ(material.GetFloatArray("_UnlockParts"), (std::vector<float>{-1, 1, 2, 3}));
    part.UnlockPart(9);  // outside the region
    EXPECT_EQ(part.UnlockParts(), (std::vector<int>{-1, 1, 2, 3}));

    // Without a record every slot starts blank.
    part.Initialize(nullptr, {1.0f, 0.0f, 0.0f});
    // Initialising the same part again replaces its state, so the slots coloured above leave
    // neither colours nor reservations behind.
    EXPECT_EQ(part.UnlockParts(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(part.HasFreeSlot());
}

TEST_F(ColoringPartTest, ANegativeSlotCountIsClampedToNoSlots) {
    ColoringPart& part = MakePart(-3);
    part.Initialize(nullptr, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(part.MaskParts(), 0);
    EXPECT_TRUE(part.UnlockParts().empty());
    EXPECT_FALSE(part.HasFreeSlot());
    // The index is handed back although there is no slot 0 to reserve, which is why IsReserved is
    // asked separately.
    EXPECT_EQ(part.ReservePart(0, 2), (std::vector<int>{0}));
    EXPECT_FALSE(part.IsReserved(0));
    EXPECT_EQ(part.GetNearIndex(0), -1);
    EXPECT_EQ(MaterialOf(part).GetInt("_PartCount"), 0);
    EXPECT_TRUE(MaterialOf(part).GetFloatArray("_UnlockParts").empty());
}

TEST_F(ColoringPartTest, ReadsTheSlotUnderATextureCoordinateInThePicturesChannel) {
    // Columns hold the levels of 3 slots in green, and noise in red; row 0 is the bottom.
    auto mask = std::make_shared<platform::Texture2D>(3, 2);
    const std::uint8_t levels[3] = {0, 128, 255};  // 128 is just past the half of 0..1: slot 1
    // Red differs by row and green by column, so a read from the wrong channel or the wrong row
    // gives another slot. Red is 255 in row 0 and 155 in row 1.
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y) mask->SetPixel32(x, y, {static_cast<std::uint8_t>(255 - 100 * y), levels[x], 0, 255});
    ColoringPart& part = MakePart(3, mask);
    part.Initialize(nullptr, {0.0f, 1.0f, 0.0f});
    // The coordinate is scaled by the size and cut down to a texel: 0.1 * 3 = 0.3 is column 0, 0.5
    // * 3 = 1.5 column 1 and 0.9 * 3 = 2.7 column 2.
    EXPECT_EQ(part.ReadSlotAtUv({0.1f, 0.9f}), 0);
    EXPECT_EQ(part.ReadSlotAtUv({0.5f, 0.2f}), 1);
    EXPECT_EQ(part.ReadSlotAtUv({0.9f, 0.5f}), 2);
    EXPECT_EQ(part.ReadSlotAtUv({1.0f, 1.0f}), 2) << "the far edge is the last texel, not a wrap to the first";
    EXPECT_EQ(part.ReadSlotAtUv({-0.5f, 0.0f}), 0);

    // Only the channel changes. In the top row 155 / 255 * 2 is about 1.22, which rounds to slot
    // 1.
    part.Initialize(nullptr, {1.0f, 0.0f, 0.0f});
    EXPECT_EQ(part.ReadSlotAtUv({0.5f, 0.2f}), 2) << "red 255 in the bottom row";
    EXPECT_EQ(part.ReadSlotAtUv({0.5f, 0.8f}), 1) << "red 155 in the top row";
}

}  // namespace
}  // namespace game::coloring
