/*
 * Lists the skins that fit one slot and carries a tap through to trying on, equipping, buying or
 * earning one. Three fields hold the state: the selected entry, the entry now displayed, which may
 * be a mere try-on, and the last skin properly acquired. Taps go through SelectItem; the paths
 * that acquire a skin first add it through ShopModule, then call OnItemEquip, which equips owned
 * skins and shows any skin in the gallery. ClosePanel compares the last two fields to undo a
 * try-on, then signals the module to hide.
 */
#include "meta/shop/ui/shop_panel.h"

#include <algorithm>

#include "core/contracts/analytics_event.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/i_audio_manager.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "core/modules/user/user.h"
#include "core/ui/injected_template.h"
#include "core/ui/panels/coins_panel.h"
#include "core/ui/panels/message_board_data.h"
#include "core/ui/panels/message_boards.h"
#include "core/ui/ui_manager.h"
#include "meta/shop/shop_config.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_item_config.h"
#include "meta/shop/ui/shop_item.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace meta {

using Shop::Ui::ShopItem;

void ShopPanel::SetParts(platform::ui::ScrollRect* scrollRect, platform::ui::Button* closeButton) {
    m_scrollRect = scrollRect;
    m_closeButton = closeButton;
    m_closeClick.Reset();
    if (closeButton) m_closeClick = closeButton->OnClick.Connect([this] { ClosePanel(); });
}

void ShopPanel::Construct(platform::di::Container& container) {
    UiPanelWithArgs::Construct(container);
    // Kept for later: entries are instantiated with it and notices need it.
    m_container = &container;
    m_user = container.TryResolve<core::User>();
    m_shopConfig = container.TryResolve<ShopConfig>();
    m_data = container.TryResolve<Shop::DataModel>();
    m_rewards = container.TryResolve<core::RewardsResourcesManager>();
    m_audio = container.TryResolve<core::IAudioManager>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_ads = container.TryResolve<core::IAds>();
}

int ShopPanel::ExtId() const { return m_args ? m_args->ExtId : 0; }

std::vector<ShopItem*> ShopPanel::Items() const {
    std::vector<ShopItem*> items;
    // Entries destroyed elsewhere are left out rather than returned as null.
    for (const auto& item : m_items)
        if (ShopItem* live = item.Get()) items.push_back(live);
    return items;
}

void ShopPanel::Initialize(core::UIPanelDataPtr data) {
    UiPanelWithArgs::Initialize(std::move(data));
    m_args = Args();
    m_module = Module();
    // Nothing may carry over from an earlier showing, or closing could restore another slot's
    // skin.
    m_selectedItem.Reset();
    m_currentEquippedItem.Reset();
    m_lastValidEquippedItem = nullptr;
    if (m_ads) {
        m_adsSubscriptions.push_back(m_ads->EventRewardedVideoAvailabilityChanged.Connect([this](bool) { OnAdsChanged(); }));
        m_adsSubscriptions.push_back(m_ads->EventRewardedVideoAdShowFailed.Connect([this] { OnAdsChanged(); }));
    }
    // Comes last because it reads the arguments and the module taken above.
    CreateItems();
}

void ShopPanel::DeInitialize() {
    // Signals are cut first, so no ad or tap event reaches a panel that is half taken down.
    m_adsSubscriptions.clear();
    m_itemSubscriptions.clear();
    for (const auto& item : m_items)
        if (ShopItem* live = item.Get()) {
            // Detaches the skin before the destruction, so an entry that is still reachable for a
            // moment does nothing.
            live->DeInitialize();
            GetEngine().Destroy(live->GetGameObject());
        }
    m_items.clear();
    m_selectedItem.Reset();
    m_currentEquippedItem.Reset();
    m_lastValidEquippedItem = nullptr;
    m_args.reset();
    m_module.Reset();
    UiPanelWithArgs::DeInitialize();
}

void ShopPanel::ShowPanel(bool showInstant) {
    UiPanelWithArgs::ShowPanel(showInstant);
    // Reopens the one-time gate that ClosePanel shuts.
    m_closed = false;
    // The banner is away while the shop shows; HidePanel brings it back.
    if (m_ads) m_ads->HideBanner();
}

void ShopPanel::HidePanel(bool hideInstant) {
    if (m_ads) m_ads->DisplayBanner();
    UiPanelWithArgs::HidePanel(hideInstant);
}

// Picks the skins of the slot's category, sorts them, lays them out in a grid and notes what is
// equipped at the start.
void ShopPanel::CreateItems() {
    if (!m_args || !m_shopConfig || !m_rewards) {
        platform::Log::Error("The shop has no slot to serve or no skins to list");
        return;
    }
    const int ext = m_args->ExtId;
    std::vector<const ShopItemConfig*> candidates;
    for (const std::string& id : m_shopConfig->Items()) {
        const auto* config = m_rewards->GetGiftConfig<ShopItemConfig>(id);
        // Passes over ids that name no skin as well as skins of another category.
        if (!config || config->ItemType != m_args->ItemType) continue;
        candidates.push_back(config);
        const std::string owned = config->OwnedId(ext);
        const bool ownedNow = m_user && m_user->GetItem(owned);
        // Opens the coin price for owned and coins-only skins. A video-and-coins skin stays closed
        // until its video. Repeating this at each opening is harmless, as Unlock saves nothing for
        // an id already listed.
        if ((ownedNow || config->PriceType == ShopPriceType::Coins) && m_data) m_data->Unlock(owned);
    }
    // Ties keep the shop config's order.
    const ShopItemConfig* defaultSkin = m_args->DefaultSkin;
    std::stable_sort(candidates.begin(), candidates.end(), [defaultSkin](const ShopItemConfig* a, const ShopItemConfig* b) {
        // The default skin goes first whatever its level: a default of level 5 with others of 3
        // and 1 gives 5, 1, 3. Comparing it with itself must yield false, which the sort requires
        // of its ordering.
        if (a == defaultSkin || b == defaultSkin) return a == defaultSkin && b != defaultSkin;
        return a->UnlockLevel < b->UnlockLevel;
    });

    platform::ui::ScrollRect* scroll = m_scrollRect.Get();
    platform::ui::RectTransform* content = scroll ? scroll->Content() : nullptr;
    // Without a scroll content the entries hang directly on the panel.
    platform::Transform* parent = content ? &content->GetGameObject().GetTransform() : &GetTransform();
    // At least one column, since the count is a divisor below.
    const int columns = std::max(1, m_desc.Columns);
    const float rowHeight = m_desc.EntryHeight + m_desc.Spacing;
    const float columnWidth = m_desc.EntryWidth + m_desc.Spacing;
    for (size_t index = 0; index < candidates.size(); ++index) {
        const ShopItemConfig* config = candidates[index];
        platform::Handle<platform::GameObject> made =
            m_container ? core::InstantiateInjected(*m_container, GetEngine(), m_desc.EntryTemplate, parent)
                        : GetEngine().GetTemplates().Instantiate(m_desc.EntryTemplate, parent);
        ShopItem* entry = made ? made->GetComponent<ShopItem>() : nullptr;
        if (!entry) {
            platform::Log::Error(platform::Str("The shop's entry template '", m_desc.EntryTemplate, "' has no ShopItem"));
            // An object without the entry component is removed at once, as it never gets into
            // m_items and DeInitialize would not find it.
            if (made) GetEngine().Destroy(*made);
            continue;
        }
        if (auto* rect = made->GetComponent<platform::ui::RectTransform>()) {
            const int column = static_cast<int>(index) % columns;
            const int row = static_cast<int>(index) / columns;
            rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
            rect->SetPivot({0.5f, 1.0f});
            rect->SetSizeDelta({m_desc.EntryWidth, m_desc.EntryHeight});
            // Centres the columns around the middle: with 3 columns the factors are -1, 0 and 1,
            // with 2 they are -0.5 and 0.5. Index 4 of 3 columns is column 1, row 1, so x is 0 and
            // y is one row height below the first row.
            rect->SetAnchoredPosition({(static_cast<float>(column) - (columns - 1) * 0.5f) * columnWidth,
                                       -m_desc.Spacing - static_cast<float>(row) * rowHeight});
        }
        if (platform::ui::Button* button = entry->Button()) button->GetGameObject().SetName(EntryButtonPrefix + config->Id());
        // Follows the instantiation, which supplies the services: the badges set here already ask
        // the user what is owned.
        entry->Initialize(config, m_args->CurrentLevel, ext);
        m_items.emplace_back(entry);
        m_itemSubscriptions.push_back(entry->OnSelectEvent.Connect([this](ShopItem& e) { OnItemSelect(e); }));
    }
    if (content) {
        // Rounds up, so 7 entries in 3 columns make (7 + 2) / 3 = 3 rows.
        const int rows = (static_cast<int>(m_items.size()) + columns - 1) / columns;
        content->SetSizeDelta({content->SizeDelta().x, m_desc.Spacing + static_cast<float>(rows) * rowHeight});
        // A vertical position of 1 is the top of the list. The scroll rect is known to exist here,
        // as the content came from it.
        scroll->SetNormalizedPosition({0.0f, 1.0f});
        scroll->Clamp();
    }
    m_currentEquippedItem = FirstEquippedEntry();
    ShopModule* module = m_module.Get();
    // Taken from the user's items rather than the list, so a skin that is equipped but not listed
    // can still be restored on closing.
    m_lastValidEquippedItem = module ? module->GetEquippedItem(m_args->ItemType, ext) : nullptr;
}

ShopItem* ShopPanel::FirstEquippedEntry() const {
    for (const auto& item : m_items)
        if (ShopItem* live = item.Get(); live && live->IsEquipped()) return live;
    return nullptr;
}

// Only changes what the gallery shows; the user's items are not touched.
void ShopPanel::ChangeItem(const ShopItemConfig* config) {
    if (m_args && m_args->OnChangeItem && config) m_args->OnChangeItem(config);
}

void ShopPanel::OnItemSelect(ShopItem& entry) {
    // A click the scroll rect claims for itself selects nothing. Calling SelectItem directly skips
    // this check.
    if (platform::ui::ScrollRect* scroll = m_scrollRect.Get(); scroll && scroll->SwallowsClick()) return;
    SelectItem(entry);
}

// The first tap selects and tries on, or equips an owned skin; a second tap on the same entry
// acquires it. Free skins within reach are granted on the first tap.
void ShopPanel::SelectItem(ShopItem& entry) {
    const ShopItemConfig* config = entry.Config();
    if (!config || !m_args) return;
    const int level = m_args->CurrentLevel;
    if (&entry == m_selectedItem.Get()) {
        // A skin above the player's level can be worn for a look but not acquired, and an owned
        // one has nothing left to acquire.
        if (level < config->UnlockLevel || entry.IsOwned()) return;
        // An open coin price leads to the purchase, anything else to a video.
        if (m_data && m_data->IsUnlocked(config->OwnedId(ExtId()))) OnItemBuy();
        else GetItemReward();
        return;
    }
    // Set before the calls below, which take the entry from this field and not from an argument.
    m_selectedItem = &entry;
    const bool owned = entry.IsOwned();
    if (!owned && config->PriceType == ShopPriceType::Free && level >= config->UnlockLevel) {
        OnItemGetFree();
        return;
    }
    OnItemEquip();
    // A try-on leaves the field alone; that difference is what ClosePanel uses to recognise it.
    if (owned) m_lastValidEquippedItem = config;
}

void ShopPanel::OnItemEquip() {
    if (ShopItem* previous = m_currentEquippedItem.Get()) previous->UpdateInfo(false);
    ShopItem* selected = m_selectedItem.Get();
    if (!selected || !selected->Config()) return;
    ShopModule* module = m_module.Get();
    // For an unowned skin this block is skipped: it is displayed, but the user's equipped items
    // stay as they were.
    if (selected->IsOwned() && module) {
        // Looked up afresh because m_currentEquippedItem may be a try-on, while the user's
        // equipped skin is another entry.
        ShopItem* equipped = FirstEquippedEntry();
        if (equipped && equipped->IsOwned()) {
            module->UnequipItem(*equipped->Config(), ExtId());
            equipped->UpdateInfo(false);
        }
        module->EquipItem(*selected->Config(), ExtId());
    }
    m_currentEquippedItem = selected;
    // Runs after the equipping, so the equipped badge is right.
    selected->UpdateInfo(true);
    ChangeItem(selected->Config());
}

void ShopPanel::OnItemBuy() {
    ShopItem* selected = m_selectedItem.Get();
    ShopModule* module = m_module.Get();
    if (!selected || !selected->Config() || !module) return;
    const ShopItemConfig& config = *selected->Config();
    // Checked ahead of BuyItem so that a shortage can be told to the player; the result of BuyItem
    // is then not needed.
    if (!module->CanBuyItem(config)) {
        ShowNotification(NotEnoughMoney);
        return;
    }
    module->BuyItem(config, ExtId());
    // The skin is owned by now, so this call equips it instead of only showing it.
    OnItemEquip();
    m_lastValidEquippedItem = &config;
    // Makes the coin display follow the amount just spent.
    if (core::UIManager* ui = GetUIManager()) ui->UpdatePanel<core::CoinsPanel>(nullptr);
    SendGetItem(config, "coins", config.Cost);
}

void ShopPanel::OnItemGetFree() {
    ShopItem* selected = m_selectedItem.Get();
    ShopModule* module = m_module.Get();
    if (!selected || !selected->Config() || !module) return;
    const ShopItemConfig& config = *selected->Config();
    // Must come before OnItemEquip, which equips only what the user already owns.
    module->GetRewardItem(config, ExtId());
    OnItemEquip();
    m_lastValidEquippedItem = &config;
    SendGetItem(config, "free", 0);
}

void ShopPanel::GetItemReward() {
    if (!m_ads) {
        platform::Log::Error("The shop cannot play a rewarded video: no ads service");
        return;
    }
    // Only after the ads check, since without a video no callback would start the music again.
    if (m_audio) m_audio->StopMusic();
    // The video may end after the panel has closed or gone: the callbacks hold handles
    // and the entry the video was asked for.
    const platform::Ref<ShopPanel> self(this);
    const platform::Ref<ShopItem> entry = m_selectedItem;
    // Copied out of the panel, so the music can resume even when the panel is gone.
    core::IAudioManager* audio = m_audio;
    auto music = [audio] {
        if (audio) audio->PlayMusic(Music, 0.5f);
    };
    // The music callback is passed twice, directly and inside the callback that takes a message,
    // so it also resumes on that path.
    m_ads->TryShowRewardedVideo(
        music,
        [self, entry] {
            if (ShopPanel* panel = self.Get()) panel->OnRewardVideSuccessItem(entry);
        },
        [] {}, [music](const std::string&) { music(); }, VideoPlacement);
}

void ShopPanel::OnRewardVideSuccessItem(const platform::Ref<ShopItem>& entryRef) {
    ShopItem* entry = entryRef.Get();
    // The reward counts only for the entry that asked for it and is still selected in an open
    // panel. If the player asks for skin A and has B selected when the video ends, neither is
    // granted.
    if (m_closed || State() != PanelState::Show || !entry || entry != m_selectedItem.Get() || !entry->Config() || !m_args) {
        platform::Log::Warning("A shop video's reward came after its skin was left; nothing is granted");
        return;
    }
    const ShopItemConfig& config = *entry->Config();
    // Recorded for either price type, before the badges are refreshed from it.
    if (m_data) m_data->Unlock(config.OwnedId(ExtId()));
    // For a video-and-coins skin the video only opens the price: the badge turns from Ads to
    // Price, and the next tap buys it.
    if (config.PriceType != ShopPriceType::Ads) {
        entry->UpdateInfo(true);
        return;
    }
    if (ShopModule* module = m_module.Get()) module->GetRewardItem(config, ExtId());
    OnItemEquip();
    m_lastValidEquippedItem = &config;
    SendGetItem(config, "rewarded", 0);
}

// Refreshes the selected entry and sends the displayed skin, try-on or not, to the gallery again.
void ShopPanel::OnAdsChanged() {
    ShopItem* selected = m_selectedItem.Get();
    if (!selected) return;
    selected->UpdateInfo(true);
    if (ShopItem* current = m_currentEquippedItem.Get()) ChangeItem(current->Config());
}

void ShopPanel::SendGetItem(const ShopItemConfig& config, const char* currency, int coinsMinus) {
    if (!m_analytics || !m_args) return;
    const ShopItemType type = m_args->ItemType;
    const char* owner = type == ShopItemType::Frame ? "picture" : type == ShopItemType::Decor ? "room" : "";
    core::AnalyticsEvent event(GetItemEvent);
    // The slot number is sent counting from 1: a frame with ExtId 4 and id "frame_wood" gives
    // "picture5_frame_wood", a decoration with ExtId 0 starts with "room1_". A column has no word
    // in front, only the number.
    event.AddParameter("item_type", ShopItemTypeName(type))
        .AddParameter("item_id", platform::text::Format("{0}{1}_{2}", owner, m_args->ExtId + 1, config.Id()))
        .AddParameter("qty", 1)
        .AddParameter("currency_type", currency)
        .AddParameter("placement", "gallery")
        .AddParameter("coins_minus", coinsMinus);
    m_analytics->CustomEvent(event, core::AnalyticsType::Amplitude, true);
}

void ShopPanel::ShowNotification(const std::string& message) {
    core::UIManager* ui = GetUIManager();
    // The container is required as well, because the notice's data is built with it.
    if (!ui || !m_container) {
        platform::Log::Warning(platform::Str("The shop cannot show the notice '", message, "': no UI manager"));
        return;
    }
    ui->ShowPanel<core::NotificationPopupPanel>(std::make_shared<core::NotificationPopupPanelData>(*m_container, message));
}

void ShopPanel::ClosePanel() {
    // Lets one close through per showing; later taps end here until ShowPanel opens the gate
    // again.
    if (State() != PanelState::Show || m_closed || !m_args) return;
    // Set before the signal, so a close asked for while it is handled does nothing, and a late
    // video reward is refused.
    m_closed = true;
    ShopItem* current = m_currentEquippedItem.Get();
    ShopModule* module = m_module.Get();
    // Example: A is equipped and B, not owned, is tried on. The displayed config is B and the last
    // valid one A, so A is equipped and shown again. If A itself is displayed, this block is
    // skipped.
    if (current && current->Config() && current->Config() != m_lastValidEquippedItem) {
        // A try-on that was not acquired: the slot's real skin goes back on, or its
        // default when it had none; with neither, only the try-on comes off.
        if (module) module->UnequipItem(*current->Config(), ExtId());
        current->UpdateInfo(false);
        const ShopItemConfig* restore = m_lastValidEquippedItem ? m_lastValidEquippedItem : m_args->DefaultSkin;
        if (restore) {
            if (module) module->EquipItem(*restore, ExtId());
            ChangeItem(restore);
        }
    }
    // Raised last, when the slot is settled: the module hides itself on this signal.
    m_args->OnShopWindowClosed.Raise();
}

}  // namespace meta
