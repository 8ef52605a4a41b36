#pragma once
// The gifts module: after the levels its table names (and every period-th level past
// it) a gift box opens, free or for a video; each gift comes from one ordered list whose
// position is saved. Its UI shows the gift panel (the game's QuelmoGiftsPanel carries the
// shared template).

#include <memory>
#include <optional>

#include "core/modules/depended_ui.h"
#include "core/modules/module.h"
#include "core/modules/module_role.h"
#include "core/modules/module_show_validator.h"
#include "core/modules/module_ui_panel.h"
#include "meta/gifts/gifts_config.h"

namespace core {
class IAnalytics;
class User;
}  // namespace core

namespace meta {

namespace Gift {
class DataModel;
}

class GiftsModule : public core::ModuleRole<GiftsModule, core::Module> {
public:
    static constexpr const char* Name = "GiftsModule";
    static constexpr const char* NoGiftToCollectError = "giftConfig not found for collect";

    // None when the showing has no row or its row's gifts are all handed out; else the
    // gift at the saved position (a position past the list's end wraps to 0, saved).
    virtual const core::RewardConfig* GetCurrentGiftConfig();
    // Grants the current gift (an equipable item is equipped once), sends "gift_collect"
    // and moves the saved position on. Null, logged, when there is no current gift.
    virtual std::shared_ptr<core::IItem> CollectCurrentGift();

    bool IsCurrentFreeItem() const { return IsFreeItem(m_row); }
    static bool IsFreeItem(const std::optional<PostLevelGifts>& row) { return row && row->is_free; }

    // Moves the saved position on by one (the game's panel grants by itself).
    void AdvanceGiftConfigIndex();

    const std::optional<PostLevelGifts>& CurrentRow() const { return m_row; }
    int OpenedGiftsCount() const { return m_openedGiftsCount; }
    GiftsConfig* Config() const { return m_config; }
    Gift::DataModel* GiftData() const { return m_data; }

protected:
    void OnInject(platform::di::Container& container) override;
    void OnShow() override;

private:
    core::User* m_user = nullptr;
    GiftsConfig* m_config = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    Gift::DataModel* m_data = nullptr;
    std::optional<PostLevelGifts> m_row;
    int m_openedGiftsCount = 0;
};

// The gift panels' record: the module that shows them.
class GiftsPanelShowArgs final : public core::ModuleUiPanelData<GiftsModule> {
public:
    using ModuleUiPanelData::ModuleUiPanelData;
};

class GiftsModuleUi final : public core::ModuleRole<GiftsModuleUi, core::ModuleUi<GiftsModule>> {
public:
    static constexpr const char* Name = "GiftsModuleUi";

protected:
    core::UIPanelDataPtr CreatePanelData() override;
};

namespace Gift {

// The show rule after a level: the completed level's number against the gift table.
class Validator final : public core::ModuleShowValidator {
public:
    static constexpr const char* TypeName = "GiftValidator";
    bool CanShow(const core::BaseModule::ArgsPtr& args) override;
    void Inject(platform::di::Container& container) override { m_container = &container; }

private:
    platform::di::Container* m_container = nullptr;
};

}  // namespace Gift

}  // namespace meta
