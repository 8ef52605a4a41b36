/*
 * Checks AssetStore, which loads catalogued assets by key or name and hands out reference-counted
 * handles. A load call returns a pending handle, and the store's tick on a frame scheduler
 * finishes it in a later frame, with failures reported the same way. Releasing the last handle to
 * a key drops the asset from memory. The tests use real files in a temporary folder and advance
 * frames by hand, so they can look at a handle before and after its frame. Other cases destroy the
 * store before or during that tick.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/assets/asset.h"
#include "platform/assets/asset_store.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/rx/frame_scheduler.h"
#include "tests/support/temp_dir.h"

namespace platform::assets {
namespace {

namespace fs = std::filesystem;

// Entries with a path are backed by files, while templates and scenes are backed by code. Some are
// meant to fail on loading: "k-gone" has no file, "k-folder" names a directory, and "k-config"
// points at broken JSON. The catalogue itself must still load, since these problems belong to the
// individual loads.
constexpr const char* kCatalogue = R"([
    {"key": "00000000000000000000000000000001", "name": "Hello", "type": "Text", "path": "text/hello.txt", "labels": ["boot"]},
    {"key": "k-json", "name": "Levels", "type": "Json", "path": "data/levels.json"},
    {"key": "k-config", "name": "Core", "type": "Config", "path": "data/bad.json"},
    {"key": "k-sound", "name": "Click", "type": "AudioClip", "path": "audio/click.wav"},
    {"key": "k-gone", "name": "Gone", "type": "Sprite", "path": "sprites/gone.png"},
    {"key": "k-folder", "name": "Folder", "type": "Text", "path": "data"},
    {"key": "k-enemy", "name": "Enemy", "type": "Template"},
    {"key": "k-menu", "name": "Menu", "type": "Scene", "scene": "MainMenu"}
])";

// A bare scheduler stands in for the engine's frame clock.
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = rx::FrameScheduler::Current();
        // Comes before the store is built: with a null scheduler in its options, the store relies
        // on the current one.
        rx::FrameScheduler::SetCurrent(&m_frames);
        m_dir.Write("content/text/hello.txt", "hello world");
        m_dir.Write("content/data/levels.json", R"({"count": 3})");
        m_dir.Write("content/data/bad.json", "{broken");
        // The length is given because the text contains a zero byte; without it the string would
        // end after "RIFF", at 4 bytes instead of 7.
        m_dir.Write("content/audio/click.wav", std::string("RIFF\0\x01\x02", 7));
        m_store = std::make_unique<AssetStore>(AssetStoreOptions{m_dir / "content", nullptr});
        ASSERT_TRUE(m_store->LoadCatalogueText(kCatalogue));
    }
    void TearDown() override {
        // The store goes first, while the scheduler that its tick is registered with is still
        // there to cancel it on.
        m_store.reset();
        rx::FrameScheduler::SetCurrent(m_previous);
    }
    void Frame() { m_frames.Advance(1.0 / 60, 1.0 / 60); }

    test::TempDir m_dir;
    rx::FrameScheduler m_frames;
    rx::FrameScheduler* m_previous = nullptr;
    std::unique_ptr<AssetStore> m_store;
};

TEST_F(AssetStoreTest, LoadCompletesOnTheNextFrameNotDuringTheCall) {
    int completions = 0;
    AssetHandlePtr handle = m_store->LoadAsync("00000000000000000000000000000001");
    handle->Completed += [&](AssetHandle& h) {
        ++completions;
        // The handler receives the very handle the caller holds, not a second one for the same
        // load.
        EXPECT_EQ(&h, handle.get());
        EXPECT_TRUE(h.Succeeded());
    };
    EXPECT_FALSE(handle->IsDone());
    EXPECT_EQ(handle->Status(), AssetStatus::Pending);
    EXPECT_EQ(handle->Get(), nullptr);
    EXPECT_EQ(m_store->PendingCount(), 1u);

    Frame();
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(handle->Succeeded());
    EXPECT_TRUE(handle->Error().empty());
    EXPECT_EQ(handle->Get()->Text, "hello world");
    EXPECT_EQ(handle->Get()->Type, AssetType::Text);
    EXPECT_EQ(handle->Get()->Name, "Hello");
    // The stored path is the resolved one, so the expected path is made canonical too; a temporary
    // folder reached through a link would otherwise not match.
    EXPECT_EQ(fs::path(handle->Get()->Path), fs::canonical(m_dir / "content/text/hello.txt"));
    Frame();
    EXPECT_EQ(completions, 1);
}

// A requester that keeps itself alive through its handler until the load ends is let
// go when the store goes first.
TEST_F(AssetStoreTest, AStoreGoneBeforeALoadEndsDropsTheLoadsHandlers) {
    struct Requester {
        AssetHandlePtr Handle;
    };
    auto requester = std::make_shared<Requester>();
    requester->Handle = m_store->LoadAsync("00000000000000000000000000000001");
    // Closes an ownership cycle: the requester owns the handle, the handle owns this handler, and
    // the handler owns the requester. After the local pointer is reset, only the cycle keeps them
    // alive, and the store breaks it by clearing the handlers of unfinished loads when it is
    // destroyed.
    requester->Handle->Completed += [requester](AssetHandle&) {};
    std::weak_ptr<Requester> watch = requester;
    requester.reset();
    ASSERT_FALSE(watch.expired());
    m_store.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(AssetStoreTest, ByNameAndEachTypesContent) {
    AssetHandlePtr levels = m_store->LoadAsyncByName("Levels");
    AssetHandlePtr click = m_store->LoadAsyncByName("Click");
    AssetHandlePtr enemy = m_store->LoadAsyncByName("Enemy");
    AssetHandlePtr menu = m_store->LoadAsyncByName("Menu");
    // The handle keeps the text that was asked for, here a name, while the loaded asset below
    // carries the key it was resolved to.
    EXPECT_EQ(levels->Request(), "Levels");
    Frame();
    ASSERT_TRUE(levels->Succeeded());
    EXPECT_EQ(levels->Get()->Json["count"], 3);
    EXPECT_EQ(levels->Get()->Key, "k-json");
    ASSERT_TRUE(click->Succeeded());
    EXPECT_EQ(click->Get()->Text, std::string("RIFF\0\x01\x02", 7)) << "bytes kept whole";
    ASSERT_TRUE(enemy->Succeeded()) << "no engine running: code-backed entries are not checked";
    EXPECT_EQ(enemy->Get()->EngineKey, "Enemy");
    // A scene entry gives its engine key in the "scene" field, so it differs from the entry's
    // name; the template above has no such field and uses its name.
    EXPECT_EQ(menu->Get()->EngineKey, "MainMenu");
}

TEST_F(AssetStoreTest, FailuresCompleteOnTheNextFrameWithAnError) {
    struct Case {
        const char* Request;
        bool ByName;
        const char* Why;
    };
    const Case cases[] = {
        {"no-such-key", false, "no asset with key \"no-such-key\""},
        {"Hello", false, "no asset with key"},  // names are not keys
        {"NoSuchName", true, "no asset named \"NoSuchName\""},
        {"k-gone", false, "no file"},
        {"k-folder", false, "no file"},
        {"k-config", false, "not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Request);
        // A new capture for each case, so the counts below belong to that case alone.
        ScopedLogCapture cap;
        AssetHandlePtr handle = c.ByName ? m_store->LoadAsyncByName(c.Request) : m_store->LoadAsync(c.Request);
        EXPECT_FALSE(handle->IsDone());
        EXPECT_EQ(cap.Sink().Count(LogLevel::Error), 0u) << "nothing reported during the call";
        // The failure is logged here, once, as the load ends. Even a key that could be turned down
        // at once waits for the frame, so callers can add handlers before anything happens.
        Frame();
        EXPECT_TRUE(handle->IsDone());
        EXPECT_EQ(handle->Status(), AssetStatus::Failed);
        EXPECT_EQ(handle->Get(), nullptr);
        EXPECT_NE(handle->Error().find(c.Why), std::string::npos) << handle->Error();
        EXPECT_EQ(cap.Sink().Count(LogLevel::Error, c.Why), 1u);
        m_store->Release(handle);  // releasing a failed handle is fine
        EXPECT_EQ(cap.Sink().Count(LogLevel::Error), 1u);
    }
    EXPECT_FALSE(m_store->IsLoaded("k-config"));
}

TEST_F(AssetStoreTest, LinkPutInPlaceAfterTheCatalogueIsRefusedOnLoad) {
    m_dir.Write("secret.txt", "secret");
    fs::remove(m_dir / "content/text/hello.txt");
    // The catalogue was accepted in SetUp while this was a plain file. The path still lies inside
    // the content folder as written, so the refusal depends on following the link at the time of
    // the load.
    fs::create_symlink(m_dir / "secret.txt", m_dir / "content/text/hello.txt");
    ScopedLogCapture cap;
    AssetHandlePtr handle = m_store->LoadAsyncByName("Hello");
    Frame();
    EXPECT_FALSE(handle->Succeeded());
    EXPECT_NE(handle->Error().find("leaves the content folder"), std::string::npos) << handle->Error();
}

TEST_F(AssetStoreTest, LoadedKeyIsSharedAndCountedUntilTheLastRelease) {
    AssetHandlePtr first = m_store->LoadAsync("k-json");
    Frame();
    ASSERT_TRUE(first->Succeeded());
    EXPECT_EQ(m_store->RefCount("k-json"), 1);

    // Already loaded: still the next frame, and from memory (the file is gone now).
    fs::remove(m_dir / "content/data/levels.json");
    // Asked for by name this time, and it must join the asset already loaded by key, not create a
    // second one.
    AssetHandlePtr second = m_store->LoadAsyncByName("Levels");
    EXPECT_FALSE(second->IsDone());
    Frame();
    ASSERT_TRUE(second->Succeeded());
    EXPECT_EQ(second->Get(), first->Get()) << "one asset, two handles";
    EXPECT_EQ(m_store->RefCount("k-json"), 2);

    m_store->Release(first);
    EXPECT_TRUE(first->IsReleased());
    EXPECT_EQ(first->Get(), nullptr);
    EXPECT_EQ(m_store->RefCount("k-json"), 1);
    ASSERT_NE(second->Get(), nullptr);
    EXPECT_EQ(second->Get()->Json["count"], 3);

    ScopedLogCapture cap;
    m_store->Release(first);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "released twice"), 1u);
    // The count goes 1, 2, then 1 after the first release. Lowering it again for the same handle
    // would make it 0 and unload the asset while the second handle still uses it.
    EXPECT_EQ(m_store->RefCount("k-json"), 1) << "a second release must not take another's reference";

    m_store->Release(second);
    EXPECT_FALSE(m_store->IsLoaded("k-json"));
    EXPECT_EQ(m_store->RefCount("k-json"), 0);

    // Dropped: the next load goes to the disk again, and the file is gone.
    AssetHandlePtr third = m_store->LoadAsync("k-json");
    Frame();
    EXPECT_FALSE(third->Succeeded());
}

TEST_F(AssetStoreTest, ReleasedPendingHandleNeverCompletes) {
    AssetHandlePtr handle = m_store->LoadAsync("k-json");
    bool completed = false;
    handle->Completed += [&](AssetHandle&) { completed = true; };
    // Releasing before the frame cancels the load: the handler is never called, and the handle
    // stays pending for good, not failed.
    m_store->Release(handle);
    EXPECT_EQ(m_store->PendingCount(), 0u);
    Frame();
    EXPECT_FALSE(completed);
    EXPECT_FALSE(handle->IsDone());
    EXPECT_FALSE(m_store->IsLoaded("k-json"));
}

TEST_F(AssetStoreTest, ReleaseOfForeignOrNullHandleIsIgnored) {
    // Shares the current scheduler with m_store, so a single Frame finishes the loads of both.
    AssetStore other(AssetStoreOptions{m_dir / "content", nullptr});
    other.LoadCatalogueText(kCatalogue);
    AssetHandlePtr theirs = other.LoadAsync("k-json");
    AssetHandlePtr ours = m_store->LoadAsync("k-json");
    Frame();
    ScopedLogCapture cap;
    m_store->Release(theirs);
    m_store->Release(nullptr);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "another store"), 1u);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "null"), 1u);
    // The refused release must leave the handle usable and its own store's count at 1. The same
    // key exists in both stores, so m_store's count is checked as well: it must not be lowered by
    // mistake.
    EXPECT_FALSE(theirs->IsReleased());
    EXPECT_EQ(other.RefCount("k-json"), 1);
    EXPECT_EQ(m_store->RefCount("k-json"), 1);
}

TEST_F(AssetStoreTest, LoadStartedFromACompletionWaitsForTheFollowingFrame) {
    AssetHandlePtr chained;
    AssetHandlePtr first = m_store->LoadAsync("k-json");
    first->Completed += [&](AssetHandle&) {
        // Runs inside the store's tick. The new load must not join the batch being finished, or
        // the handle would be complete before the caller could add handlers to it.
        chained = m_store->LoadAsync("k-json");  // already loaded, still not at once
    };
    Frame();
    ASSERT_TRUE(chained);
    EXPECT_FALSE(chained->IsDone());
    Frame();
    EXPECT_TRUE(chained->Succeeded());
}

TEST_F(AssetStoreTest, WhenDoneRunsNowOrLater) {
    AssetHandlePtr handle = m_store->LoadAsync("k-json");
    int runs = 0;
    // Adds 1 on success and 100 on failure, while the later handler adds 10, so the total shows
    // which ones ran and how often.
    handle->WhenDone([&](AssetHandle& h) { runs += h.Succeeded() ? 1 : 100; });
    EXPECT_EQ(runs, 0);
    Frame();
    EXPECT_EQ(runs, 1);
    // The handle is already done, so this one runs during the call itself, with no further frame.
    handle->WhenDone([&](AssetHandle&) { runs += 10; });
    EXPECT_EQ(runs, 11);
    EXPECT_EQ(handle->Completed.Count(), 0u) << "one-shot handlers remove themselves";
}

TEST_F(AssetStoreTest, StoreGoneBeforeTheFrameOrDuringACompletion) {
    AssetHandlePtr orphan = m_store->LoadAsync("k-json");
    m_store.reset();
    EXPECT_EQ(m_frames.Count(), 0u) << "the tick is cancelled with the store";
    Frame();
    // The handle outlives its store but is neither completed nor failed, so a caller cannot count
    // on hearing from it.
    EXPECT_FALSE(orphan->IsDone());

    m_store = std::make_unique<AssetStore>(AssetStoreOptions{m_dir / "content", nullptr});
    m_store->LoadCatalogueText(kCatalogue);
    AssetHandlePtr a = m_store->LoadAsync("k-json");
    AssetHandlePtr b = m_store->LoadAsync("k-sound");
    // Destroys the store from within its own tick. The handle for a was requested first, so b is
    // still unfinished when this runs. Unlike a load pending before the frame, b belongs to the
    // batch under way and must complete without touching the destroyed store.
    a->Completed += [&](AssetHandle&) { m_store.reset(); };
    Frame();  // b still finishes (the sanitizer build checks nothing dangles)
    EXPECT_TRUE(a->Succeeded());
    EXPECT_TRUE(b->Succeeded());
    // The content is still readable with the store gone, so the handle itself keeps the asset
    // alive.
    ASSERT_NE(b->Get(), nullptr);
    EXPECT_EQ(b->Get()->Text.size(), 7u);
}

TEST_F(AssetStoreTest, OptionsSchedulerWinsAndUpdateWorksWithoutOne) {
    // Declared before the store that registers with it, so it is destroyed after that store.
    rx::FrameScheduler own;
    AssetStore store(AssetStoreOptions{m_dir / "content", &own});
    store.LoadCatalogueText(kCatalogue);
    AssetHandlePtr handle = store.LoadAsync("k-json");
    Frame();
    EXPECT_FALSE(handle->IsDone()) << "the current scheduler is not the store's";
    own.Advance(0.1, 0.1);
    EXPECT_TRUE(handle->Succeeded());

    // TearDown puts the earlier scheduler back, so this does not carry over into other tests.
    rx::FrameScheduler::SetCurrent(nullptr);
    AssetStore bare(AssetStoreOptions{m_dir / "content", nullptr});
    bare.LoadCatalogueText(kCatalogue);
    ScopedLogCapture cap;
    AssetHandlePtr manual = bare.LoadAsync("k-json");
    bare.LoadAsync("k-sound");
    // Two loads were started without a scheduler, but the warning is given only once.
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "no frame scheduler"), 1u);
    EXPECT_FALSE(manual->IsDone());
    // Does by hand what the scheduler's tick would do, which makes a store usable where no frames
    // run.
    bare.Update();
    EXPECT_TRUE(manual->Succeeded());
}

TEST(AssetStoreEngine, EngineFramesCompleteLoadsAndCodeBackedEntriesAreChecked) {
    test::TempDir dir;
    dir.Write("content/text/hello.txt", "hello");
    Engine engine;
    // Of the code-backed entries below, only "Enemy" and "MainMenu" are registered. "Boss" and
    // "Credits" are left out on purpose, to give one failing template and one failing scene.
    engine.GetTemplates().Register("Enemy", [](GameObject&) {});
    engine.GetScenes().RegisterScene("MainMenu", 1, [](Scene&) {});
    AssetStore store(AssetStoreOptions{dir / "content", nullptr});
    ASSERT_TRUE(store.LoadCatalogueText(R"([
        {"key": "t1", "name": "Enemy", "type": "Template"},
        {"key": "t2", "name": "Boss", "type": "Template"},
        {"key": "s1", "name": "Menu", "type": "Scene", "scene": "MainMenu"},
        {"key": "s2", "name": "Credits", "type": "Scene"},
        {"key": "x", "name": "Hello", "type": "Text", "path": "text/hello.txt"}
    ])"));
    AssetHandlePtr enemy = store.LoadAsyncByName("Enemy");
    AssetHandlePtr boss = store.LoadAsyncByName("Boss");
    AssetHandlePtr menu = store.LoadAsyncByName("Menu");
    AssetHandlePtr credits = store.LoadAsyncByName("Credits");
    AssetHandlePtr hello = store.LoadAsyncByName("Hello");
    ScopedLogCapture cap;
    // No scheduler is installed by hand here: the store picks up the one the running engine
    // provides, and stepping the engine finishes the loads.
    engine.Step(1.0f / 60);
    EXPECT_TRUE(hello->Succeeded());
    ASSERT_TRUE(enemy->Succeeded());
    // The engine key can be passed to the engine as it stands; the asset carries no content of its
    // own.
    EXPECT_TRUE(engine.GetTemplates().Instantiate(enemy->Get()->EngineKey));
    EXPECT_TRUE(menu->Succeeded());
    EXPECT_FALSE(boss->Succeeded());
    EXPECT_NE(boss->Error().find("not registered"), std::string::npos);
    EXPECT_FALSE(credits->Succeeded());
    // One error for the template and one for the scene. With no "scene" field, "Credits" is looked
    // up under its own name.
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "not registered"), 2u);
}

}  // namespace
}  // namespace platform::assets
