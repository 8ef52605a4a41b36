#include "tests/meta/shop/skin_fixture.h"

#include "core/storage/data_commands.h"
#include "core/storage/data_model.h"
#include "core/storage/storage.h"
#include "meta/gallery/slots/skin_templates.h"
#include "meta/shop/shop_types_register.h"
#include "platform/di/signal_bus_installer.h"

namespace shoptest {

namespace {

std::shared_ptr<meta::ShopItemConfig> MakeSkin(const std::string& id, meta::ShopItemType type, meta::ShopPriceType price,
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
    return skin;
}

}  // namespace

SkinFixture::SkinFixture() {
    meta::RegisterShopTypes();
    using meta::ShopItemType;
    using meta::ShopPriceType;
    m_skins = {
        MakeSkin("frame_gold", ShopItemType::Frame, ShopPriceType::Coins, 0, 300),
        MakeSkin("frame_default", ShopItemType::Frame, ShopPriceType::Free, 0, 0),
        MakeSkin("frame_ads", ShopItemType::Frame, ShopPriceType::Ads, 2, 0),
        MakeSkin("frame_combo", ShopItemType::Frame, ShopPriceType::AdsAndCoins, 0, 100),
        MakeSkin("frame_free", ShopItemType::Frame, ShopPriceType::Free, 3, 0),
        MakeSkin("frame_late", ShopItemType::Frame, ShopPriceType::Coins, 2, 50),
        MakeSkin("decor_default", ShopItemType::Decor, ShopPriceType::Free, 0, 0),
        MakeSkin("decor_vase", ShopItemType::Decor, ShopPriceType::Coins, 0, 80),
        MakeSkin("column_default", ShopItemType::Column, ShopPriceType::Free, 0, 0),
        MakeSkin("column_marble", ShopItemType::Column, ShopPriceType::Coins, 0, 120),
    };
    auto resources = std::make_shared<core::RewardsResources>();
    core::RewardsResourcesGroup group;
    std::vector<meta::SkinLook> looks;
    for (const auto& skin : m_skins) {
        group.m_rewardResourcesDatas.emplace_back(skin, skin->Icon);
        meta::SkinLook look;
        look.Key = skin->Prefab;
        look.Shape = skin->ItemType == ShopItemType::Frame    ? meta::SkinShape::Frame
                     : skin->ItemType == ShopItemType::Column ? meta::SkinShape::Column
                                                              : meta::SkinShape::Vase;
        looks.push_back(look);
    }
    resources->Groups().push_back(std::move(group));
    m_rewards->AddRewardsResources("Rewards/ShopSkins", resources);
    m_shopConfig->Items() = {"frame_gold", "missing", "frame_default", "frame_ads", "frame_combo", "frame_free",
                             "frame_late", "decor_default", "decor_vase", "column_default", "column_marble"};
    for (int id = 0; id < 6; ++id) {
        game::coloring::ColoringItem item;
        item.Id = id;
        item.Texture = "Pictures/picture_" + std::to_string(id);
        m_coloring->Items().push_back(item);
    }
    // Frames list tilings for pictures 0..3 only.
    std::vector<meta::PictureModelSettings> settings;
    for (int id = 0; id < 4; ++id) settings.push_back({id, {1.0f + 0.5f * id, 1.0f}, {0.1f * id, 0.0f}});
    meta::RegisterSkinTemplates(m_engine.GetTemplates(), looks, settings);
}

SkinFixture::~SkinFixture() { m_engine.DestroyAllObjects(); }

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
    c.Bind<meta::ShopConfig>().FromInstance(m_shopConfig);
    c.Bind<core::RewardsResourcesManager>().FromInstance(m_rewards);
    c.Bind<game::coloring::ColoringConfig>().FromInstance(m_coloring);
    c.Bind<game::CommonGameConfig>().FromInstance(m_common);
    if (extra) extra(c);
    c.Build();
    GetUser().Load();
    ShopData().Load();
}

const meta::ShopItemConfig& SkinFixture::Skin(const std::string& id) const {
    for (const auto& skin : m_skins)
        if (skin->Id() == id) return *skin;
    throw std::runtime_error("no skin " + id);
}

void SkinFixture::Own(const std::string& id, int extId, bool equipped) {
    GetUser().AddItem(Skin(id).GetRewardItem(extId), false, false);
    if (equipped) GetUser().EquipItem(Skin(id).OwnedId(extId), false);
}

int SkinFixture::EquippedCount(const std::string& ownedId) {
    int count = 0;
    for (const auto& item : GetUser().Data().EquippedItems)
        if (item && item->Id() == ownedId) ++count;
    return count;
}

bool SkinFixture::IsEquipped(const std::string& ownedId) { return EquippedCount(ownedId) > 0; }

void SkinFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_engine.Step(kStep);
}

}  // namespace shoptest
