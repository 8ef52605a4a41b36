/*
 * Exercises the serializer in both directions, as text and as a parsed document, using the shared
 * records. The fixture gives each test its own registry, and results are judged by the members,
 * the "$type" entries and the error messages. Reading works on an existing object: a bad member is
 * reported with its path and keeps its value while the rest is still read. Malformed text, by
 * contrast, changes nothing. The last test covers the text parser and its nesting limit on its
 * own.
 */
#include "platform/json/serializer.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "tests/platform/json/records.h"

namespace platform::json::testing {

class JsonTest : public ::testing::Test {
protected:
    // The registry member is already constructed when this body runs, so the types can be
    // registered here.
    JsonTest() { RegisterTestTypes(registry); }

    // Passes the fixture's registry on; without it the polymorphic names would be looked up in the
    // default one.
    template <class T>
    Result Read(const std::string& text, T& value) {
        return FromText(text, value, registry);
    }

    TypeRegistry registry;
};

TEST_F(JsonTest, PolymorphicRoundTrip) {
    Progress p;
    auto coins = std::make_shared<CoinsCurrency>();
    coins->Id = "gold";
    coins->Amount = 250;
    auto rare = std::make_shared<RareBooster>();
    rare->Id = "magnet";
    rare->Charges.SetValue(3);
    rare->Glow = "blue";
    p.Items = {coins, std::make_shared<Booster>(), rare};
    // The same object sits in Items and in Equipped; each place is written with its own "$type".
    p.Equipped = rare;
    p.Boost = std::make_shared<Booster>();
    p.Boost->Power = 2.5;

    const TextResult text = ToText(p, 2, registry);
    ASSERT_TRUE(text.Ok()) << text.Message();
    const nlohmann::json doc = nlohmann::json::parse(text.Text);
    EXPECT_EQ(doc["Items"][0]["$type"], std::string(kCoinsName) + ", " + kLibrary);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(doc["Items"][0].dump().rfind("{\"$type\":", 0), 0u);  // "$type" comes first
    EXPECT_EQ(doc["Equipped"]["$type"], "Modules.Core.Modules.Scripts.Model.User.Items.RareBooster, Core.Modules");
    // Boost is declared as Booster and holds exactly that, so the declaration alone tells a reader
    // what to create.
    EXPECT_FALSE(doc["Boost"].contains("$type"));  // exactly the declared class

    Progress back;
    const Result r = Read(text.Text, back);
    ASSERT_TRUE(r.Ok()) << r.Message();
    ASSERT_EQ(back.Items.size(), 3u);
    EXPECT_EQ(back.Items[0]->Kind(), "coins");
    EXPECT_EQ(std::dynamic_pointer_cast<CoinsCurrency>(back.Items[0])->Amount, 250);
    EXPECT_EQ(back.Items[1]->Kind(), "booster");
    // The cast shows that the derived class was created, not just a Booster filled with the shared
    // members.
    auto rareBack = std::dynamic_pointer_cast<RareBooster>(back.Items[2]);
    ASSERT_NE(rareBack, nullptr);
    EXPECT_EQ(rareBack->Id, "magnet");
    EXPECT_EQ(rareBack->Glow, "blue");
    EXPECT_EQ(rareBack->Charges.Value(), 3);
    EXPECT_EQ(back.Equipped->Kind(), "rare");
    EXPECT_EQ(back.Boost->Kind(), "booster");
    EXPECT_DOUBLE_EQ(back.Boost->Power, 2.5);
}

TEST_F(JsonTest, ConcreteDeclaredTypeHoldingADerivedClass) {
    auto rare = std::make_shared<RareBooster>();
    rare->Glow = "gold";
    // The declared class could be created itself, so a missing "$type" would not fail on reading:
    // it would quietly give a Booster and lose Glow.
    std::shared_ptr<Booster> declared = rare;
    const nlohmann::json doc = ToJson(declared, registry);
    EXPECT_EQ(doc["$type"], "Modules.Core.Modules.Scripts.Model.User.Items.RareBooster, Core.Modules");

    std::shared_ptr<Booster> back;
    ASSERT_TRUE(FromJson(doc, back, registry).Ok());
    ASSERT_NE(std::dynamic_pointer_cast<RareBooster>(back), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<RareBooster>(back)->Glow, "gold");
}

TEST_F(JsonTest, ValueMembersRoundTrip) {
    Progress p;
    p.CurrentLevelIndex = 7;
    p.Nickname = "Lead";
    p.BestTime = 0;  // present, even though it is zero
    p.Scores = {{"level1", 3}, {"level2", 1}};
    p.LevelNames = {{1, "Meadow"}, {12, "Desert"}};
    p.Mode = Difficulty::Hard;
    p.Coins.SetValue(42);
    p.Options.Sound = false;
    p.Options.Volume = 0.1f;
    p.History = {Settings{true, 1.0f}, Settings{false, 0.25f}};
    // The largest value a uint8_t holds; the two below need more than 32 bits, and Seed is 2^64 -
    // 1, which neither int64_t nor double can hold exactly.
    p.Lives = 255;
    p.Played = -9000000000LL;
    p.Seed = 18446744073709551615ULL;
    p.Stars = {true, false, true};

    const nlohmann::json doc = ToJson(p, registry);
    EXPECT_EQ(doc["Mode"], 2);  // enums as their integer
    // A reactive property is written as an object, not as its bare value.
    EXPECT_EQ(doc["Coins"], nlohmann::json::parse(R"({"Value": 42, "HasValue": true})"));
    // JSON keys are strings, so integer keys are written as decimal text and parsed again on
    // reading.
    EXPECT_EQ(doc["LevelNames"], nlohmann::json::parse(R"({"1": "Meadow", "12": "Desert"})"));
    // 0.1f widened to double would print as 0.10000000149011612, so the writer has to choose the
    // short number that still reads back as the same float.
    EXPECT_EQ(doc["Options"]["Volume"].dump(), "0.1");
    EXPECT_EQ(doc["BestTime"], 0);

    Progress back;
    ASSERT_TRUE(FromJson(doc, back, registry).Ok());
    EXPECT_EQ(back.CurrentLevelIndex, 7);
    EXPECT_EQ(back.Nickname, "Lead");
    // An empty optional does not equal 0, so this also proves that the value is present.
    EXPECT_EQ(back.BestTime, 0);
    EXPECT_EQ(back.Scores, p.Scores);
    EXPECT_EQ(back.LevelNames, p.LevelNames);
    EXPECT_EQ(back.Mode, Difficulty::Hard);
    EXPECT_EQ(back.Coins.Value(), 42);
    EXPECT_EQ(back.Options, p.Options);
    EXPECT_EQ(back.History, p.History);
    EXPECT_EQ(back.Lives, 255);
    EXPECT_EQ(back.Played, p.Played);
    EXPECT_EQ(back.Seed, p.Seed);
    EXPECT_EQ(back.Stars, p.Stars);
}

TEST_F(JsonTest, NullMembersAreLeftOut) {
    Progress p;  // no nickname, no best time, no equipped item, no boost
    const nlohmann::json doc = ToJson(p, registry);
    for (const char* name : {"Nickname", "BestTime", "Equipped", "Boost"}) EXPECT_FALSE(doc.contains(name)) << name;
    EXPECT_TRUE(doc.contains("Items"));  // an empty list is not null
    p.Items = {nullptr};
    // Leaving the null out here would shift the positions of later elements.
    EXPECT_EQ(ToJson(p, registry)["Items"], nlohmann::json::parse("[null]"));  // but nulls inside lists stay
}

TEST_F(JsonTest, MissingNullAndUnknownMembersKeepDefaults) {
    // Values other than the defaults are set first, so that keeping a value can be told apart from
    // resetting it.
    Progress p;
    p.CurrentLevelIndex = 5;
    p.Lives = 2;
    p.Coins.SetValue(10);
    p.Options.Volume = 0.75f;
    p.Nickname = "kept?";
    p.Equipped = std::make_shared<CoinsCurrency>();
    // Covers an unknown member with nested content, explicit nulls, a partial nested record, and a
    // property object that lacks "Value".
    const Result r = Read(R"({
        "Lives": 1, "Future": {"Whatever": [1, 2]},
        "CurrentLevelIndex": null, "Nickname": null, "Equipped": null,
        "Options": {"Sound": false}, "Coins": {"HasValue": true}
    })", p);
    ASSERT_TRUE(r.Ok()) << r.Message();
    EXPECT_EQ(p.Lives, 1);
    EXPECT_EQ(p.CurrentLevelIndex, 5);        // null for a plain value: keeps it
    EXPECT_FALSE(p.Nickname.has_value());     // null for an optional: empty
    // For a pointer null is a value of its own, so the item held before is released, unlike a
    // plain number.
    EXPECT_EQ(p.Equipped, nullptr);
    EXPECT_FALSE(p.Options.Sound);
    EXPECT_FLOAT_EQ(p.Options.Volume, 0.75f);  // missing inside a nested record
    EXPECT_EQ(p.Coins.Value(), 10);
}

TEST_F(JsonTest, ReadingAPropertyNotifiesItsObservers) {
    Progress p;
    std::vector<int> seen;
    // Subscribing delivers the current value at once; Skip(1) drops that 0 so only the change made
    // by reading is seen.
    p.Coins.Skip(1).Subscribe([&](int v) { seen.push_back(v); });
    ASSERT_TRUE(Read(R"({"Coins": {"Value": 99, "HasValue": true}})", p).Ok());
    EXPECT_EQ(seen, (std::vector<int>{99}));
}

// Device data may not choose classes: each case puts a bad "$type" into a member
// that already holds something and must still hold it afterwards.
TEST_F(JsonTest, RefusedTypesLeaveTheMemberAsItWas) {
    struct Case {
        const char* Member;
        const char* Value;
        const char* Expected;
    };
    // In order: an unknown name, a known class outside the hierarchy, a known name with the wrong
    // library, a sibling of the declared class, an abstract class without "$type", a "$type" that
    // is not a string, and a value that is not an object.
    const Case cases[] = {
        {"Equipped", R"({"$type": "Evil.Payload, Hacker", "Amount": 5})", "refused unknown \"$type\" 'Evil.Payload, Hacker'"},
        {"Equipped", R"({"$type": "Other.Unrelated, Other", "X": 1})", "it is not a"},
        {"Equipped", R"({"$type": "Modules.Core.Modules.Scripts.Model.User.Items.CoinsCurrency, Wrong.Library"})",
         "refused unknown"},
        {"Boost", R"({"$type": "Modules.Core.Modules.Scripts.Model.User.Items.CoinsCurrency, Core.Modules"})",
         "it is not a Modules.Core.Modules.Scripts.Model.User.Items.Booster"},
        {"Equipped", R"({"Id": "no type"})", "cannot be created itself"},
        {"Equipped", R"({"$type": 12})", "must be a string"},
        {"Equipped", R"("CoinsCurrency")", "expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Member) + " = " + c.Value);
        Progress p;
        p.Equipped = std::make_shared<CoinsCurrency>();
        p.Boost = std::make_shared<Booster>();
        // Copies of the pointers let the checks below compare identity: a new object of the same
        // class would fail too.
        const auto equipped = p.Equipped;
        const auto boost = p.Boost;
        // For the last case this builds {"CurrentLevelIndex": 4, "Equipped": "CoinsCurrency"}.
        const Result r = Read(Str(R"({"CurrentLevelIndex": 4, ")", c.Member, R"(": )", c.Value, "}"), p);
        EXPECT_FALSE(r.Ok());
        EXPECT_NE(r.Message().find(c.Expected), std::string::npos) << r.Message();
        EXPECT_NE(r.Message().find(c.Member), std::string::npos) << r.Message();  // says where
        EXPECT_EQ(p.Equipped, equipped);
        EXPECT_EQ(p.Boost, boost);
        EXPECT_EQ(p.CurrentLevelIndex, 4);  // the rest is still read
    }
}

TEST_F(JsonTest, RefusedListElementsAreLeftOut) {
    Progress p;
    const Result r = Read(R"({"Items": [
        {"$type": "Modules.Core.Modules.Scripts.Model.User.Items.CoinsCurrency, Core.Modules", "Amount": 1},
        {"$type": "Other.Unrelated, Other"},
        null,
        {"$type": "Modules.Core.Modules.Scripts.Model.User.Items.RareBooster, Core.Modules", "Glow": "red"}
    ]})", p);
    EXPECT_FALSE(r.Ok());
    // The path uses the position in the document, not the one in the resulting list.
    EXPECT_NE(r.Message().find("Items[1]"), std::string::npos) << r.Message();
    // Four elements give three: the refused one is dropped, while the explicit null keeps its
    // place. The element at 3 in the document therefore ends up at 2.
    ASSERT_EQ(p.Items.size(), 3u);
    EXPECT_EQ(p.Items[0]->Kind(), "coins");
    EXPECT_EQ(p.Items[1], nullptr);
    EXPECT_EQ(p.Items[2]->Kind(), "rare");
}

TEST_F(JsonTest, WrongKindsAndRangesAreErrors) {
    struct Case {
        const char* Document;
        const char* Expected;
    };
    // Besides wrong kinds, these hold numbers just past a limit: 256 and -1 for a uint8_t, -1 for
    // an unsigned 64-bit member, and 3000000000 against the int maximum of 2147483647. Nested
    // paths join with a dot, map entries with a quoted key, and the document itself is "(root)".
    const Case cases[] = {
        {R"({"CurrentLevelIndex": "3"})", "CurrentLevelIndex: expected an integer, found a string"},
        {R"({"CurrentLevelIndex": 2.5})", "expected an integer"},
        {R"({"CurrentLevelIndex": 3000000000})", "CurrentLevelIndex"},
        {R"({"Lives": 256})", "Lives: expected an integer from 0 to 255, found the number 256"},
        {R"({"Lives": -1})", "Lives"},
        {R"({"Seed": -1})", "Seed"},
        {R"({"Options": {"Sound": 1}})", "Options.Sound: expected a boolean"},
        {R"({"Items": {}})", "Items: expected an array"},
        {R"({"Scores": {"a": 1, "b": "x"}})", "Scores[\"b\"]"},
        {R"({"LevelNames": {"one": "Meadow"}})", "not an integer"},
        {R"({"Coins": 5})", "Coins: expected an object with \"Value\""},
        {R"({"Coins": {"Value": "many"}})", "Coins.Value"},
        {R"([1, 2])", "(root): expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Document);
        Progress p;
        const Result r = Read(c.Document, p);
        EXPECT_FALSE(r.Ok());
        EXPECT_NE(r.Message().find(c.Expected), std::string::npos) << r.Message();
        // These members must still have their defaults whichever one the case aimed at, so a
        // failed read stores no partial or wrapped value; 256 cut to a byte would give 0, for
        // example.
        EXPECT_EQ(p.CurrentLevelIndex, 0);
        EXPECT_EQ(p.Lives, 3);
        EXPECT_EQ(p.Coins.Value(), 0);
        EXPECT_TRUE(p.Options.Sound);
    }
    Progress p;
    // The read fails because of "b" alone; its neighbours "a" and "c" are still stored.
    ASSERT_TRUE(Read(R"({"CurrentLevelIndex": 3.0, "Scores": {"a": 1, "b": "x", "c": 3}})", p).Ok() == false);
    EXPECT_EQ(p.CurrentLevelIndex, 3);  // a whole number that went through a float is fine
    EXPECT_EQ(p.Scores, (std::map<std::string, int>{{"a", 1}, {"c", 3}}));
}

// A number beyond a float's range has no float value: it is an error and the member
// keeps its value (a double member still takes it).
TEST_F(JsonTest, FloatsOutOfTheirRangeAreErrors) {
    // Both are ordinary finite doubles, so the parser accepts them and the refusal has to come
    // from the float member.
    for (const char* text : {R"({"Volume": 1e300})", R"({"Volume": -1e39})"}) {
        SCOPED_TRACE(text);
        Settings s;
        const Result r = Read(text, s);
        EXPECT_FALSE(r.Ok());
        EXPECT_NE(r.Message().find("Volume: expected a number within float range"), std::string::npos) << r.Message();
        EXPECT_FLOAT_EQ(s.Volume, 0.5f);
    }
    Settings edge;
    // Just below the largest float, about 3.4028235e38, so large values are not refused too early.
    EXPECT_TRUE(Read(R"({"Volume": 3.4e38})", edge).Ok());
    EXPECT_FLOAT_EQ(edge.Volume, 3.4e38f);
}

// A float member cannot hold what lies beyond float range: read, it would be infinity,
// which is written as a missing member and read back as the default.
TEST_F(JsonTest, FloatsBeyondFloatRangeAreRefused) {
    // 3.5e38 lies only a little above the largest float, 1e39 well above it.
    for (const char* text : {"1e39", "-1e39", "3.5e38"}) {
        SCOPED_TRACE(text);
        Settings settings;
        const Result r = Read(std::string(R"({"Volume": )") + text + "}", settings);
        EXPECT_FALSE(r.Ok());
        EXPECT_NE(r.Message().find("Volume: expected a number within float range"), std::string::npos) << r.Message();
        EXPECT_EQ(settings.Volume, 0.5f);
    }
    Settings largest;
    // As a double this text is slightly larger than the largest float but rounds to it. Comparing
    // the double with max() directly would refuse a value that the conversion can represent.
    ASSERT_TRUE(Read(R"({"Volume": 3.4028235e38})", largest).Ok());
    EXPECT_EQ(largest.Volume, std::numeric_limits<float>::max());
    Settings again;
    // Writes the limit and reads it again, so the writer's own text for it must be accepted as
    // well.
    ASSERT_TRUE(FromJson(ToJson(largest, registry), again, registry).Ok());
    EXPECT_EQ(again.Volume, std::numeric_limits<float>::max());
}

TEST_F(JsonTest, MalformedTextIsAnErrorAndChangesNothing) {
    // Empty text, an unclosed object, a trailing comma, an unclosed list, text after the end, and
    // a byte that is not valid UTF-8.
    for (const char* text : {"", "{", R"({"Lives": 1,})", "[1, 2", "{\"Lives\": 1} trailing", "{\"Nickname\": \"\xff\"}"}) {
        SCOPED_TRACE(text);
        Progress p;
        const Result r = Read(text, p);
        EXPECT_FALSE(r.Ok());
        EXPECT_NE(r.Message().find("malformed JSON"), std::string::npos) << r.Message();
        // One case holds a complete {"Lives": 1} before the stray text; Lives staying 3 shows that
        // the whole text is parsed before a member is set.
        EXPECT_EQ(p.Lives, 3);
    }
}

TEST_F(JsonTest, UnregisteredClassIsLeftOutWithAnError) {
    Progress p;
    p.Equipped = std::make_shared<SecretItem>();
    p.Items = {std::make_shared<CoinsCurrency>(), std::make_shared<SecretItem>()};
    // The text is still produced when the result is not Ok, so a caller has to check the result
    // and not just look for output.
    const TextResult text = ToText(p, -1, registry);
    EXPECT_FALSE(text.Ok());
    EXPECT_NE(text.Message().find("SecretItem is not registered"), std::string::npos) << text.Message();
    const nlohmann::json doc = nlohmann::json::parse(text.Text);
    EXPECT_FALSE(doc.contains("Equipped"));
    // Writing puts null in the place of the refused element, so the list keeps its length; reading
    // drops a refused element instead.
    EXPECT_TRUE(doc["Items"][1].is_null());

    // ToJson returns only the document, so its errors go to the log. The capture must exist before
    // the call.
    ScopedLogCapture cap;
    ToJson(p, registry);
    // The class occurs twice in p, in Equipped and in Items, yet one log entry is expected.
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "SecretItem"), 1u);
}

// Points to its own type, so a document can nest records as deep as it likes. It needs no
// registration, because the declared class is the one created.
struct Node {
    int Depth = 0;
    std::shared_ptr<Node> Next;
    template <class V>
    void Visit(V& v) {
        v("Depth", Depth);
        v("Next", Next);
    }
};

TEST_F(JsonTest, DeepDocumentsAreRefused) {
    // Builds 400 objects inside each other around a null; the text is well formed, so only its
    // depth can be the reason for refusal.
    std::string text;
    for (int i = 0; i < 400; ++i) text += R"({"Next": )";
    text += "null";
    for (int i = 0; i < 400; ++i) text += "}";
    Node root;
    const Result r = Read(text, root);
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.Message().find("nested too deeply"), std::string::npos);

    Node shallow;
    ASSERT_TRUE(Read(R"({"Depth": 1, "Next": {"Depth": 2}})", shallow).Ok());
    EXPECT_EQ(shallow.Next->Depth, 2);
}

}  // namespace platform::json::testing

namespace platform::json::testing {

// The one text entry point refuses documents nested past the limit before building
// them (brackets inside strings do not count), and says why for malformed text.
TEST(ParseText, RefusesDeepNestingAndSaysWhyTextIsMalformed) {
    // nested(3) gives "[[[]]]", so the argument is exactly the depth of the document.
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    // The limit itself is still allowed; refusal starts one level deeper.
    EXPECT_TRUE(ParseText(nested(kMaxDocumentDepth)));
    for (int depth : {kMaxDocumentDepth + 1, 100000}) {
        std::string why;
        EXPECT_FALSE(ParseText(nested(depth), &why)) << depth;
        EXPECT_NE(why.find("nested too deeply"), std::string::npos) << why;
    }
    // The text holds 1000 brackets, an escaped quote and two braces. The escaped quote must not
    // end the string, or the braces after it would be taken for structure.
    const std::string brackets = "\"" + std::string(1000, '[') + "\\\"{{\"";
    const auto text = ParseText(brackets);
    ASSERT_TRUE(text);
    // The escape decodes to one character: 1000 + 1 + 2 = 1003.
    EXPECT_EQ(text->get<std::string>().size(), 1003u);

    std::string why;
    EXPECT_FALSE(ParseText("{\"a\": 1,}", &why));
    EXPECT_FALSE(why.empty());
    // The reason is optional: without the second argument the call just reports failure.
    EXPECT_FALSE(ParseText("\"\xff\""));
}

}  // namespace platform::json::testing
