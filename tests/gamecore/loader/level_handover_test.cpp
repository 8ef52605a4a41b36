// A later screen finds the level just played in the session's args without knowing the
// game's level class: the entry is a LevelHandoverRef, and it reads null once the level
// is gone or when the level root does not offer the hand-over.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <string>

#include "gamecore/loader/i_level_handover.h"
#include "gamecore/states/session_args.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace gamecore::test {
namespace {

// A level root of some game: what it filled, and whether its colouring was let go.
class PlayedLevel final : public LevelInfo, public ILevelHandover {
public:
    void ReleaseColoring() override { ++Releases; }
    std::shared_ptr<MoneyProfitData> MoneyRecord() const override { return Money; }
    std::string EpicPickup() const override { return Epic; }
    void DisappearPencils() override {}

    int Releases = 0;
    std::shared_ptr<MoneyProfitData> Money = std::make_shared<MoneyProfitData>();
    std::string Epic;
};

class PlainLevel final : public LevelInfo {};

// What a result widget or an offer does with the session's args.
ILevelHandover* Read(const std::map<std::string, std::any>& args) {
    auto it = args.find("level_info");
    if (it == args.end()) return nullptr;
    const auto* level = std::any_cast<LevelHandoverRef>(&it->second);
    return level ? level->Get() : nullptr;
}

TEST(LevelHandover, AReaderGetsTheLevelsInterfaceFromTheSessionEntry) {
    platform::Engine engine;
    auto& level = engine.CreateGameObject("level").AddComponent<PlayedLevel>();
    level.Money->SoftMoneyProfit = 42.0;
    level.Epic = "crayon_red_epic";
    std::map<std::string, std::any> args;
    args["level_info"] = LevelHandoverRef(level);

    ILevelHandover* played = Read(args);
    ASSERT_EQ(played, &level);
    played->ReleaseColoring();
    EXPECT_EQ(level.Releases, 1);
    EXPECT_EQ(played->MoneyRecord()->SoftMoneyProfit, 42.0);
    EXPECT_EQ(played->EpicPickup(), "crayon_red_epic");

    engine.DestroyImmediate(level.GetGameObject());
    EXPECT_EQ(Read(args), nullptr) << "a destroyed level is not handed over";
}

TEST(LevelHandover, ALevelRootWithoutTheHandOverReadsNull) {
    platform::Engine engine;
    auto& level = engine.CreateGameObject("level").AddComponent<PlainLevel>();
    std::map<std::string, std::any> args;
    args["level_info"] = LevelHandoverRef(level);
    EXPECT_EQ(Read(args), nullptr);
    EXPECT_EQ(std::any_cast<LevelHandoverRef>(args["level_info"]).Level().Get(), &level) << "the root is still there";
    EXPECT_EQ(Read({}), nullptr) << "no entry";
}

}  // namespace
}  // namespace gamecore::test
