/*
 * Checks how remote texts become typed config fields and how configs are written back as text. The
 * first tests call RemoteFieldParsers directly: text goes in, and an optional value comes out that
 * is empty when the text is refused. The others use small configs whose RegisterRemoteFields binds
 * keys to members; GetRemappedData reads through those bindings, while SetJson, SetJsonToConfig
 * and MapOntoLoaded write through them. A refused text leaves its member unchanged. Live configs
 * share the RemoteConfig::Loaded list, so the last test also depends on which configs exist at
 * that moment.
 */
#include "core/remote/remote_config.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "core/remote/remote_json_field.h"
#include "platform/log/log.h"

namespace core {
namespace {

TEST(RemoteFieldParsers, TextsByKind) {
    using P = RemoteFieldParsers;
    EXPECT_EQ(P::ParseBool("TRUE"), true);
    EXPECT_EQ(P::ParseBool("  false "), false);
    EXPECT_EQ(P::ParseBool("1"), std::nullopt);
    EXPECT_EQ(P::ParseInt(" -7 "), -7);
    EXPECT_EQ(P::ParseInt("+12"), 12);
    // A value beyond the int range, such as 99999999999, is refused like any other bad text, not
    // clamped or wrapped.
    for (const char* bad : {"", "7.5", "1,000", "99999999999", "++1", "x"}) EXPECT_EQ(P::ParseInt(bad), std::nullopt) << bad;
    EXPECT_EQ(P::ParseString("\"abc\""), "abc");
    EXPECT_EQ(P::ParseString(""), std::nullopt);
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(P::ParseIntList("[1, -2, 3]"), (std::vector<int>{1, -2, 3}));
    for (const char* bad : {"null", "[1.5]", "{}", "[1,", "[\"1\"]"}) EXPECT_EQ(P::ParseIntList(bad), std::nullopt) << bad;
}

// One optional sign, then digits only; blanks only around the whole number.
TEST(RemoteFieldParsers, IntegersTakeOneOptionalSign) {
    struct Case {
        const char* Text;
        std::optional<int> Value;
    };
    // The lowest int is spelled -2147483647 - 1 because the literal 2147483648 does not fit an
    // int.
    for (const Case& c : {Case{"7", 7}, Case{"-7", -7}, Case{"+7", 7}, Case{" \t-7 \n", -7}, Case{"0", 0},
                          Case{"-0", 0}, Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1},
                          Case{"+-7", std::nullopt}, Case{"-+7", std::nullopt}, Case{"--7", std::nullopt},
                          Case{"++7", std::nullopt}, Case{"+", std::nullopt}, Case{"-", std::nullopt},
                          Case{" ", std::nullopt}, Case{"+ 7", std::nullopt}, Case{"- 7", std::nullopt},
                          Case{"7-", std::nullopt}, Case{"2147483648", std::nullopt}, Case{"0x10", std::nullopt},
                          Case{"1e3", std::nullopt}, Case{"7 7", std::nullopt}}) {
        EXPECT_EQ(RemoteFieldParsers::ParseInt(c.Text), c.Value) << '"' << c.Text << '"';
    }
}

TEST(RemoteFieldParsers, FloatsInTheNeutralFormat) {
    struct Case {
        const char* Text;
        std::optional<float> Value;
    };
    // Commas may group digits before the decimal point but not after it, so "1,000.5" is 1000.5
    // and "1.0,5" is refused. A minus may lead or trail, but not both, and parentheses negate:
    // "(4.5)" gives -4.5. The currency sign literal is split before "5" because the digit would
    // otherwise join the hex escape.
    for (const Case& c : {Case{"1,000.5", 1000.5f}, Case{" 2.5 ", 2.5f}, Case{"-3", -3.0f}, Case{"3-", -3.0f},
                          Case{"(4.5)", -4.5f}, Case{"1e3", 1000.0f}, Case{"\xC2\xA4" "5", 5.0f}, Case{".5", 0.5f},
                          Case{"", std::nullopt}, Case{"1.5.2", std::nullopt}, Case{"abc", std::nullopt},
                          Case{"nan", std::nullopt}, Case{"-3-", std::nullopt}, Case{"1.0,5", std::nullopt}}) {
        const auto v = RemoteFieldParsers::ParseFloat(c.Text);
        // Fatal on a mismatch, since the block below dereferences both optionals after testing
        // only one.
        ASSERT_EQ(v.has_value(), c.Value.has_value()) << c.Text;
        if (v) {
            EXPECT_FLOAT_EQ(*v, *c.Value) << c.Text;
        }
    }
}

enum class Position { Top = 0, Bottom = 1 };

struct Payload {
    int Count = 0;
    template <class V>
    void Visit(V& v) {
        v("Count", Count);
    }
};

class BaseAdConfig : public RemoteConfig {
public:
    bool m_enabled = true;
    Position m_position = Position::Bottom;
    void RegisterRemoteFields(RemoteFields& f) override {
        f.Bool("enable_banner_on_start", m_enabled);
        // The table serves reading: a text must equal one of these names exactly. Writing gives
        // the number instead, so Bottom goes out as "1".
        f.Enum("banner_position", m_position, {{"Top", Position::Top}, {"Bottom", Position::Bottom}});
    }
};

// Adds a suffix to the base config's fields. Only a field registered with the trailing true
// carries it: "ad_cooldown_value" with suffix "inter" becomes "ad_cooldown_value_inter", while
// "levels" and "title" keep their plain keys.
class CooldownConfig : public BaseAdConfig, public IAttributeSuffix {
public:
    float m_value = 30.0f;
    std::vector<int> m_levels{1, 2};
    std::string m_title = "x";
    Payload m_payload;
    std::string RemoteFieldSuffix() const override { return "inter"; }
    void RegisterRemoteFields(RemoteFields& f) override {
        // Called first so that the two inherited fields lead the output; the tests index the data
        // by this order.
        BaseAdConfig::RegisterRemoteFields(f);
        f.Float("ad_cooldown_value", m_value, true);
        f.IntList("levels", m_levels);
        f.String("title", m_title);
        f.Json("payload", m_payload);
    }
};

TEST(RemoteConfig, SuffixedKeysBaseFieldsFirstAndTheConfigText) {
    CooldownConfig config;
    const auto data = RemoteConfigExtensions::GetRemappedData(config);
    // Fatal, because the lines below index up to data[5]: two base fields plus four of its own.
    ASSERT_EQ(data.size(), 6u);
    EXPECT_EQ(data[0], (std::pair<std::string, std::string>{"enable_banner_on_start", "true"}));
    EXPECT_EQ(data[1], (std::pair<std::string, std::string>{"banner_position", "1"}));
    EXPECT_EQ(data[2], (std::pair<std::string, std::string>{"ad_cooldown_value_inter", "30"}));
    EXPECT_EQ(data[3].second, "[1,2]");
    EXPECT_EQ(data[5].second, "{\"Count\":0}");
    // 54 characters cover the first line (31 with its newline), the second (21) and the "ad" that
    // starts the third.
    EXPECT_EQ(config.GetConfigJson().substr(0, 54), "enable_banner_on_start - true \nbanner_position - 1 \nad");
}

TEST(RemoteConfig, SetJsonAssignsValidTextsOnly) {
    CooldownConfig config;
    // The result is the number of fields assigned, so 0 means that no key matched or the text was
    // refused.
    EXPECT_EQ(RemoteConfigExtensions::SetJson(config, "ad_cooldown_value_inter", "12.5"), 1);
    EXPECT_FLOAT_EQ(config.m_value, 12.5f);
    EXPECT_EQ(RemoteConfigExtensions::SetJson(config, "ad_cooldown_value", "1"), 0);  // the key carries the suffix
    config.SetJsonToConfig("banner_position", "top");  // letter case counts
    EXPECT_EQ(config.m_position, Position::Bottom);
    config.SetJsonToConfig("banner_position", "0");  // numbers are not names
    EXPECT_EQ(config.m_position, Position::Bottom);
    config.SetJsonToConfig("banner_position", "Top");
    EXPECT_EQ(config.m_position, Position::Top);
    config.SetJsonToConfig("title", "\"Hello\"");
    EXPECT_EQ(config.m_title, "Hello");
    config.SetJsonToConfig("payload", "   ");
    // Neither the blank text nor the member of the wrong kind may change the payload, so Count
    // keeps its default 0 until the valid object arrives.
    config.SetJsonToConfig("payload", "{\"Count\": \"many\"}");
    EXPECT_EQ(config.m_payload.Count, 0);
    config.SetJsonToConfig("payload", "{\"Count\": 4}");
    EXPECT_EQ(config.m_payload.Count, 4);
    // "null" is not an empty list: it is refused, and the defaults {1, 2} stay.
    config.SetJsonToConfig("levels", "null");
    EXPECT_EQ(config.m_levels, (std::vector<int>{1, 2}));
}

// A string that is not valid UTF-8 could not be written back to JSON: it is refused,
// logged, when it arrives, and the config still writes its values.
TEST(RemoteConfig, StringsThatAreNotUtf8AreRefusedWhenSet) {
    CooldownConfig config;
    config.SetJsonToConfig("title", "\"caf\xC3\xA9\"");
    EXPECT_EQ(config.m_title, "caf\xC3\xA9");
    // Each text breaks UTF-8 differently: bytes that never occur in it, a cut-off sequence, an
    // overlong form, an encoded surrogate and a stray continuation byte.
    for (const char* bad : {"\xFF\xFE", "caf\xC3", "\xC0\xAF", "\xED\xA0\x80", "ok\x80"}) {
        // A new capture per text, so the count of 1 belongs to this text alone.
        platform::ScopedLogCapture capture;
        EXPECT_EQ(RemoteConfigExtensions::SetJson(config, "title", bad), 0) << bad;
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "'title' is not valid UTF-8"), 1u) << bad;
    }
    EXPECT_EQ(config.m_title, "caf\xC3\xA9");
    EXPECT_NO_THROW(RemoteConfigExtensions::GetRemappedData(config));
}

class Duplicated : public RemoteConfig {
public:
    int a = 0, b = 0;
    void RegisterRemoteFields(RemoteFields& f) override {
        f.Int("same", a);
        f.Int("same", b);
    }
};

TEST(RemoteConfig, TwoFieldsWithOneKeyAreAnErrorOfTheMap) {
    Duplicated config;
    EXPECT_THROW(RemoteConfigExtensions::GetRemappedData(config), std::invalid_argument);
    // Setting walks the fields and does not need unique keys: both members take 3, which gives the
    // result 2 and the sum 6. Only building the key-to-text data rejects the duplicate.
    EXPECT_EQ(RemoteConfigExtensions::SetJson(config, "same", "3"), 2);
    EXPECT_EQ(config.a + config.b, 6);
}

}  // namespace
}  // namespace core

namespace core {
namespace {

TEST(RemoteConfig, RemoteValuesReachEveryLoadedConfig) {
    CooldownConfig a, b;
    b.m_title = "y";
    {
        // A config is listed once as soon as it is constructed. The inner scope destroys this one
        // before the values are mapped below.
        CooldownConfig gone;
        EXPECT_EQ(std::count(RemoteConfig::Loaded().begin(), RemoteConfig::Loaded().end(), &gone), 1);
    }
    const int taken = RemoteConfigExtensions::MapOntoLoaded({{"title", "\"remote\""}, {"levels", "[7]"}});
    // Two configs times two keys make 4. The check is a lower bound because the list is shared and
    // could hold other configs.
    EXPECT_GE(taken, 4);
    EXPECT_EQ(a.m_title, "remote");
    EXPECT_EQ(b.m_title, "remote");
    EXPECT_EQ(b.m_levels, std::vector<int>{7});
}

}  // namespace
}  // namespace core
