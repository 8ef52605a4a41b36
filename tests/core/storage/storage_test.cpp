/*
 * Runs a typed data model's load and save against an in-memory preference store. A load command
 * reads the text under the model's full name and ends in one of three ways. A missing or empty
 * text saves the defaults and marks the model as just created; a readable one replaces the record;
 * anything else is logged, copied to a ".corrupt" key and replaced by the defaults, and the load
 * reports false. Saves change the store at once but only request the durable write, which the
 * tests trigger by hand to play the frame's end.
 */
#include <gtest/gtest.h>


#include "core/contracts/action_command.h"
#include "core/storage/data_commands.h"
#include "core/storage/data_model_io.h"
#include "core/storage/storage.h"
#include "platform/json/type_registry.h"
#include "platform/log/log.h"
#include "tests/support/core/test_commands.h"
#include "tests/support/memory_preferences.h"

namespace core {
namespace {

// Polymorphic, so a list of Item pointers can hold derived classes and the tests can recover them
// with dynamic_cast. Visit is a template and cannot be virtual, so a derived class has to call
// Item::Visit itself or lose Id.
struct Item {
    virtual ~Item() = default;
    std::string Id;
    template <class V>
    void Visit(V& v) {
        v("Id", Id);
    }
};
struct Coins : Item {
    double Value = 0;
    template <class V>
    void Visit(V& v) {
        Item::Visit(v);
        v("Value", Value);
    }
};
// These registrations let a document's "$type" text, such as "Test.Coins, Tests", be turned into a
// class. As namespace-scope constants they are set up before any test body runs.
inline const platform::json::TypeRegistration<Item> kItemType{"Test.Item", "Tests"};
inline const platform::json::TypeRegistration<Coins, Item> kCoinsType{"Test.Coins", "Tests"};

// The initial values here are what a first run saves, and the expected texts in the tests spell
// them out; changing a default or adding a member changes those texts.
struct Progress {
    int Level = 1;
    std::optional<std::string> Name;
    std::vector<std::shared_ptr<Item>> Items;
    template <class V>
    void Visit(V& v) {
        v("Level", Level);
        v("Name", Name);
        v("Items", Items);
    }
};

class ProgressModel : public TypedDataModel<Progress> {
public:
    using TypedDataModel::TypedDataModel;
    // Also the key of the record in the preferences, and the stem of the ".corrupt" keys.
    std::string FullName() const override { return "Test.Storage.ProgressModel"; }
};

class StorageTest : public ::testing::Test {
protected:
    StorageTest() {
        m_container.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        m_container.Bind<IStorage>().To<Storage>().AsSingle();
        m_container.BindFactory<LoadDataCommand::Factory>();
        m_container.BindFactory<SaveDataCommand::Factory>();
        DataModelBinding::BindData<ProgressModel>(m_container);
    }
    ProgressModel& Model() { return m_container.Resolve<ProgressModel>(); }
    // Returns how the load ended, or nothing if it did not complete inside Execute. The log is
    // attached before Execute because the command can finish during that call.
    std::optional<bool> RunLoad() {
        test::CompletionLog log;
        auto command = Model().GetLoader();
        log.Attach(*command);
        command->Execute();
        return log.Last;
    }

    // Declared before the container, which refers to it without owning it, so it is destroyed
    // after the container.
    test::MemoryPreferences m_prefs;
    platform::di::Container m_container;
};

TEST_F(StorageTest, FirstRunSavesDefaultsThenReadsThemBack) {
    EXPECT_EQ(RunLoad(), true);
    EXPECT_TRUE(Model().JustCreate());
    ASSERT_TRUE(m_prefs.HasKey("Test.Storage.ProgressModel"));
    // Members are written in alphabetical order, not in the order of Visit, and the unset Name is
    // left out rather than written as null.
    EXPECT_EQ(m_prefs.GetString("Test.Storage.ProgressModel"), "{\n  \"Items\": [],\n  \"Level\": 1\n}");
}

TEST_F(StorageTest, SecondRunLoadsTheSavedRecord) {
    m_prefs.SetString("Test.Storage.ProgressModel", R"({"Level": 7, "Items": [{"$type": "Test.Coins, Tests", "Id": "Coins", "Value": 12.5}]})");
    // Kept only to compare addresses: a reference to Data() taken before a load does not lead to
    // the loaded record.
    Progress* before = &Model().Data();
    EXPECT_EQ(RunLoad(), true);
    EXPECT_FALSE(Model().JustCreate());
    EXPECT_NE(&Model().Data(), before);  // a new record object
    EXPECT_EQ(Model().Data().Level, 7);
    ASSERT_EQ(Model().Data().Items.size(), 1u);
    auto* coins = dynamic_cast<Coins*>(Model().Data().Items[0].get());
    ASSERT_NE(coins, nullptr);
    EXPECT_DOUBLE_EQ(coins->Value, 12.5);
    // Saved again: the element's class differs from the declared one, so "$type" is written.
    Model().Data().Name = "pencils";
    Model().Save();
    EXPECT_NE(m_prefs.GetString("Test.Storage.ProgressModel").find("\"$type\": \"Test.Coins, Tests\""), std::string::npos);
    EXPECT_NE(m_prefs.GetString("Test.Storage.ProgressModel").find("\"Name\": \"pencils\""), std::string::npos);
}

// A model's save asks the store to write at the frame's end; the frame end writes all
// of that frame's saves at once.
TEST_F(StorageTest, SavesRequestOneWriteOfTheStore) {
    EXPECT_EQ(RunLoad(), true);
    // Read after the load, since a first run already writes the defaults. The two saves below must
    // then add exactly one write.
    const int writes = m_prefs.SaveCount;
    Model().Data().Level = 3;
    Model().Save();
    Model().Save();
    EXPECT_EQ(m_prefs.SaveCount, writes) << "nothing is written during the frame";
    EXPECT_TRUE(m_prefs.SaveRequested);
    // Stands in for the end of the frame. Saved holds what has been written durably, unlike the
    // current values that GetString reads.
    m_prefs.FlushRequestedSave();
    EXPECT_EQ(m_prefs.SaveCount, writes + 1);
    EXPECT_NE(m_prefs.Saved.GetString("Test.Storage.ProgressModel").find("\"Level\": 3"), std::string::npos);
}

TEST_F(StorageTest, EmptyStringCountsAsAbsent) {
    m_prefs.SetString("Test.Storage.ProgressModel", "");
    EXPECT_EQ(RunLoad(), true);
    EXPECT_TRUE(Model().JustCreate());
}

struct BadDocument {
    const char* Name;
    const char* Text;
    // googletest finds this by argument-dependent lookup and prints the case's name instead of the
    // struct's raw bytes.
    friend void PrintTo(const BadDocument& d, std::ostream* os) { *os << d.Name; }
};

class UnreadableDocument : public StorageTest, public ::testing::WithParamInterface<BadDocument> {};

TEST_P(UnreadableDocument, IsLoggedKeptAsideAndTheDefaultsStay) {
    platform::ScopedLogCapture capture;
    m_prefs.SetString("Test.Storage.ProgressModel", GetParam().Text);
    EXPECT_EQ(RunLoad(), false);
    // False although the defaults are in use: the flag means a first run, and a damaged record is
    // not one.
    EXPECT_FALSE(Model().JustCreate());
    EXPECT_EQ(Model().Data().Level, 1);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error,
                                   "Error on load Test.Storage.ProgressModel by key 'Test.Storage.ProgressModel': "),
              1u);
    EXPECT_EQ(m_prefs.GetString("Test.Storage.ProgressModel.corrupt"), GetParam().Text);
    // No flush is requested by hand here, so the load itself must have written the kept copy
    // durably.
    EXPECT_GE(m_prefs.SaveCount, 1);
}

// Covers text that is not JSON, valid JSON that is not an object, an unregistered "$type" and a
// member of the wrong kind. The lambda uses Name as the test name's suffix, so names must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Storage, UnreadableDocument,
                         ::testing::Values(BadDocument{"NotJson", "{not json"}, BadDocument{"Null", "null"},
                                           BadDocument{"Number", "42"},
                                           BadDocument{"UnknownType", R"({"Items": [{"$type": "Evil.Class, X"}]})"},
                                           BadDocument{"WrongKind", R"({"Level": "seven"})"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The key holding a number: no document, yet not a missing one that a first-run save
// may overwrite.
TEST_F(StorageTest, ANumberUnderTheKeyIsKeptAsideLikeAnUnreadableDocument) {
    const std::string key = "Test.Storage.ProgressModel";
    for (const bool isFloat : {false, true}) {
        SCOPED_TRACE(isFloat ? "float" : "int");
        // Clears the defaults and the ".corrupt" copy left by the int round; otherwise "2.5" would
        // go to ".corrupt-2" and the check below would read "42".
        m_prefs.DeleteAll();
        if (isFloat) m_prefs.SetFloat(key, 2.5f);
        else m_prefs.SetInt(key, 42);
        platform::ScopedLogCapture capture;
        bool present = false;
        // The value must arrive during Subscribe, because the subscription is disposed at once.
        // That also keeps the lambda from outliving the local it refers to.
        m_container.Resolve<IStorage>().HasProperty(key).Take(1).Subscribe([&](bool has) { present = has; })->Dispose();
        EXPECT_TRUE(present);
        EXPECT_EQ(RunLoad(), false);
        EXPECT_FALSE(Model().JustCreate());
        EXPECT_EQ(m_prefs.GetString(key + ".corrupt"), isFloat ? "2.5" : "42");
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "holds a number"), 1u);
        EXPECT_EQ(Model().Data().Level, 1);
    }
}

// Set aside, the damaged text gives the key to the defaults, durably and in one write, so
// the next start reads a document again.
TEST_F(StorageTest, TheDefaultsTakeTheKeyOfAnUnreadableDocument) {
    const std::string key = "Test.Storage.ProgressModel";
    m_prefs.SetString(key, "{\"Level\": \"seven\"}");
    EXPECT_EQ(RunLoad(), false);
    EXPECT_EQ(m_prefs.Saved.GetString(key), "{\n  \"Items\": [],\n  \"Level\": 1\n}");
    EXPECT_EQ(m_prefs.Saved.GetString(key + ".corrupt"), "{\"Level\": \"seven\"}");
    // Started after the failed load, so the count of 0 errors covers only the second one.
    platform::ScopedLogCapture capture;
    EXPECT_EQ(RunLoad(), true);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 0u);
}

TEST_F(StorageTest, AKeptAsideTextIsNeverOverwritten) {
    const std::string key = "Test.Storage.ProgressModel";
    m_prefs.SetString(key + ".corrupt", "older");
    m_prefs.SetString(key, "{damaged");
    platform::ScopedLogCapture capture;
    EXPECT_EQ(RunLoad(), false);
    EXPECT_EQ(m_prefs.GetString(key + ".corrupt"), "older");
    // ".corrupt" is taken by a different text, so the copy goes to the next free name, "-2".
    EXPECT_EQ(m_prefs.GetString(key + ".corrupt-2"), "{damaged");

    // The defaults took the key, so the next load reads them.
    EXPECT_EQ(RunLoad(), true);
    // The same damage again is kept once.
    m_prefs.SetString(key, "{damaged");
    EXPECT_EQ(RunLoad(), false);
    EXPECT_FALSE(m_prefs.HasKey(key + ".corrupt-3"));
    // One warning for each of the two failed loads: the first stores the copy, the second finds
    // the same text there, and both name ".corrupt-2".
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "is kept under '" + key + ".corrupt-2'"), 2u);
}

TEST_F(StorageTest, KeptAsideDocumentsAreLoggedOnceWithTheirSize) {
    const std::string key = "Test.Storage.ProgressModel";
    m_prefs.SetString(key + ".corrupt", "12345");
    m_prefs.SetString(key + ".corrupt-2", "1234567");
    platform::ScopedLogCapture capture;
    EXPECT_EQ(RunLoad(), true);  // the record itself is fine: a first run
    EXPECT_EQ(RunLoad(), true);
    // One warning per kept copy, not per load: two copies and two loads still give 2, not 4. The
    // sizes are the text lengths, 5 and 7.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "kept-aside document"), 2u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "'" + key + ".corrupt' (5 bytes)"), 1u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "'" + key + ".corrupt-2' (7 bytes)"), 1u);
    EXPECT_EQ(m_prefs.GetString(key + ".corrupt"), "12345") << "reading them back deletes nothing";
}

}  // namespace
}  // namespace core
