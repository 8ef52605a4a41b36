// The slot count of a throw from the upgrade value and the random draw, and the choice
// of the target over its branches.
#include "game/coloring/throw_target.h"

#include <gtest/gtest.h>

#include "game/configs/upgrade_params_config.h"

namespace game::coloring {
namespace {

// The whole part of the value is certain, and the fraction is the chance of one more slot. The
// extra one is granted when the draw is not above the fraction.
TEST(ThrowSlotCount, FromValueAndDraw) {
    struct Case {
        float Value;
        float Random;
        int Count;
    };
    // With value 2.5 a draw of 0.5 still gives 3 and 0.51 gives 2. Values of zero and below give 0
    // even for a draw of 0, which would otherwise add one. The boundary values 0.5 and 0.25 are
    // exact in binary, so the equal cases do not hang on rounding.
    const Case cases[] = {
        {1.0f, 0.0f, 2},  // whole value: one more only for a draw of exactly 0
        {1.0f, 0.3f, 1},  {1.0f, 1.0f, 1},  {2.5f, 0.5f, 3},  {2.5f, 0.51f, 2}, {2.5f, 0.0f, 3},
        {0.25f, 0.25f, 1}, {0.25f, 0.3f, 0}, {0.0f, 0.0f, 0},  {-1.0f, 0.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ThrowSlotCount(c.Value, c.Random), c.Count) << "v " << c.Value << " r " << c.Random;
}

TEST(ColoringChanceValue, PastTheTableTheLastRowWithoutATableOne) {
    UpgradeParamsConfig config;
    // The other upgrade comes first and holds 7, so a lookup that ignored the type would stand
    // out.
    config.m_parameters = {{UpgradeParamType::StartCount, {{0, 7.0f}}},
                           {UpgradeParamType::ColoringChance, {{0, 1.0f}, {100, 1.25f}, {200, 2.5f}}}};
    EXPECT_FLOAT_EQ(ColoringChanceValue(&config, 0), 1.0f);
    EXPECT_FLOAT_EQ(ColoringChanceValue(&config, 2), 2.5f);
    EXPECT_FLOAT_EQ(ColoringChanceValue(&config, 3), 2.5f) << "bought to the end of the table";
    EXPECT_FLOAT_EQ(ColoringChanceValue(&config, 400), 2.5f);
    EXPECT_FLOAT_EQ(ColoringChanceValue(&config, -2), 1.0f) << "a damaged level";
    EXPECT_FLOAT_EQ(ColoringChanceValue(nullptr, 3), 1.0f);
    // Removes the chance table and leaves only the start count. The answer has to be the default
    // 1, not that table's 7.
    config.m_parameters.pop_back();
    EXPECT_FLOAT_EQ(ColoringChanceValue(&config, 0), 1.0f);
}

// Each case sets up one branch of the choice, with positions picked so that the nearest region can
// be worked out by hand.
TEST(ChooseThrowTarget, Branches) {
    using K = ThrowTarget::Kind;
    constexpr ColorType R = ColorType::Red, G = ColorType::Green, B = ColorType::Blue;
    const glm::vec3 left{-1, 0, 0}, right{1, 0, 0}, farRight{3, 0, 0};
    struct Case {
        const char* Name;
        // A region view is its colour, its position and one flag per slot, where 1 means taken.
        std::vector<RegionView> Regions;
        // A colour with how many pencils of it can still be thrown. A count of 0 means the colour
        // is present but not held.
        std::vector<SquadColor> Squad;
        // Index into Regions, or -1 when the throw hit the background.
        int HitRegion;
        int MaskSlot;
        glm::vec3 Hit;
        // Left at its default where the throw should finish.
        ThrowTarget Expected;
    };
    // Two cases traced. Full red region hit at x -1: green at 1 is 2 away and the other red at 3
    // is 4 away, so green wins although the hit colour is held. Unusable case: only the blue
    // region has a free slot and blue has no pencils, so red, the first squad entry with a count
    // above 0, is sent to region 2.
    const Case cases[] = {
        {"the free mask slot of a held colour", {{R, left, {0, 0, 0}}, {G, right, {0, 0}}}, {{R, 2}}, 0, 2, left,
         {K::Held, 0, 2, R}},
        {"a taken mask slot: the region's nearest free slot, lower on a tie", {{R, left, {0, 1, 0}}}, {{R, 1}}, 0, 1, left,
         {K::Held, 0, 0, R}},
        {"a full region while another of its colour has room: the nearest held region",
         {{R, left, {1, 1}}, {G, right, {0, 0}}, {R, farRight, {1, 0}}}, {{R, 1}, {G, 1}}, 0, 0, left,
         {K::Held, 1, 0, G}},
        {"a region of a colour not held: the nearest held region, its lowest free slot",
         {{R, left, {0, 0}}, {G, right, {1, 0, 0}}}, {{G, 3}}, 0, 0, left, {K::Held, 1, 1, G}},
        {"a colour whose list is empty is not held", {{R, left, {0}}, {G, right, {0}}}, {{R, 0}, {G, 1}}, 0, 0, left,
         {K::Held, 1, 0, G}},
        {"the background: the nearest held region, the earlier on a tie",
         {{B, left, {0}}, {R, right, {0}}, {R, left, {0}}}, {{R, 1}}, -1, 0, glm::vec3(0), {K::Held, 1, 0, R}},
        {"only colours without free slots: the first such pencil at the nearest free region",
         {{R, left, {1, 1}}, {G, right, {1, 1}}, {B, farRight, {0}}}, {{B, 0}, {R, 2}, {G, 1}}, 0, 0, glm::vec3(2.5f, 0, 0),
         {K::Unusable, 2, 0, R}},
        {"every slot taken: finish", {{R, left, {1, 1}}, {G, right, {1}}}, {{R, 1}, {G, 1}}, 0, 0, left, {}},
        {"an empty squad: finish", {{R, left, {0, 0}}}, {}, 0, 0, left, {}},
        {"a mask slot beyond a region of no slots", {{R, left, {}}, {R, right, {0}}}, {{R, 1}}, 0, 0, left,
         {K::Held, 1, 0, R}},
    };
    for (const Case& c : cases) {
        const ThrowTarget t = ChooseThrowTarget(c.Regions, c.Squad, c.HitRegion, c.MaskSlot, c.Hit);
        // All fields are compared even for the finishing cases, so an abandoned search may not
        // leave a region or slot behind.
        EXPECT_EQ(t.Type, c.Expected.Type) << c.Name;
        EXPECT_EQ(t.Region, c.Expected.Region) << c.Name;
        EXPECT_EQ(t.Slot, c.Expected.Slot) << c.Name;
        EXPECT_EQ(t.PencilColor, c.Expected.PencilColor) << c.Name;
    }
}

}  // namespace
}  // namespace game::coloring
