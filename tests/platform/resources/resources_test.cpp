/*
 * Checks that resource names resolve to files in one folder, that a bare name gets .json, and that
 * names which could point elsewhere are refused. The fixture writes a small content tree into a
 * temporary directory and makes it the process-wide content directory, so SetUp and TearDown must
 * stay paired. One test passes an explicit folder instead, and the last works on the content
 * directory alone, through the override and the environment variable.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/log/log.h"
#include "platform/resources/content_directory.h"
#include "platform/resources/resources.h"
#include "tests/support/temp_dir.h"

namespace platform::resources {
namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir.Write("resources/CoreLoaderConfigs.json", R"({"a": 1})");
        m_dir.Write("resources/Credits.txt", "thanks");
        m_dir.Write("resources/Empty.json", "");
        // Lies one level above the resources folder, so ../secret would find a real file if the
        // name were let through.
        m_dir.Write("secret.json", "outside");
        SetContentDirectory(m_dir.Path());
    }
    // The empty path drops the override, which would otherwise still name this test's directory in
    // later tests.
    void TearDown() override { SetContentDirectory(""); }

    test::TempDir m_dir;
    Resources m_resources;
};

TEST_F(ResourcesTest, LoadsByNameFromTheContentFolder) {
    EXPECT_EQ(m_resources.Directory(), m_dir / "resources");
    EXPECT_EQ(m_resources.Load("CoreLoaderConfigs"), R"({"a": 1})");
    EXPECT_EQ(m_resources.Load("Credits.txt"), "thanks");
    // An empty file is a present resource with empty text, distinct from the nullopt of a missing
    // one.
    EXPECT_EQ(m_resources.Load("Empty"), "");
    EXPECT_TRUE(m_resources.Exists("CoreLoaderConfigs"));
    EXPECT_TRUE(m_resources.Exists("CoreLoaderConfigs.json"));
    EXPECT_FALSE(m_resources.Exists("Credits")) << "no extension means .json";
}

TEST_F(ResourcesTest, MissingResourceIsNoneAndLogged) {
    ScopedLogCapture cap;
    EXPECT_EQ(m_resources.Load("I2LanguagesParams"), std::nullopt);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "I2LanguagesParams"), 1u);
    EXPECT_FALSE(m_resources.Exists("I2LanguagesParams"));
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheFolderAreRefused) {
    const char* refused[] = {
        "",         "../secret",  "..",        "a/b",   "/etc/passwd", "a\\b",     ".hidden",
        "secret..", "Trailing.",  "a..b",      "a b",   "name\n",      "Ünïcode",  "a:b",
        "~root",    "%2e%2e",     "*",         "a?",
    };
    for (const char* name : refused) {
        SCOPED_TRACE(name);
        ScopedLogCapture cap;
        EXPECT_FALSE(Resources::IsValidName(name));
        EXPECT_EQ(m_resources.Load(name), std::nullopt);
        EXPECT_FALSE(m_resources.Exists(name));
        // The capture is new for each name, so the three calls above must log exactly two refusals
        // between them.
        EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "refused"), 2u);
    }
    // A name with a NUL in the middle must not be cut short to "secret".
    ScopedLogCapture cap;
    // The length 12 counts six letters, the NUL and five characters of .json; without it the view
    // would end at the NUL. The log shows the NUL as a question mark.
    EXPECT_EQ(m_resources.Load(std::string_view("secret\0.json", 12)), std::nullopt);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "refused name \"secret?.json\""), 1u);
    for (const char* name : {"CoreLoaderConfigs", "I2LanguagesParams", "a-b_c.d", "v1.2.json", "X"})
        EXPECT_TRUE(Resources::IsValidName(name)) << name;
}

TEST_F(ResourcesTest, ExplicitFolderIgnoresTheContentDirectory) {
    test::TempDir other;
    other.Write("Only.json", "here");
    Resources resources(other.Path());
    EXPECT_EQ(resources.Load("Only"), "here");
    EXPECT_FALSE(resources.Exists("CoreLoaderConfigs"));
}

TEST(ContentDirectory, OverrideThenEnvironment) {
    SetContentDirectory("/somewhere");
    EXPECT_EQ(ContentDirectory(), "/somewhere");
    SetContentDirectory("");
    const char* previous = std::getenv("PS_CONTENT_DIR");
    // Copied at once, because the setenv below may invalidate the pointer that getenv returned.
    const std::string saved = previous ? previous : "";
    ::setenv("PS_CONTENT_DIR", "/from/env", 1);
    EXPECT_EQ(ContentDirectory(), "/from/env");
    ::unsetenv("PS_CONTENT_DIR");
    EXPECT_FALSE(ContentDirectory().empty());  // the executable's tree or ./content
    // If the variable was not set before, the unsetenv above has already restored that state.
    if (previous) ::setenv("PS_CONTENT_DIR", saved.c_str(), 1);
}

}  // namespace
}  // namespace platform::resources
