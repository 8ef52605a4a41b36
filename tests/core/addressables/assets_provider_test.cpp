/*
 * Loads assets through AssetsProvider and PanelAssetReference from a real asset store that reads a
 * temporary folder. A test hands the store a small JSON catalogue, starts a load and advances the
 * frame scheduler by one frame, because results are delivered there and not inside the starting
 * call. Work that needs no load, such as a preload without labelled entries or a reference whose
 * operation has finished, reports at once.
 */
#include "core/addressables/assets_provider.h"

#include <gtest/gtest.h>

#include "core/loading/preload_assets_command.h"
#include "platform/assets/asset.h"
#include "platform/log/log.h"
#include "platform/rx/frame_scheduler.h"
#include "tests/support/core/test_commands.h"
#include "tests/support/temp_dir.h"

namespace core {
namespace {

class AssetsProviderTest : public ::testing::Test {
protected:
    // This one file exists for all tests, so an entry with this path loads and one with a missing
    // path fails.
    AssetsProviderTest() { m_content.Write("texts/hello.txt", "hello"); }
    // Takes the entries without brackets, separated by commas. The assertion leaves just this
    // helper when it fails; the test body goes on.
    void Catalogue(const std::string& entries) {
        ASSERT_TRUE(m_store.LoadCatalogueText("[" + entries + "]"));
    }
    void Frame() { m_frames.Advance(1.0 / 60, 1.0 / 60); }

    // The order matters: the store is built from the folder and the scheduler, and the provider
    // from the store, so destruction runs the other way round.
    test::TempDir m_content;
    platform::rx::FrameScheduler m_frames;
    platform::assets::AssetStore m_store{{m_content.Path(), &m_frames}};
    AssetsProvider m_provider{m_store};
};

TEST_F(AssetsProviderTest, PreloadWithoutLabelledAssetsCompletesAtOnce) {
    Catalogue(R"({"key": "a", "type": "Text", "path": "texts/hello.txt"})");
    // An empty optional means that the event was not raised, which a plain bool could not tell
    // from a reported failure.
    std::optional<bool> completed;
    m_provider.PreloadCompleted += [&](bool ok) { completed = ok; };
    m_provider.PreloadAssets();
    EXPECT_EQ(completed, true);
}

TEST_F(AssetsProviderTest, PreloadLoadsLabelledAssetsOfTheFiveKindsOnly) {
    Catalogue(R"({"key": "a", "labels": ["Preload"], "type": "Text", "path": "texts/hello.txt"},
                 {"key": "b", "labels": ["Preload"], "type": "Json", "path": "missing.json"})");
    std::optional<bool> completed;
    m_provider.PreloadCompleted += [&](bool ok) { completed = ok; };
    m_provider.PreloadAssets();
    // This tests that the optional is empty, so a completion that came too early with false would
    // fail here too.
    EXPECT_FALSE(completed);
    Frame();
    EXPECT_EQ(completed, true);  // the Json entry was not loaded, so its missing file holds nothing
    EXPECT_TRUE(m_store.IsLoaded("a"));
    EXPECT_FALSE(m_store.IsLoaded("b"));
}

TEST_F(AssetsProviderTest, AFailedPreloadStillEndsTheStepWithFailure) {
    platform::ScopedLogCapture capture;
    Catalogue(R"({"key": "a", "labels": ["Preload"], "type": "Text", "path": "missing.txt"})");
    auto command = std::make_shared<PreloadAssetsCommand>(m_provider);
    test::CompletionLog log;
    log.Attach(*command);
    command->Execute();
    Frame();
    EXPECT_EQ(log.Last, false);
    EXPECT_GE(capture.Sink().Count(platform::LogLevel::Error, "Preload of 'a' failed"), 1u);
}

TEST_F(AssetsProviderTest, ReferenceReusesItsFinishedOperationAtOnce) {
    Catalogue(R"({"key": "0123456789abcdef0123456789abcdef", "type": "Text", "path": "texts/hello.txt"})");
    PanelAssetReference reference("0123456789abcdef0123456789abcdef");
    int calls = 0;
    reference.TryLoadOrCallback(m_provider, [&](platform::assets::AssetHandle& h) {
        ++calls;
        EXPECT_EQ(h.Get()->Text, "hello");
    });
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    reference.TryLoadOrCallback(m_provider, [&](platform::assets::AssetHandle&) { ++calls; });
    EXPECT_EQ(calls, 2);  // during the call itself
    reference.TryLoadOrCallback(m_provider, nullptr);  // no callback is fine
    EXPECT_EQ(reference.PanelId(), "0123456789abcdef0123456789abcdef");
}

TEST(PanelAssetReference, PanelIdNeedsAValidAssetId) {
    // One key is too short, one has upper case digits and one ends in g, which is no hex digit.
    // The valid form is 32 lower case hex digits, as in the test above.
    for (const char* key : {"", "abc", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdeg"})
        EXPECT_FALSE(PanelAssetReference(key).PanelId().has_value()) << key;
}

}  // namespace
}  // namespace core
