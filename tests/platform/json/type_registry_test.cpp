/*
 * Checks how a type registry ties C++ classes to the names written in JSON. The first three tests
 * work on a local registry, so what they register or get refused concerns that object alone. The
 * last one relies on Gem, which a namespace-scope object registers before the tests run, and sends
 * it through ToJson and FromJson without passing a registry.
 */
#include "platform/json/type_registry.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/log/log.h"
#include "tests/platform/json/records.h"

namespace platform::json::testing {

// Registered in the default registry, the way game classes are.
struct Gem : IItem {
    int Carats = 0;
    std::string Kind() const override { return "gem"; }
    template <class V>
    void Visit(V& v) {
        // Without this call, whatever IItem itself visits would be missing from a Gem's JSON.
        IItem::Visit(v);
        v("Carats", Carats);
    }
};
inline const TypeRegistration<Gem, IItem> kGemType{"Modules.Core.Modules.Scripts.Model.User.Items.Gem", "Core.Modules"};

TEST(TypeRegistry, NameForms) {
    TypeRegistry registry;
    RegisterTestTypes(registry);
    const TypeEntry* coins = registry.Find(typeid(CoinsCurrency));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->QualifiedName(), std::string(kCoinsName) + ", " + kLibrary);
    const std::string name = kCoinsName;
    EXPECT_EQ(registry.FindByName(name + ", Core.Modules"), coins);
    // The space after the comma is optional, and parts after the library, such as Version and
    // Culture, do not affect the match. The library may be left out, but a wrong one is not
    // ignored.
    EXPECT_EQ(registry.FindByName(name + ",Core.Modules"), coins);
    EXPECT_EQ(registry.FindByName(name + ", Core.Modules, Version=1.0.0.0, Culture=neutral"), coins);
    EXPECT_EQ(registry.FindByName(name), coins);
    EXPECT_EQ(registry.FindByName(name + ", Other.Library"), nullptr);
    EXPECT_EQ(registry.FindByName("CoinsCurrency"), nullptr);
    EXPECT_EQ(registry.FindByName(""), nullptr);
}

TEST(TypeRegistry, BasesAreFollowedThroughRegisteredBases) {
    TypeRegistry registry;
    RegisterTestTypes(registry);
    const TypeEntry& rare = *registry.Find(typeid(RareBooster));
    EXPECT_TRUE(registry.IsA(rare, typeid(RareBooster)));
    EXPECT_TRUE(registry.IsA(rare, typeid(Booster)));
    EXPECT_TRUE(registry.IsA(rare, typeid(IItem)));  // through Booster's registration
    EXPECT_FALSE(registry.IsA(rare, typeid(CoinsCurrency)));
    EXPECT_FALSE(registry.IsA(rare, typeid(Unrelated)));

    RareBooster object;
    void* asItem = registry.Upcast(rare, typeid(IItem), &object);
    // The object is passed as an untyped pointer, so the registry itself has to make the
    // adjustment that static_cast makes here. An unrelated target gives null.
    EXPECT_EQ(asItem, static_cast<IItem*>(&object));
    EXPECT_EQ(registry.Upcast(rare, typeid(Unrelated), &object), nullptr);
}

TEST(TypeRegistry, ClashesAreRefused) {
    ScopedLogCapture cap;
    TypeRegistry registry;
    auto coins = [&](const char* name) { return registry.Register<CoinsCurrency, IItem>(name, kLibrary); };
    EXPECT_TRUE(coins(kCoinsName));
    EXPECT_TRUE(coins(kCoinsName));  // the same again: fine
    EXPECT_FALSE((registry.Register<Booster, IItem>(kCoinsName, kLibrary)));  // name taken
    EXPECT_FALSE(coins("Another.Name"));                                      // class taken
    // Four calls leave one entry: the repeat adds nothing, and the two refused ones leave nothing
    // behind.
    EXPECT_EQ(registry.Count(), 1u);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Error, "already used by"), 2u);
}

TEST(TypeRegistry, DefaultRegistryServesTheFreeFunctions) {
    Progress p;
    auto gem = std::make_shared<Gem>();
    gem->Carats = 9;
    p.Equipped = gem;
    const nlohmann::json doc = ToJson(p);
    EXPECT_EQ(doc["Equipped"]["$type"], "Modules.Core.Modules.Scripts.Model.User.Items.Gem, Core.Modules");
    Progress back;
    ASSERT_TRUE(FromJson(doc, back).Ok());
    // Equipped is a pointer to the base, so this cast works only if "$type" led to a real Gem.
    EXPECT_EQ(std::dynamic_pointer_cast<Gem>(back.Equipped)->Carats, 9);

    // A registry without Gem refuses it.
    TypeRegistry other;
    EXPECT_FALSE(FromJson(doc, back, other).Ok());
}

}  // namespace platform::json::testing
