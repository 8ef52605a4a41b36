/*
 * Exercises how an asset store parses catalogue JSON, finds entries by key, name or label, and
 * refuses entries whose path leads out of the content folder. Each test starts from a fresh temp
 * folder and store, feeds the store JSON text or a file, then looks entries up. Loads add to one
 * catalogue, so a later load in a test meets the keys of earlier ones. A load returns false when
 * an entry is refused but still keeps the good ones, which is why return value, log and lookups
 * are checked separately.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "tests/support/temp_dir.h"

namespace platform::assets {
namespace {

namespace fs = std::filesystem;

class CatalogueTest : public ::testing::Test {
protected:
    // The store's root is built from m_dir, so m_dir must stay declared before m_store: members
    // are constructed in declaration order. The files are written only after the store exists.
    CatalogueTest() : m_store(AssetStoreOptions{m_dir / "content", nullptr}) {
        m_dir.Write("content/text/hello.txt", "hi");
        // Lies beside the content folder, not in it, as the target that the escaping paths try to
        // reach.
        m_dir.Write("outside.txt", "secret");
    }
    test::TempDir m_dir;
    AssetStore m_store;
};

TEST_F(CatalogueTest, ReadsArrayAndEntriesObject) {
    EXPECT_TRUE(m_store.LoadCatalogueText(R"([
        {"key": "0123456789abcdef0123456789abcdef", "name": "Hello", "labels": ["ui", "boot"],
         "type": "Text", "path": "text/hello.txt"},
        {"key": "tpl-1", "name": "Enemy", "type": "Template", "labels": ["boot"]}
    ])"));
    EXPECT_TRUE(m_store.LoadCatalogueText(R"({"entries": [
        {"key": "k3", "name": "Menu", "type": "Scene", "scene": "MainMenu"},
        {"key": "k4", "type": "Template", "template": "Pencil"}
    ]})"));
    // Two entries from the array and two from the object: the second load adds to the first
    // instead of replacing it. It asserts because the lookups below are dereferenced.
    ASSERT_EQ(m_store.GetCatalogue().Count(), 4u);

    const CatalogueEntry* hello = m_store.Find("Hello");
    ASSERT_NE(hello, nullptr);
    // Compares pointers, so name and key must lead to the same stored entry, not to equal copies.
    EXPECT_EQ(hello, m_store.Find("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(hello->Type, AssetType::Text);
    EXPECT_EQ(hello->Path, "text/hello.txt");
    // canonical resolves links, so the comparison also holds where the temp folder itself is
    // reached through one.
    EXPECT_EQ(fs::path(hello->ResolvedPath), fs::canonical(m_dir / "content/text/hello.txt"));
    EXPECT_EQ(hello->Labels, (std::vector<std::string>{"ui", "boot"}));

    EXPECT_EQ(m_store.Find("Enemy")->EngineKey, "Enemy") << "a template without \"template\" uses its name";
    EXPECT_EQ(m_store.Find("Menu")->EngineKey, "MainMenu");
    // k4 has no name; its "template" value is enough for it to load.
    EXPECT_EQ(m_store.Find("k4")->EngineKey, "Pencil");
    EXPECT_EQ(m_store.Find("nothing"), nullptr);
}

TEST_F(CatalogueTest, KeyWinsOverAnotherEntrysName) {
    m_store.LoadCatalogueText(R"([
        {"key": "a", "name": "b", "type": "Template"},
        {"key": "b", "name": "c", "type": "Template"},
        {"key": "d", "name": "c", "type": "Template"}
    ])");
    // "b" is the name of entry a and the key of the second entry. The key match wins although a
    // comes first in the document.
    EXPECT_EQ(m_store.Find("b")->Key, "b");
    EXPECT_EQ(m_store.Find("c")->Key, "b") << "first entry of a shared name";
}

TEST_F(CatalogueTest, LabelFindsEveryEntryOfAnyType) {
    m_store.LoadCatalogueText(R"([
        {"key": "1", "name": "A", "type": "Text", "path": "text/hello.txt", "labels": ["levels"]},
        {"key": "2", "name": "B", "type": "Template", "labels": ["enemies", "levels"]},
        {"key": "3", "name": "C", "type": "Template", "labels": ["enemies"]},
        {"key": "4", "name": "D", "type": "Sprite", "path": "text/hello.txt"}
    ])");
    // Collects keys in the order the store returns them, so the comparisons below also fix that
    // order to the document's.
    auto keys = [&](std::string_view label) {
        std::vector<std::string> out;
        for (const CatalogueEntry* e : m_store.LocationsForLabel(label)) out.push_back(e->Key);
        return out;
    };
    EXPECT_EQ(keys("levels"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(keys("enemies"), (std::vector<std::string>{"2", "3"}));
    EXPECT_TRUE(keys("Levels").empty()) << "labels are case-sensitive";
    // An empty label matches nothing, not even entry 4, which has no labels.
    EXPECT_TRUE(keys("").empty());
}

TEST_F(CatalogueTest, BadEntriesAreRefusedAndTheRestKept) {
    // Points back at the parent of content, so "up/outside.txt" contains no ".." and still ends
    // outside. Only resolving the links reveals that, for this folder link and for the file link
    // below.
    fs::create_directory_symlink(m_dir.Path(), m_dir / "content/up");
    fs::create_symlink(m_dir / "outside.txt", m_dir / "content/text/link.txt");
    // Entry is one raw JSON array element; Why is a piece of the error text that its refusal must
    // log.
    struct Case {
        const char* Entry;
        const char* Why;
    };
    const Case cases[] = {
        {R"({"key": "a", "type": "Text", "path": "/etc/passwd"})", "absolute"},
        {R"({"key": "b", "type": "Text", "path": "../outside.txt"})", "\"..\""},
        {R"({"key": "c", "type": "Text", "path": "text/../../outside.txt"})", "\"..\""},
        {R"({"key": "d", "type": "Text", "path": "up/outside.txt"})", "leaves"},
        {R"({"key": "e", "type": "Text", "path": "text/link.txt"})", "leaves"},
        {R"({"key": "f", "type": "Text"})", "empty path"},
        {R"({"key": "g", "type": "Text", "path": "."})", "leaves"},
        {R"({"key": "h", "type": "Texture", "path": "text/hello.txt"})", "unknown type"},
        {R"({"name": "nokey", "type": "Text", "path": "text/hello.txt"})", "\"key\""},
        {R"({"key": "", "type": "Text", "path": "text/hello.txt"})", "\"key\""},
        {R"({"key": 5, "type": "Text", "path": "text/hello.txt"})", "\"key\""},
        {R"({"key": "i", "type": "Text", "path": 3})", "strings"},
        {R"({"key": "j", "type": "Text", "path": "text/hello.txt", "labels": "ui"})", "labels"},
        {R"({"key": "k", "type": "Text", "path": "text/hello.txt", "labels": [1]})", "labels"},
        {R"({"key": "l", "type": "Template"})", "needs a name"},
        {R"({"key": "good", "type": "Text", "path": "text/hello.txt"})", "duplicate"},
        {R"("just text")", "not an object"},
    };
    // Has to run before the loop: the "duplicate" row collides with this entry, which comes from
    // an earlier load.
    ASSERT_TRUE(m_store.LoadCatalogueText(R"([{"key": "good", "type": "Text", "path": "text/hello.txt"}])"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Entry);
        ScopedLogCapture cap;
        // c refers into the array, so &c - cases is its index and the keys run from ok-0 to ok-16.
        // With one fixed key, the second round would log an extra duplicate error.
        const std::string text = Str("[", c.Entry, R"(, {"key": "ok-)", &c - cases, R"(", "type": "Template", "name": "T"}])");
        EXPECT_FALSE(m_store.LoadCatalogueText(text));
        EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "refused"), 1u);
        EXPECT_EQ(cap.Sink().Count(LogLevel::Error, c.Why), 1u) << cap.Lines().front().Text;
        EXPECT_NE(m_store.Find(Str("ok-", &c - cases)), nullptr) << "the good entry beside it is kept";
    }
    // The 17 cases each leave one ok- entry, and "good" makes 18.
    EXPECT_EQ(m_store.GetCatalogue().Count(), 1u + std::size(cases));
    // "good" is left out because the first entry loaded under that key stays.
    for (const char* key : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"})
        EXPECT_EQ(m_store.Find(key), nullptr) << key;
}

TEST_F(CatalogueTest, DocumentsThatAreNoCatalogue) {
    // Covers text that does not parse, and valid JSON that holds no entry list. Each must log one
    // error, not fail silently.
    for (const char* text : {"", "{", "{}", R"({"entries": 3})", "42", "null"}) {
        SCOPED_TRACE(text);
        ScopedLogCapture cap;
        EXPECT_FALSE(m_store.LoadCatalogueText(text));
        EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "Catalogue"), 1u);
    }
    ScopedLogCapture cap;
    EXPECT_FALSE(m_store.LoadCatalogue(m_dir / "content/missing.json"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "missing.json"), 1u);
    EXPECT_EQ(m_store.GetCatalogue().Count(), 0u);
}

TEST_F(CatalogueTest, DefaultFileInTheContentFolder) {
    // Written after the store was constructed, so the call without a path has to look for the file
    // when it runs.
    m_dir.Write("content/catalogue.json", R"([{"key": "k", "name": "Hello", "type": "Text", "path": "text/hello.txt"}])");
    EXPECT_TRUE(m_store.LoadCatalogue());
    EXPECT_NE(m_store.Find("Hello"), nullptr);
}

}  // namespace
}  // namespace platform::assets
