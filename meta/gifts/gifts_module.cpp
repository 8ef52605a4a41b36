/*
 * Runs one showing of the gift box: OnShow draws the row for the current level and zeroes the
 * count of opened gifts, GetCurrentGiftConfig tells whether another gift is due, and
 * CollectCurrentGift grants it and moves on. The count lasts for one showing, while the list
 * position lives in the gift data model and carries over to the next. Services are resolved with
 * TryResolve and may be null, so the methods check them before use. The validator answers
 * separately, from the config and the user, whether a level shows a gift at all.
 */
#include "meta/gifts/gifts_module.h"

#include "core/analytics/analytics_router.h"
#include "core/contracts/analytics_event.h"
#include "core/contracts/i_analytics.h"
#include "core/modules/user/user.h"
#include "meta/gifts/gift_data.h"
#include "platform/di/container.h"
#include "platform/engine/random.h"
#include "platform/log/log.h"

namespace meta {

void GiftsModule::OnInject(platform::di::Container& container) {
    m_user = container.TryResolve<core::User>();
    m_config = container.TryResolve<GiftsConfig>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_data = container.TryResolve<Gift::DataModel>();
    if (!m_config) platform::Log::Error("GiftsModule: no GiftsConfig is bound; no gift can show");
    if (!m_data) platform::Log::Error("GiftsModule: no gift data model is bound (GiftInstaller)");
}

void GiftsModule::OnShow() {
    Module::OnShow();
    m_row.reset();
    if (m_config && m_user) m_row = m_config->ChooseRow(m_user->Data().CurrentLevelNumber(), platform::Random::Global());
    m_openedGiftsCount = 0;
}

const core::RewardConfig* GiftsModule::GetCurrentGiftConfig() {
    if (!m_row || !m_config || !m_data || m_config->m_gifts.empty()) return nullptr;
    // With max_gifts_count 2, counts 0 and 1 pass and count 2 ends the showing.
    if (m_openedGiftsCount >= m_row->max_gifts_count) return nullptr;
    // A reference into the saved data, so the wrap below changes the stored position: with three
    // gifts, a stored 3 becomes 0.
    int& index = m_data->Data().GiftConfigIndex;
    if (index < 0 || index >= static_cast<int>(m_config->m_gifts.size())) {
        index = 0;
        m_data->Save();
    }
    return m_config->m_gifts[static_cast<size_t>(index)].get();
}

std::shared_ptr<core::IItem> GiftsModule::CollectCurrentGift() {
    const core::RewardConfig* config = GetCurrentGiftConfig();
    if (!config) {
        platform::Log::Error(NoGiftToCollectError);
        return nullptr;
    }
    // Counted before the event is built, so the first gift reports index 1.
    ++m_openedGiftsCount;
    std::shared_ptr<core::IItem> item = config->GetRewardItem();
    if (m_user && item) {
        m_user->AddItem(item, true, true);
        // AddItem has equipped it already; a second equip would list it twice.
        if (item->IsEquipable() && item->Id()) {
            auto owned = m_user->GetItem(*item->Id());
            if (owned && !m_user->IsEquippedItem(*owned)) m_user->EquipItem(*item->Id(), false);
        }
        m_user->Save();
    }
    if (m_analytics) {
        core::AnalyticsEvent event("gift_collect");
        event.AddParameter("index", m_openedGiftsCount);
        event.AddParameter("id", item && item->Id() ? *item->Id() : config->Id());
        event.AddParameter("value", item ? item->Value() : 0.0);
        core::AnalyticsRouter::Send(*m_analytics, event);
    }
    AdvanceGiftConfigIndex();
    return item;
}

void GiftsModule::AdvanceGiftConfigIndex() {
    if (!m_data) return;
    // May step to the list's size; GetCurrentGiftConfig brings that back to 0 on the next read.
    ++m_data->Data().GiftConfigIndex;
    m_data->Save();
}

core::UIPanelDataPtr GiftsModuleUi::CreatePanelData() {
    GiftsModule* module = Module();
    return module ? std::make_shared<GiftsPanelShowArgs>(*module) : ModuleUi::CreatePanelData();
}

namespace Gift {

bool Validator::CanShow(const core::BaseModule::ArgsPtr&) {
    if (!m_container) return false;
    auto* config = m_container->TryResolve<GiftsConfig>();
    auto* user = m_container->TryResolve<core::User>();
    if (!config || !user) {
        platform::Log::Warning("GiftValidator: no GiftsConfig or user model; no gift shows");
        return false;
    }
    return config->CanShow(user->Data().CurrentLevelNumber());
}

}  // namespace Gift

}  // namespace meta
