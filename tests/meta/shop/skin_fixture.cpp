/*
 * Builds the data and services that shop and gallery tests run against. SkinSet fills the configs
 * in its constructor, and SkinFixture derives from it, so the skins already exist when the fixture
 * registers their templates with its engine. A test must call Build before it touches the user or
 * the shop data, as the container pointer is null until then.
 */
#include "tests/meta/shop/skin_fixture.h"

#include "core/storage/data_commands.h"
#include "core/storage/data_model.h"
#include "core/storage/storage.h"
#include "meta/gallery/slots/skin_templates.h"
#include "meta/shop/shop_types_register.h"
#include "platform/di/signal_bus_installer.h"

namespace shoptest {

SkinSet::SkinSet() {
    meta::RegisterShopTypes();
    // AddSkin writes into Groups().front(), so one group has to exist before the first skin is
    // added.
    m_resources->Groups().emplace_back();
    m_rewards->AddRewardsResources("Rewards/ShopSkins", m_resources);
    using meta::ShopItemType;
    using meta::ShopPriceType;
    AddSkin("frame_gold", ShopItemType::Frame, ShopPriceType::Coins, 0, 300);
    AddSkin("frame_default", ShopItemType::Frame, ShopPriceType::Free, 0, 0);
    AddSkin("frame_ads", ShopItemType::Frame, ShopPriceType::Ads, 2, 0);
    AddSkin("frame_combo", ShopItemType::Frame, ShopPriceType::AdsAndCoins, 0, 100);
    AddSkin("frame_free", ShopItemType::Frame, ShopPriceType::Free, 3, 0);
    AddSkin("frame_late", ShopItemType::Frame, ShopPriceType::Coins, 2, 50);
    AddSkin("decor_default", ShopItemType::Decor, ShopPriceType::Free, 0, 0);
    AddSkin("decor_vase", ShopItemType::Decor, ShopPriceType::Coins, 0, 80);
    AddSkin("column_default", ShopItemType::Column, ShopPriceType::Free, 0, 0);
    AddSkin("column_marble", ShopItemType::Column, ShopPriceType::Coins, 0, 120);
    // Lands at index 1, between frame_gold and frame_default, so code walking the list meets an id
    // without a skin and still has real ones after it.
    m_shopConfig->Items().insert(m_shopConfig->Items().begin() + 1, "missing");  // names no skin
    // The content's coloured pictures, so frames show real textures.
    const char* names[] = {"house", "tree", "fish", "flower", "car", "boat"};
    // The bound must match the length of names; id 2 gives "Pictures/fish/paint".
    for (int id = 0; id < 6; ++id) {
        game::coloring::ColoringItem item;
        item.Id = id;
        item.Texture = std::string("Pictures/") + names[id] + "/paint";
        m_coloring->Items().push_back(item);
    }
}

// Enters the skin in the resource group, the shop config's order and m_skins. The returned
// reference survives later additions because m_skins holds shared pointers. Ids are not checked:
// with a duplicate, Skin() finds the one added first.
const meta::ShopItemConfig& SkinSet::AddSkin(const std::string& id, meta::ShopItemType type, meta::ShopPriceType price,
                                             int level, int cost) {
    auto skin = std::make_shared<meta::ShopItemConfig>();
    skin->SetId(id);
    skin->ItemType = type;
    skin->PriceType = price;
    skin->UnlockLevel = level;
    skin->Cost = cost;
    skin->Prefab = "Shop/" + id;
    skin->Icon = "Shop/" + id + "_icon";
    skin->LockedIcon = "Shop/" + id + "_locked";
    m_resources->Groups().front().m_rewardResourcesDatas.emplace_back(skin, skin->Icon);
    m_shopConfig->Items().push_back(id);
    m_skins.push_back(skin);
    return *skin;
}

// Covers just the skins present at the time of the call. SkinFixture calls it in its constructor,
// so a skin that a test adds later has no template until this runs again.
void SkinSet::RegisterTemplates(platform::Engine& engine) const {
    std::vector<meta::SkinLook> looks;
    for (const auto& skin : m_skins) {
        meta::SkinLook look;
        look.Key = skin->Prefab;
        // Whatever is neither Frame nor Column takes the Vase shape, which is how the Decor skins
        // get theirs.
        look.Shape = skin->ItemType == meta::ShopItemType::Frame    ? meta::SkinShape::Frame
                     : skin->ItemType == meta::ShopItemType::Column ? meta::SkinShape::Column
                                                                    : meta::SkinShape::Vase;
        looks.push_back(look);
    }
    // Frames list tilings for pictures 0..3 only.
    std::vector<meta::PictureModelSettings> settings;
    // Picture 3 gets {2.5, 1} and {0.3, 0}; pictures 4 and 5 of the constructor's six have no
    // entry.
    for (int id = 0; id < 4; ++id) settings.push_back({id, {1.0f + 0.5f * id, 1.0f}, {0.1f * id, 0.0f}});
    meta::RegisterSkinTemplates(engine.GetTemplates(), looks, settings);
}

void SkinSet::Bind(platform::di::Container& c) const {
    c.Bind<meta::ShopConfig>().FromInstance(m_shopConfig);
    c.Bind<core::RewardsResourcesManager>().FromInstance(m_rewards);
    c.Bind<game::coloring::ColoringConfig>().FromInstance(m_coloring);
    c.Bind<game::CommonGameConfig>().FromInstance(m_common);
}

// Throws on an unknown id, so a mistyped name stops the test instead of yielding a null.
const meta::ShopItemConfig& SkinSet::Skin(const std::string& id) const {
    for (const auto& skin : m_skins)
        if (skin->Id() == id) return *skin;
    throw std::runtime_error("no skin " + id);
}

void Own(core::User& user, const meta::ShopItemConfig& skin, int extId, bool equipped) {
    user.AddItem(skin.GetRewardItem(extId), false, false);
    if (equipped) user.EquipItem(skin.OwnedId(extId), false);
}

// Returns a count, not a flag, so a test can notice the same id equipped twice; null entries are
// skipped.
int EquippedCount(core::User& user, const std::string& ownedId) {
    int count = 0;
    for (const auto& item : user.Data().EquippedItems)
        if (item && item->Id() == ownedId) ++count;
    return count;
}

SkinFixture::SkinFixture() {
    RegisterTemplates(m_engine);
    // The fatal ASSERT form returns from its function and cannot be used in a constructor, so
    // after a failed load the test is marked failed but still runs.
    EXPECT_TRUE(m_store.LoadCatalogue());
}

// The objects go while the container and the store are still alive. Members are then destroyed in
// reverse order, the container ahead of the preferences, store and engine it refers to without
// owning.
SkinFixture::~SkinFixture() { m_engine.DestroyAllObjects(); }

// A second call replaces the container but keeps the same engine, store and preferences.
void SkinFixture::Build(const std::function<void(platform::di::Container&)>& extra) {
    m_container = std::make_shared<platform::di::Container>();
    auto& c = *m_container;
    c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
    c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_store);
    c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
    platform::di::InstallSignalBus(c);
    c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
    c.BindFactory<core::LoadDataCommand::Factory>();
    c.BindFactory<core::SaveDataCommand::Factory>();
    core::DataModelBinding::BindData<core::User>(c);
    core::DataModelBinding::BindData<meta::Shop::DataModel>(c);
    Bind(c);
    // Calling an empty std::function throws, and empty is the default here. Extra bindings must
    // come before c.Build().
    if (extra) extra(c);
    c.Build();
    // Both loads resolve from the container, so they have to follow c.Build().
    GetUser().Load();
    ShopData().Load();
}

// Each frame advances the engine by 0.05, so 20 frames add up to 1.0; a count of zero does
// nothing.
void SkinFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_engine.Step(kStep);
}

}  // namespace shoptest
