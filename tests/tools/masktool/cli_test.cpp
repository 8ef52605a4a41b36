/*
 * Runs the mask tool's entry function inside the test process and checks its exit code, its
 * messages and the files it leaves in a temporary folder. The tests start from the region picture
 * that SetUp writes, and slots are read back through the game's own ReadMaskSlot. The expected
 * codes are 0 for success, 2 for a command line that cannot be understood and 1 for a well-formed
 * command that fails at its work.
 */
#include "tools/masktool/cli.h"

#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/coloring/mask_reading.h"
#include "tests/support/temp_dir.h"
#include "tools/masktool/image.h"

namespace tools::masktool {
namespace {

using game::coloring::ColoringChannelMask;
using game::coloring::ReadMaskSlot;

struct ToolRun {
    int Code;
    std::string Out, Err;
};

ToolRun Tool(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int code = RunMaskTool(args, out, err);
    return {code, out.str(), err.str()};
}

// A failed load is recorded but does not end the test: ASSERT needs a function returning void, so
// an empty image goes back and the caller carries on.
Image LoadOrDie(const std::string& path) {
    std::string error;
    auto image = LoadPng(path, error);
    EXPECT_TRUE(image) << error;
    return image ? *image : Image{};
}

class MaskToolCli : public ::testing::Test {
protected:
    // Runs before each test on a new fixture with its own folder, so no mask or anchor file passes
    // from one test to the next.
    void SetUp() override {
        // A 10x4 region of dark texels on white, x 0..9 in row 1 and 2.
        Image region = Image::Filled(10, 4, kWhite);
        for (int y = 1; y <= 2; ++y)
            for (int x = 0; x < 10; ++x) region.Set(x, y, kBlack);
        std::string error;
        ASSERT_TRUE(SavePng(m_dir / "region.png", region, error)) << error;
    }
    test::TempDir m_dir;
};

TEST_F(MaskToolCli, HelpDocumentsEachCommandAndTheScanOrder) {
    const ToolRun run = Tool({"--help"});
    EXPECT_EQ(run.Code, 0);
    for (const char* text : {"create", "change", "clear", "merge", "Scan order", "row by row from the top", "part_",
                             "horizontal-blocks", "vertical-blocks", "sectors", "rounding down"})
        EXPECT_NE(run.Out.find(text), std::string::npos) << text;
    // Help wins over the check for required options, while an empty command line counts as wrong
    // usage.
    EXPECT_EQ(Tool({"create", "--help"}).Code, 0);
    EXPECT_EQ(Tool({}).Code, 2);
}

TEST_F(MaskToolCli, CreateThenChangeRewritesTheSlotsFromTheSameRegion) {
    const std::string mask = m_dir / "mask.png", anchors = m_dir / "anchors.json";
    ToolRun run = Tool({"create", "--region", m_dir / "region.png", "--mask", mask, "--type", "horizontal", "--parts", "2",
                    "--anchors", anchors});
    ASSERT_EQ(run.Code, 0) << run.Err;
    Image image = LoadOrDie(mask);
    EXPECT_EQ(image.Get(0, 0), kWhite) << "outside the region: the new mask's white";
    // The region spans x 0..9, so x = 2 gives 2/9 = 0.22, in the first of two bands, and x = 7
    // gives 0.78, in the second.
    EXPECT_EQ(ReadMaskSlot(image.View(), 2, 1, ColoringChannelMask::R, 2), 0);
    EXPECT_EQ(ReadMaskSlot(image.View(), 7, 2, ColoringChannelMask::R, 2), 1);

    run = Tool({"change", "--region", m_dir / "region.png", "--mask", mask, "--type", "vertical", "--parts", "3",
                "--anchors", anchors});
    ASSERT_EQ(run.Code, 0) << run.Err;
    image = LoadOrDie(mask);
    // Both checks use x = 7, which was slot 1 before the change; now only y counts. With rows 1
    // and 2 the position is 0 or 1, so the rows get slots 0 and 2 and slot 1 stays empty. G can be
    // read as well as R because the baked texels are grey.
    EXPECT_EQ(ReadMaskSlot(image.View(), 7, 1, ColoringChannelMask::G, 3), 0);
    EXPECT_EQ(ReadMaskSlot(image.View(), 7, 2, ColoringChannelMask::G, 3), 2);

    const nlohmann::json written = nlohmann::json::parse(m_dir.Read("anchors.json"));
    // The second run replaced the anchors of the first, which had two parts.
    EXPECT_EQ(written["MaskParts"], 3);
    ASSERT_EQ(written["PointsPositions"].size(), 3u);
    EXPECT_EQ(written["PointsPositions"][2]["Name"], "part_2");
    // Slot 2 holds only texels of row 2, so its anchor must lie there.
    EXPECT_EQ(written["PointsPositions"][2]["Y"], 2);

    run = Tool({"clear", "--region", m_dir / "region.png", "--mask", mask});
    ASSERT_EQ(run.Code, 0) << run.Err;
    image = LoadOrDie(mask);
    EXPECT_EQ(image.Get(5, 1), kWhite);
}

TEST_F(MaskToolCli, CreateKeepsOtherRegionsOfAnExistingMask) {
    const std::string mask = m_dir / "mask.png";
    std::string error;
    // Grey 90 marks what was there before: (3, 0) lies outside the region and must keep it, while
    // (3, 1) lies inside and turns black, the grey of a single slot.
    ASSERT_TRUE(SavePng(mask, Image::Filled(10, 4, Grey(90)), error));
    ASSERT_EQ(Tool({"create", "--region", m_dir / "region.png", "--mask", mask, "--type", "0", "--parts", "1"}).Code, 0);
    const Image image = LoadOrDie(mask);
    EXPECT_EQ(image.Get(3, 0), Grey(90));
    EXPECT_EQ(image.Get(3, 1), kBlack);
}

TEST_F(MaskToolCli, MergePacksThreeMasksIntoChannels) {
    std::string error;
    ASSERT_TRUE(SavePng(m_dir / "r.png", Image::Filled(2, 2, Grey(255)), error));
    ASSERT_TRUE(SavePng(m_dir / "g.png", Image::Filled(2, 2, Grey(0)), error));
    ASSERT_TRUE(SavePng(m_dir / "b.png", Image::Filled(2, 2, Grey(128)), error));
    const ToolRun run = Tool({"merge", "--r", m_dir / "r.png", "--g", m_dir / "g.png", "--b", m_dir / "b.png", "--out",
                          m_dir / "out.png"});
    ASSERT_EQ(run.Code, 0) << run.Err;
    // Each source has a different grey, so swapped channels would show up here.
    EXPECT_EQ(LoadOrDie(m_dir / "out.png").Get(1, 1), (Color{255, 0, 128, 255}));
}

TEST_F(MaskToolCli, ReportsBadUsageAndFailuresWithoutWriting) {
    const std::string region = m_dir / "region.png", mask = m_dir / "mask.png";
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        int Code;
        const char* Message;
    };
    std::string error;
    ASSERT_TRUE(SavePng(m_dir / "small.png", Image::Filled(3, 3, kWhite), error));
    // A value that cannot be parsed or is out of range for its option gives 2, as with "x" parts
    // or selection 300. A value that parses but cannot be carried out gives 1: zero parts, or
    // selection 7 in a picture that holds only black and white.
    const Case cases[] = {
        {"unknown command", {"bake"}, 2, "unknown command"},
        {"missing option", {"create", "--region", region, "--type", "0", "--parts", "2"}, 2, "missing --mask"},
        {"option without value", {"create", "--region"}, 2, "needs a value"},
        {"unknown type", {"create", "--region", region, "--mask", mask, "--type", "spiral", "--parts", "2"}, 2, "spiral"},
        {"parts not a number", {"create", "--region", region, "--mask", mask, "--type", "0", "--parts", "x"}, 2, "--parts"},
        {"zero parts", {"create", "--region", region, "--mask", mask, "--type", "0", "--parts", "0"}, 1, "PartsCount"},
        {"change needs a mask", {"change", "--region", region, "--mask", mask, "--type", "0", "--parts", "2"}, 1, "existing mask"},
        {"missing region", {"create", "--region", m_dir / "none.png", "--mask", mask, "--type", "0", "--parts", "2"}, 1, "cannot read"},
        {"sizes differ", {"change", "--region", region, "--mask", m_dir / "small.png", "--type", "0", "--parts", "2"}, 1, "differ in size"},
        {"empty selection", {"create", "--region", region, "--select", "7", "--mask", mask, "--type", "0", "--parts", "2"}, 1, "no texels"},
        {"bad selection", {"create", "--region", region, "--select", "300", "--mask", mask, "--type", "0", "--parts", "2"}, 2, "--select"},
    };
    for (const Case& c : cases) {
        const ToolRun run = Tool(c.Args);
        EXPECT_EQ(run.Code, c.Code) << c.Name;
        EXPECT_NE(run.Err.find(c.Message), std::string::npos) << c.Name << ": " << run.Err;
        // The rows share this path, so the check also protects later ones: "change needs a mask"
        // works only while no earlier row has created the file.
        EXPECT_FALSE(std::filesystem::exists(mask)) << c.Name;
    }
}

}  // namespace
}  // namespace tools::masktool
