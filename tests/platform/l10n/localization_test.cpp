/*
 * Follows the way from a device locale to a translated text. Environment variables give a language
 * name and code, SetLanguage matches such a pair against the loaded sources, and GetTranslation
 * looks up a term and fills in its parameters. The environment belongs to the whole process, so
 * the test that changes it does so through a guard object. The fixture tests start in English with
 * the kUi source and count language signals from there, so each expected count is a running total.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/l10n/localization.h"
#include "platform/log/log.h"

namespace platform::l10n {
namespace {

// The empty German text of "Menu/Quit" matters: the fallback test expects it to be treated like a
// missing translation.
constexpr const char* kUi = R"json({
  "languages": [{"name": "English", "code": "en"}, {"name": "German", "code": "de"},
                {"name": "Portuguese (Brazil)", "code": "pt-BR"}],
  "terms": {
    "Menu/Play": {"English": "Play", "German": "Spielen", "Portuguese (Brazil)": "Jogar"},
    "Menu/Quit": {"English": "Quit", "German": ""},
    "Hud/Coins": {"English": "{[COUNT]} coins for {[NAME]}", "German": "{[COUNT]} Münzen für {[NAME]}"}
  }
})json";

// Sets the locale variables for one test and puts the previous values back.
class ScopedLocaleEnv {
public:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // Clearing all four first keeps the settings of the machine that runs the test out of the
    // cases.
    ScopedLocaleEnv() {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            const char* v = std::getenv(kNames[i]);
            // The value is copied before unsetenv, as the pointer from getenv need not stay valid
            // after it. An empty optional means the variable was not set, which is different from
            // set but empty, and the destructor restores the two differently.
            m_saved[i] = v ? std::optional<std::string>(v) : std::nullopt;
            unsetenv(kNames[i]);
        }
    }
    ~ScopedLocaleEnv() {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (m_saved[i])
                setenv(kNames[i], m_saved[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }
    // Null removes the variable and "" sets it to an empty value. The cases need both, because an
    // empty LANGUAGE must be passed over just like an unset one.
    void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    std::optional<std::string> m_saved[std::size(kNames)];
};

TEST(DeviceLanguage, MapsLocaleVariablesToLanguageNames) {
    struct Case {
        const char* Language;
        const char* LcAll;
        const char* LcMessages;
        const char* Lang;
        const char* Name;
        const char* Code;
    };
    // For "pt_BR.utf8@something" the encoding and the modifier are cut off and the underscore
    // becomes a hyphen, which gives the code "pt-BR"; the name comes from "pt" alone. An unknown
    // language loses its region too: "xx_YY" gives "en", not "en-YY". From the list "it:de" the
    // first entry is taken. "C" counts as an answer, so the last case does not go on to LANG.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "German", "de-DE"},
        {nullptr, nullptr, nullptr, "fr_CA", "French", "fr-CA"},
        {nullptr, nullptr, nullptr, "pt_BR.utf8@something", "Portuguese", "pt-BR"},
        {nullptr, nullptr, nullptr, "ja", "Japanese", "ja"},
        {nullptr, nullptr, nullptr, "C", "English", "en"},
        {nullptr, nullptr, nullptr, "POSIX", "English", "en"},
        {nullptr, nullptr, nullptr, "C.UTF-8", "English", "en"},
        {nullptr, nullptr, nullptr, "xx_YY", "English", "en"},  // unknown code
        {nullptr, nullptr, nullptr, nullptr, "English", "en"},
        // Order: LANGUAGE, LC_ALL, LC_MESSAGES, LANG; empty ones are skipped.
        {"it:de", "es_ES.UTF-8", "ru_RU", "de_DE", "Italian", "it"},
        {"", "es_ES.UTF-8", "ru_RU", "de_DE", "Spanish", "es-ES"},
        {nullptr, nullptr, "ru_RU.UTF-8", "de_DE", "Russian", "ru-RU"},
        {nullptr, "C", nullptr, "de_DE", "English", "en"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that no variable set by one case is still there in the next.
        ScopedLocaleEnv env;
        env.Set("LANGUAGE", c.Language);
        env.Set("LC_ALL", c.LcAll);
        env.Set("LC_MESSAGES", c.LcMessages);
        env.Set("LANG", c.Lang);
        // Names the failing case in the test output. The dash stands for an unset variable, since
        // a null pointer cannot be printed as text.
        SCOPED_TRACE(Str("LANGUAGE=", c.Language ? c.Language : "-", " LC_ALL=", c.LcAll ? c.LcAll : "-",
                         " LC_MESSAGES=", c.LcMessages ? c.LcMessages : "-", " LANG=", c.Lang ? c.Lang : "-"));
        EXPECT_EQ(Localization::DeviceLanguage(), c.Name);
        EXPECT_EQ(Localization::DeviceLanguageCode(), c.Code);
    }
}

TEST(DeviceLanguage, CodeTable) {
    // Only the part before the separator picks the name, in upper or lower case and with "-" or
    // "_". LocaleToCode also repairs the case, so "en_us" becomes "en-US".
    EXPECT_EQ(Localization::LanguageNameForCode("zh-TW"), "Chinese");
    EXPECT_EQ(Localization::LanguageNameForCode("NB"), "Norwegian");
    EXPECT_EQ(Localization::LanguageNameForCode("ko_KR"), "Korean");
    EXPECT_EQ(Localization::LanguageNameForCode("klingon"), std::nullopt);
    EXPECT_EQ(Localization::LocaleToCode("en_us.ISO-8859-1"), "en-US");
    EXPECT_EQ(Localization::LocaleToCode(""), std::nullopt);
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(l10n.AddSource("ui", kUi));
        // Attached after AddSource, so adding the first source cannot count as a change.
        l10n.LanguageChanged += [this] { ++changes; };
    }
    Localization l10n;
    int changes = 0;
};

TEST_F(LocalizationTest, SupportedLanguagesByNameCodeAndRegion) {
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_EQ(l10n.CurrentLanguageCode(), "en");
    // Names must match exactly, which is why "german" fails, while codes ignore case and accept an
    // underscore. A regional code falls back to its plain language, "de-AT" to "de", but not the
    // other way round: "pt" does not find "pt-BR".
    for (const char* yes : {"German", "de", "DE", "de-AT", "en_GB", "pt-br", "Portuguese (Brazil)"})
        EXPECT_TRUE(l10n.IsLanguageSupported(yes)) << yes;
    for (const char* no : {"French", "fr", "german", "pt", ""}) EXPECT_FALSE(l10n.IsLanguageSupported(no)) << no;

    EXPECT_TRUE(l10n.SetLanguage("German (Austria)", "de-AT"));  // regional variant of "de"
    EXPECT_EQ(l10n.CurrentLanguage(), "German");
    EXPECT_EQ(l10n.CurrentLanguageCode(), "de");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(l10n.SetLanguage("German"));
    EXPECT_EQ(changes, 1);  // no change, no signal
    // "Portuguese" is not a name in the source, so the code decides. The current language then
    // takes the name the source uses, not the one passed in.
    EXPECT_TRUE(l10n.SetLanguage("Portuguese", "pt_BR"));
    EXPECT_EQ(l10n.CurrentLanguage(), "Portuguese (Brazil)");
    EXPECT_EQ(l10n.GetTranslation("Menu/Play"), "Jogar");
}

TEST_F(LocalizationTest, UnsupportedLanguageFallsBackToEnglishUnlessForced) {
    ASSERT_TRUE(l10n.SetLanguage("German"));
    ScopedLogCapture cap;
    // The result is false, yet the call still changes something: the language goes from German to
    // English rather than staying as it was. That is the second signal after the one for German.
    EXPECT_FALSE(l10n.SetLanguage("French", "fr-FR"));
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_EQ(l10n.CurrentLanguageCode(), "en");
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "'French'"), 1u);
    EXPECT_EQ(changes, 2);

    // Forced: taken as given; each term falls back to English by itself.
    EXPECT_TRUE(l10n.SetLanguage("French", "fr", /*force=*/true));
    EXPECT_EQ(l10n.CurrentLanguage(), "French");
    EXPECT_EQ(l10n.GetTranslation("Menu/Play"), "Play");
    // Refreshing keeps a forced language, and tells listeners either way.
    l10n.RefreshSources();
    EXPECT_EQ(l10n.CurrentLanguage(), "French");
    // German, the fallback to English, the forced French and the refresh make four.
    EXPECT_EQ(changes, 4);
}

TEST_F(LocalizationTest, TranslationsFallBackPerTermAndMissingTermsGiveNothing) {
    ASSERT_TRUE(l10n.SetLanguage("German"));
    EXPECT_EQ(l10n.GetTranslation("Menu/Play"), "Spielen");
    EXPECT_EQ(l10n.GetTranslation("Menu/Quit"), "Quit");  // empty German text
    // A missing term gives nullopt, not the key or an empty text, so a caller can tell it apart
    // and choose its own substitute.
    EXPECT_EQ(l10n.GetTranslation("Menu/Nope"), std::nullopt);
    EXPECT_EQ(l10n.GetTranslation(""), std::nullopt);
}

TEST_F(LocalizationTest, ParametersAreReplaced) {
    ASSERT_TRUE(l10n.SetLanguage("German"));
    EXPECT_EQ(l10n.GetTranslation("Hud/Coins", {{"COUNT", "12"}, {"NAME", "Ada"}}), "12 Münzen für Ada");
    // Inserted values are not scanned again: the "{[NAME]}" that came in as COUNT stays as text. A
    // placeholder without a value is left in place too.
    EXPECT_EQ(l10n.GetTranslation("Hud/Coins", {{"COUNT", "{[NAME]}"}}), "{[NAME]} Münzen für {[NAME]}");
    EXPECT_EQ(l10n.GetTranslation("Menu/Nope", {{"COUNT", "1"}}), std::nullopt);

    // Only a complete "{[A]}" is replaced. In "{[{[A]}" the first opening has no end of its own
    // and is copied as it is, while the inner placeholder is still found, which gives "{[x".
    const std::pair<const char*, const char*> cases[] = {
        {"{[A]}{[A]}", "xx"}, {"{[B]}", "{[B]}"}, {"{[A", "{[A"}, {"{[{[A]}", "{[x"}, {"[A]} {A}", "[A]} {A}"}, {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(Localization::ApplyParameters(in, {{"A", "x"}}), out) << in;
}

TEST_F(LocalizationTest, SourcesAreNamedReplacedAndSearchedInOrder) {
    ASSERT_TRUE(l10n.AddSource("dlc", R"({"languages":[{"name":"German","code":"de"},{"name":"French","code":"fr"}],
                                         "terms":{"Menu/Play":{"German":"Los"},"Dlc/Title":{"French":"Titre"}}})"));
    // The order of adding is also the order of searching, which the "Menu/Play" lookup below
    // depends on.
    EXPECT_EQ(l10n.Sources(), (std::vector<std::string>{"ui", "dlc"}));
    EXPECT_TRUE(l10n.HasSource("dlc"));
    EXPECT_TRUE(l10n.IsLanguageSupported("French"));
    ASSERT_TRUE(l10n.SetLanguage("German"));
    EXPECT_EQ(l10n.GetTranslation("Menu/Play"), "Spielen");  // "ui" came first
    EXPECT_EQ(l10n.GetTranslation("Dlc/Title"), std::nullopt);  // neither German nor English

    ScopedLogCapture cap;
    EXPECT_FALSE(l10n.AddSource("dlc", "{ nope"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "'dlc'"), 1u);
    EXPECT_TRUE(l10n.HasSource("dlc"));  // the old one stays

    ASSERT_TRUE(l10n.SetLanguage("French"));
    ASSERT_TRUE(l10n.RemoveSource("dlc"));
    EXPECT_FALSE(l10n.HasSource("dlc"));
    // This French was set without force, so the refresh checks it against the sources that are
    // left. A forced language would have stayed.
    l10n.RefreshSources();  // French went with the source
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
}

TEST(LanguageSource, RejectsWrongShapes) {
    // Each text is wrong in one place, and the message must say where, down to the array index or
    // the term and language.
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "expected an object"},
        {R"({"terms":{}})", "\"languages\" must be an array"},
        {R"({"languages":[{"code":"en"}]})", "languages[0] needs a \"name\""},
        {R"({"languages":[{"name":"English","code":1}]})", "languages[0].code"},
        {R"({"languages":[],"terms":[]})", "\"terms\" must be an object"},
        {R"({"languages":[],"terms":{"a":{"English":3}}})", "term \"a\", language \"English\""},
    };
    for (const auto& [text, expected] : cases) {
        // Declared inside the loop so that the message of one case cannot satisfy the next.
        std::string error;
        EXPECT_FALSE(LanguageSource::Parse(text, &error)) << text;
        // Only a fragment is compared, so the wording around it may change without breaking the
        // test.
        EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
    }
}

}  // namespace
}  // namespace platform::l10n
