// The level loader and its resource loaders, on the module's real objects with the
// flow's states left out, so only the test drives the loader.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/log/log.h"
#include "tests/gamecore/game_core_fixture.h"

namespace gamecore::test {
namespace {

class LevelLoaderTest : public GameCoreFixture {
protected:
    LevelLoaderTest() { m_states = GameStateTable(); }
    // A callback that appends its name and result.
    ILevelLoader::Callback Note(const std::string& name) {
        return [this, name](bool ok) { m_calls.push_back(name + (ok ? ":ok" : ":failed")); };
    }
    std::vector<std::string> m_calls;
};

TEST_F(LevelLoaderTest, ShowKeepsReshowsOrReplacesTheLevel) {
    Start();
    Loader().Show("s1", Note("first"));
    EXPECT_TRUE(m_calls.empty());  // the asset arrives on the next frame
    Step();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"first:ok"}));
    LevelInfo* shown = Loader().CurrentLevel();
    ASSERT_NE(shown, nullptr);

    // The same id without reshow: called back at once, nothing initialised again.
    Loader().Show("s1", Note("same"));
    EXPECT_EQ(m_calls.back(), "same:ok");
    EXPECT_EQ(LevelLog(), (std::vector<std::string>{"init:Level_s1"}));

    // With reshow: a new instance from the kept asset.
    Loader().Show("s1", Note("reshow"), true);
    EXPECT_EQ(m_calls.back(), "reshow:ok");
    EXPECT_EQ(LevelLog(), (std::vector<std::string>{"init:Level_s1", "deinit:Level_s1", "init:Level_s1"}));
    EXPECT_NE(Loader().CurrentLevel(), shown);
    EXPECT_EQ(m_store.RefCount("key-s1"), 1);

    // Another id: the shown one is hidden and its asset released before the new
    // level initialises.
    std::vector<size_t> loadersAtInit;
    TestLevel::OnInitialize = [&](TestLevel&) {
        loadersAtInit.push_back(Loader().Loaders().count("s1") + (m_store.IsLoaded("key-s1") ? 10 : 0));
    };
    Loader().Show("s2", Note("other"));
    Step();
    EXPECT_EQ(m_calls.back(), "other:ok");
    EXPECT_EQ(loadersAtInit, (std::vector<size_t>{0}));
    EXPECT_EQ(LevelLog().back(), "init:Level_s2");
    EXPECT_EQ(LevelLog()[LevelLog().size() - 2], "deinit:Level_s1");
    EXPECT_EQ(Loader().CurrentLevelId(), "s2");
    Step();
    EXPECT_EQ(m_root->GetComponentsInChildren<TestLevel>(true).size(), 1u);
}

// A level whose initialisation throws is not played: it is de-initialised and
// destroyed again, and the show reports failure.
TEST_F(LevelLoaderTest, ALevelWhoseInitialisationThrowsIsTakenDownAndReportsFailure) {
    Start();
    TestLevel::OnInitialize = [](TestLevel&) { throw std::runtime_error("no squad"); };
    platform::ScopedLogCapture capture;
    Loader().Show("s1", Note("broken"));
    Step();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"broken:failed"}));
    EXPECT_TRUE(capture.Sink().Contains("cannot be initialised: no squad"));
    EXPECT_FALSE(Loader().IsLevelShowed());
    EXPECT_EQ(LevelLog(), (std::vector<std::string>{"init:Level_s1", "deinit:Level_s1"}));
    Step();
    EXPECT_TRUE(m_root->GetComponentsInChildren<TestLevel>(true).empty());
    EXPECT_FALSE(Loader().TryHideCurrentLevel());

    // Once it initialises, the same id shows from the kept asset.
    TestLevel::OnInitialize = nullptr;
    Loader().Show("s1", Note("again"));
    EXPECT_EQ(m_calls.back(), "again:ok");
    EXPECT_TRUE(Loader().IsLevelShowed());
}

TEST_F(LevelLoaderTest, LoadsOfOneIdShareOneAssetLoad) {
    Start();
    Loader().Load("s2", Note("a"));
    Loader().Load("s2", Note("b"));
    EXPECT_EQ(m_store.PendingCount(), 1u);
    Step();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"a:ok", "b:ok"}));
    Loader().Load("s2", Note("c"));
    EXPECT_EQ(m_calls.back(), "c:ok");
    EXPECT_EQ(m_store.RefCount("key-s2"), 1);
    EXPECT_FALSE(Loader().IsLevelShowed());
}

TEST_F(LevelLoaderTest, AnUnloadDuringALoadRunsAfterIt) {
    Start();
    auto loader = m_module->Resolve<LevelResourceLoader::Factory>().Create("s3");
    std::vector<std::string> order;
    loader->Load([&](LevelResourceLoader&, bool ok) { order.push_back(ok ? "loaded" : "failed"); });
    loader->Unload([&](LevelResourceLoader&) { order.push_back("unloaded"); });
    EXPECT_EQ(loader->CurState().Value(), LevelResourceLoader::State::Loading);
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"loaded", "unloaded"}));
    EXPECT_EQ(loader->CurState().Value(), LevelResourceLoader::State::None);
    EXPECT_FALSE(loader->IsLoaded().Value());
    EXPECT_EQ(m_store.RefCount("key-s3"), 0);
}

TEST_F(LevelLoaderTest, AFailedAssetLoadReportsFailureAndLetsTheNextLoadTryAgain) {
    m_config->m_levelsConfigAddressable->Levels[3] = "key-missing";
    Start();
    platform::ScopedLogCapture capture;
    Loader().Show("s4", Note("show"));
    Loader().Load("s4", Note("load"));
    Step();
    EXPECT_EQ(m_calls, (std::vector<std::string>{"show:failed", "load:failed"}));
    EXPECT_EQ(Loader().Loaders().at("s4")->CurState().Value(), LevelResourceLoader::State::None);
    EXPECT_GE(capture.Sink().Count(platform::LogLevel::Error, "Level 's4' failed to load asset 'key-missing'"), 1u);
    EXPECT_FALSE(Loader().IsLevelShowed());

    // The next load tries again, and an unload asked for meanwhile still runs.
    auto& loader = *Loader().Loaders().at("s4");
    Loader().Load("s4", Note("again"));
    EXPECT_EQ(loader.CurState().Value(), LevelResourceLoader::State::Loading);
    bool unloaded = false;
    loader.Unload([&](LevelResourceLoader&) { unloaded = true; });
    Step();
    EXPECT_EQ(m_calls.back(), "again:failed");
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(loader.CurState().Value(), LevelResourceLoader::State::None);
}

TEST_F(LevelLoaderTest, SubLevelIdsAreResolvedThroughTheLevelTableOnly) {
    // The second entry's asset is missing from the parallel list.
    m_config->m_levelsConfigAddressable->LevelInfos.push_back({"s5", false});
    Start();
    platform::ScopedLogCapture capture;
    // A catalogue key or name is not a sub-level id.
    for (const std::string id : {"key-s1", "s5", "Level_s1", "../s1", ""}) Loader().Show(id, Note(id));
    EXPECT_EQ(m_store.PendingCount(), 0u);
    Step();
    ASSERT_EQ(m_calls.size(), 5u);
    for (const auto& call : m_calls) EXPECT_NE(call.find(":failed"), std::string::npos) << call;
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "The level table has no asset for sub-level 's5'"), 1u);
    EXPECT_TRUE(LevelLog().empty());
}

TEST_F(LevelLoaderTest, HidingTwiceReportsNothingToHideAndTheIdStaysLoaded) {
    Start();
    EXPECT_FALSE(Loader().TryHideCurrentLevel());
    Loader().Show("s1", Note("show"));
    Step();
    EXPECT_TRUE(Loader().TryHideCurrentLevel());
    EXPECT_FALSE(Loader().TryHideCurrentLevel());
    EXPECT_EQ(Loader().CurrentLevelId(), "s1");
    EXPECT_EQ(m_store.RefCount("key-s1"), 1);
    // Shown again from memory, at once.
    Loader().Show("s1", Note("again"));
    EXPECT_EQ(m_calls.back(), "again:ok");
    EXPECT_TRUE(Loader().IsLevelShowed());
}

}  // namespace
}  // namespace gamecore::test

namespace gamecore::test {
namespace {

TEST_F(LevelLoaderTest, DisposingTheContainerReleasesTheKeptAssets) {
    Start();
    Loader().Show("s1", Note("show"));
    Loader().Load("s2", Note("preload"));
    Step();
    EXPECT_EQ(m_store.RefCount("key-s1") + m_store.RefCount("key-s2"), 2);
    // The asset store may go before the module's objects: the container lets go first.
    m_module->Dispose();
    m_project.Dispose();
    EXPECT_EQ(m_store.RefCount("key-s1") + m_store.RefCount("key-s2"), 0);
    Loader().Load("s2", Note("after"));
    EXPECT_EQ(m_calls.back(), "after:failed");
}

}  // namespace
}  // namespace gamecore::test
