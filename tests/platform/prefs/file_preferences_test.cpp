/*
 * Checks a store that holds typed values in memory, loads prefs.json when constructed and writes
 * it on Save. Most tests set values through one FilePreferences and open a second on the same
 * folder to see what really reached the disk. Others put a damaged or odd file in place first and
 * then construct the store. Where load messages matter, the log capture has to be created before
 * the store, because loading happens in the constructor.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/random.h"
#include "platform/log/log.h"
#include "platform/prefs/file_preferences.h"
#include "tests/support/temp_dir.h"

namespace platform::prefs {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder. The store is pointed at a "data" folder inside it, so
// it also has to cope with a folder that does not exist yet.
class FilePreferencesTest : public ::testing::Test {
protected:
    test::TempDir m_dir;
    std::string Dir() const { return m_dir / "data"; }
    std::string PrefsPath() const { return m_dir / "data/prefs.json"; }
};

TEST_F(FilePreferencesTest, CreatesItsFolderAndStartsEmpty) {
    // A missing file is the normal first start, so it must not be logged as a warning.
    ScopedLogCapture cap;
    FilePreferences prefs(Dir());
    EXPECT_TRUE(fs::is_directory(Dir()));
    EXPECT_FALSE(fs::exists(PrefsPath()));  // nothing is written until Save
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning), 0u);
}

// The inner scope closes the first store before the second one loads, so the values checked below
// can only come from the file.
TEST_F(FilePreferencesTest, ValuesOfEachKindSurviveAReload) {
    {
        FilePreferences prefs(Dir());
        prefs.SetString("empty", "");
        prefs.SetString("text", "Grüße \"quoted\"\n\ttab");
        prefs.SetInt("min", std::numeric_limits<int>::min());
        prefs.SetInt("max", std::numeric_limits<int>::max());
        prefs.SetInt("zero", 0);
        prefs.SetFloat("tenth", 0.1f);
        prefs.SetFloat("whole", 3.0f);
        prefs.SetFloat("negzero", -0.0f);
        prefs.SetFloat("tiny", 1e-40f);  // subnormal
        prefs.SetFloat("huge", std::numeric_limits<float>::max());
        ASSERT_TRUE(prefs.Save());
    }
    ScopedLogCapture cap;
    FilePreferences prefs(Dir());
    // The defaults asked for here differ from the stored values, so a lost key cannot pass for an
    // empty string or a zero.
    EXPECT_EQ(prefs.GetString("empty", "x"), "");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("text"), "Grüße \"quoted\"\n\ttab");
    EXPECT_EQ(prefs.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(prefs.GetInt("zero", 7), 0);
    EXPECT_EQ(prefs.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("whole"), 3.0f);
    EXPECT_EQ(prefs.GetInt("whole", -1), -1) << "an integral float must stay a float";
    // -0.0f == 0.0f is true, so only the sign bit shows whether the minus survived. The default of
    // 1.0f has no sign bit, so a lost key fails too.
    EXPECT_TRUE(std::signbit(prefs.GetFloat("negzero", 1.0f)));
    EXPECT_EQ(prefs.GetFloat("tiny"), 1e-40f);
    EXPECT_EQ(prefs.GetFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning), 0u);
}

// Random bit patterns reach the whole float range, subnormals included, and the fixed seed repeats
// the same values on every run.
TEST_F(FilePreferencesTest, AnyFiniteFloatReadsBackBitForBit) {
    Random rng(42);
    std::vector<float> written;
    {
        FilePreferences prefs(Dir());
        while (written.size() < 2000) {
            const float f = std::bit_cast<float>(rng.NextUInt());
            // NaN and the infinities are skipped because the store refuses them. They do not count
            // towards the 2000, and as the key is the size before the push, key i belongs to
            // written[i].
            if (!std::isfinite(f)) continue;
            prefs.SetFloat(std::to_string(written.size()), f);
            written.push_back(f);
        }
        ASSERT_TRUE(prefs.Save());
    }
    FilePreferences prefs(Dir());
    // Compared as bits, since == would accept 0.0f for -0.0f.
    for (size_t i = 0; i < written.size(); ++i)
        ASSERT_EQ(std::bit_cast<uint32_t>(prefs.GetFloat(std::to_string(i))), std::bit_cast<uint32_t>(written[i]))
            << "float " << written[i];
}

TEST_F(FilePreferencesTest, FileIsPlainJsonWithIntsAndFloatsApart) {
    FilePreferences prefs(Dir());
    prefs.SetInt("Level", 3);
    prefs.SetFloat("Volume", 1.0f);
    prefs.SetFloat("Speed", 0.25f);
    prefs.SetString("Name", "ann");
    ASSERT_TRUE(prefs.Save());

    const std::string text = m_dir.Read("data/prefs.json");
    const auto doc = nlohmann::json::parse(text);
    ASSERT_TRUE(doc.is_object());
    EXPECT_TRUE(doc["Level"].is_number_integer());
    EXPECT_TRUE(doc["Volume"].is_number_float());
    EXPECT_TRUE(doc["Speed"].is_number_float());
    EXPECT_EQ(doc["Name"], "ann");
    // The kind is read back from the number's spelling: 1.0f has to be written as 1.0, because a
    // bare 1 would load as an int.
    EXPECT_NE(text.find("\"Volume\": 1.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Speed\": 0.25"), std::string::npos) << text;
}

// Nothing is converted between kinds. Even the int 12 read as a float gives the default, and so
// does the string "12" read as an int.
TEST_F(FilePreferencesTest, WrongKindGivesTheDefaultAndSetChangesTheKind) {
    FilePreferences prefs(Dir());
    prefs.SetString("s", "12");
    prefs.SetInt("i", 12);
    prefs.SetFloat("f", 12.0f);

    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_EQ(prefs.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetString("f", "d"), "d");
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("missing", "dflt"), "dflt");

    // A key holds one value of one kind, so storing an int replaces the string instead of sitting
    // beside it.
    prefs.SetInt("s", 4);
    EXPECT_EQ(prefs.GetInt("s"), 4);
    EXPECT_EQ(prefs.GetString("s", "gone"), "gone");
}

TEST_F(FilePreferencesTest, HasDeleteAndDeleteAll) {
    FilePreferences prefs(Dir());
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    EXPECT_TRUE(prefs.HasKey("a"));
    prefs.DeleteKey("a");
    // Deleting a key that was never set is allowed and changes nothing.
    prefs.DeleteKey("never-there");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_TRUE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Save());
    // Each temporary store loads the file afresh, so this sees the saved state and not the memory
    // of prefs.
    EXPECT_FALSE(FilePreferences(Dir()).HasKey("a"));
    EXPECT_TRUE(FilePreferences(Dir()).HasKey("b"));

    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("b"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(FilePreferences(Dir()).Values().Count(), 0u);
}

TEST_F(FilePreferencesTest, WritesStayInMemoryUntilSave) {
    FilePreferences prefs(Dir());
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("a", 2);
    prefs.SetInt("b", 3);
    // Memory already holds 2 here, while a new store still finds the 1 from the last Save.
    EXPECT_EQ(FilePreferences(Dir()).GetInt("a"), 1);
    EXPECT_FALSE(FilePreferences(Dir()).HasKey("b"));
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(FilePreferences(Dir()).GetInt("a"), 2);
}

TEST_F(FilePreferencesTest, NonFiniteFloatIsRefused) {
    FilePreferences prefs(Dir());
    prefs.SetFloat("f", 1.5f);
    ScopedLogCapture cap;
    prefs.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("g", std::numeric_limits<float>::infinity());
    // A refused value leaves the key as it was: f keeps 1.5 and g is not created. Each refusal
    // logs its own warning.
    EXPECT_EQ(prefs.GetFloat("f"), 1.5f);
    EXPECT_FALSE(prefs.HasKey("g"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "not finite"), 2u);
}

// Valid JSON counts as unreadable too when its top level is not an object, as with the array,
// string and null cases.
TEST_F(FilePreferencesTest, UnreadableFileIsKeptAsideAndLogged) {
    struct Case {
        const char* Name;
        std::string Text;
    };
    const Case cases[] = {
        {"truncated", "{\"a\": 1, \"b\": \"x"},
        {"not json", "hello"},
        {"empty", ""},
        {"array", "[1, 2]"},
        {"string", "\"text\""},
        {"null", "null"},
        // Written back as text, a member this deep would run the stack out.
        {"nested too deep", "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
    };
    // Kept files pile up in the one folder, and each load takes the next free number: the third
    // case ends up in prefs.json.corrupt-3.
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ++n;
        m_dir.Write("data/prefs.json", c.Text);
        ScopedLogCapture cap;
        FilePreferences prefs(Dir());
        EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "prefs.json"), 1u);
        EXPECT_EQ(prefs.Values().Count(), 0u);
        const std::string aside = Str("data/prefs.json.corrupt-", n);
        EXPECT_EQ(prefs.KeptAsidePath(), m_dir / aside);
        EXPECT_EQ(m_dir.Read(aside), c.Text) << "the bad file must be kept byte for byte";
        // The bad file is moved, not copied, so there is no prefs.json until the next Save.
        EXPECT_FALSE(fs::exists(PrefsPath()));

        // Saving afterwards writes a fresh file and leaves the kept one alone.
        prefs.SetInt("after", n);
        ASSERT_TRUE(prefs.Save());
        EXPECT_EQ(FilePreferences(Dir()).GetInt("after"), n);
        EXPECT_EQ(m_dir.Read(aside), c.Text);
        fs::remove(PrefsPath());
    }
}

// One bad member does not condemn the file: the good ones load and each bad one gets a warning.
// The integers lie outside the 32-bit int range (2147483647 at the top), and 1e300 is far above
// the largest float, about 3.4e38.
TEST_F(FilePreferencesTest, ValuesOfOtherKindsInAGoodFileAreSkippedWithAWarning) {
    m_dir.Write("data/prefs.json", R"({
        "ok": 1, "name": "x", "f": 0.5,
        "flag": true, "nothing": null, "list": [1], "nested": {"a": 1},
        "tooBigInt": 99999999999, "tooNegative": -99999999999, "tooBigFloat": 1e300
    })");
    ScopedLogCapture cap;
    FilePreferences prefs(Dir());
    EXPECT_EQ(prefs.GetInt("ok"), 1);
    EXPECT_EQ(prefs.GetString("name"), "x");
    EXPECT_EQ(prefs.GetFloat("f"), 0.5f);
    for (const char* key : {"flag", "nothing", "list", "nested", "tooBigInt", "tooNegative", "tooBigFloat"}) {
        EXPECT_FALSE(prefs.HasKey(key)) << key;
        // The closing quote is part of the search, so a longer name such as "list.corrupt" does
        // not match "list".
        EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, Str("\"", key, "\"")), 1u) << key;
    }
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error), 0u);
    EXPECT_TRUE(prefs.KeptAsidePath().empty());
}

// A document stored as a JSON object (or any value the store cannot hold) is not lost:
// its text is kept as a string beside it, never over something kept before.
TEST_F(FilePreferencesTest, ValuesOfOtherKindsAreKeptAsideAsTheirText) {
    m_dir.Write("data/prefs.json", R"({
        "Model": {"Level": 3},
        "Model.corrupt": "kept by an earlier run",
        "list": [1, 2],
        "huge": 99999999999,
        "again": true,
        "again.corrupt": "true"
    })");
    ScopedLogCapture cap;
    FilePreferences prefs(Dir());
    EXPECT_FALSE(prefs.HasKey("Model"));
    EXPECT_EQ(prefs.GetString("Model.corrupt"), "kept by an earlier run");
    // "Model.corrupt" was already taken by a different text, so the object goes under the next
    // name, with -2 added. The text is written out again with an indent of two spaces, which is
    // why [1, 2] below comes back on several lines.
    EXPECT_EQ(prefs.GetString("Model.corrupt-2"), "{\n  \"Level\": 3\n}");
    EXPECT_EQ(prefs.GetString("list.corrupt"), "[\n  1,\n  2\n]");
    EXPECT_EQ(prefs.GetString("huge.corrupt"), "99999999999");
    EXPECT_EQ(prefs.GetString("again.corrupt"), "true") << "the same text is kept once";
    EXPECT_FALSE(prefs.HasKey("again.corrupt-2"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "kept as \"Model.corrupt-2\""), 1u);

    // The kept copies are ordinary string values, so Save writes them and a reload finds them
    // again.
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(FilePreferences(Dir()).GetString("Model.corrupt-2"), "{\n  \"Level\": 3\n}");
}

TEST_F(FilePreferencesTest, FailedSaveIsReportedAndKeepsTheOldFile) {
    FilePreferences prefs(Dir());
    prefs.SetInt("a", 1);
    ASSERT_TRUE(prefs.Save());
    // A folder where the temporary file goes makes the write fail (permissions would
    // not stop a root test run).
    fs::create_directory(PrefsPath() + ".tmp");
    prefs.SetInt("a", 2);
    ScopedLogCapture cap;
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "saving"), 1u);
    // The write failed before anything replaced prefs.json, so a new store still loads the 1.
    EXPECT_EQ(FilePreferences(Dir()).GetInt("a"), 1);
    EXPECT_EQ(prefs.GetInt("a"), 2) << "memory keeps the unsaved value for a later try";
}

}  // namespace
}  // namespace platform::prefs
