/*
 * Builds the tester options of the "Game" panel and carries out their actions on the player's
 * data, the colouring progress and the running level. InitDebug creates the object, registers it
 * with a panel and starts a per-frame check; the panel then calls back through the lambdas from
 * GetDebugOptions, and the check raises PropertyChanged when the sub-level text differs. Those
 * lambdas and the frame callback hold a raw this, so the two subscriptions must not outlive the
 * object; Dispose drops both earlier.
 */
#include "game/states/quelmo_debug_buttons.h"

#include <any>
#include <array>
#include <utility>

#include "game/coloring/coloring_config.h"
#include "game/coloring/coloring_manager.h"
#include "game/configs/color_type.h"
#include "game/configs/pencil_item.h"
#include "game/level/quelmo_level_info.h"
#include "game/controls/result_panel_data.h"
#include "game/progress/game_data_model.h"
#include "gamecore/levels/levels_config.h"
#include "gamecore/loader/i_level_handover.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/rx/rx.h"

namespace game::states {

namespace {

using platform::debug::DebugOption;
using platform::debug::DebugOptions;
using platform::debug::OptionKind;
using platform::debug::OptionValue;

struct EpicSkin {
    const char* Id;
    ColorType Color;
};

// The colour is stored in the granted pencil and also selects which worn pencil it replaces, so id
// and colour have to agree in each row.
constexpr std::array<EpicSkin, 7> kEpicSkins{{
    {"crayon_blue_epic", ColorType::Blue},
    {"crayon_green_epic", ColorType::Green},
    {"crayon_orange_epic", ColorType::Orange},
    {"crayon_pink_epic", ColorType::Pink},
    {"crayon_violet_epic", ColorType::Violet},
    {"crayon_yellow_epic", ColorType::Yellow},
    {"crayon_red_epic", ColorType::Red},
}};

constexpr double kAddedMoney = 10000.0;

}  // namespace

QuelmoDebugButtons::QuelmoDebugButtons(core::User& user, coloring::ColoringConfig* coloring,
                                       gamecore::Main::DataModel& session, GameDataModel* gameData,
                                       gamecore::GameCoreConfig& config, platform::Engine* engine)
    : m_user(user), m_coloring(coloring), m_session(session), m_gameData(gameData), m_config(config), m_engine(engine) {}

// The object is returned with the switch off too, only unregistered and without the frame check;
// its methods can still be called directly.
std::shared_ptr<QuelmoDebugButtons> QuelmoDebugButtons::InitDebug(platform::di::Container& container) {
    auto buttons = container.Instantiate<QuelmoDebugButtons>();
    if (buttons->m_config.SrdebuggerEnabled()) {
        // The project's panel; a container without one (a bare test set-up) uses the engine's.
        auto* panel = container.TryResolve<DebugOptions>();
        buttons->m_registered = (panel ? *panel : DebugOptions::Instance()).Connect(*buttons);
        // Only a panel shows the sub-level: without one nothing reads it every frame.
        buttons->Follow();
    }
    return buttons;
}

void QuelmoDebugButtons::Dispose() {
    m_registered.Reset();
    m_everyFrame.Reset();
}

void QuelmoDebugButtons::Follow() {
    // The injected engine's scheduler comes first, the current one is the fallback. With neither,
    // the options still work but no change is signalled.
    platform::rx::FrameScheduler* scheduler = m_engine ? &m_engine->GetScheduler() : platform::rx::FrameScheduler::Current();
    if (!scheduler) return;
    // The subscription is a member: it ends with this object.
    m_everyFrame = platform::rx::Observable::EveryUpdate(scheduler).Subscribe([this](int64_t) { CheckSublevel(); });
}

void QuelmoDebugButtons::CheckSublevel() {
    std::string current = Sublevel();
    if (current == m_lastSublevel) return;
    // Stored before the signal is raised, so a handler that leads back here finds no difference
    // and raises nothing again. The member starts empty, so the first check already reports a
    // non-empty text.
    m_lastSublevel = std::move(current);
    PropertyChanged.Raise("Sublevel");
}

std::vector<DebugOption> QuelmoDebugButtons::GetDebugOptions() {
    std::vector<DebugOption> options;
    DebugOption sublevel;
    sublevel.Category = Category;
    sublevel.Name = "Sublevel";
    sublevel.Kind = OptionKind::Text;
    sublevel.Get = [this] { return OptionValue(Sublevel()); };
    options.push_back(std::move(sublevel));
    options.push_back(DebugOptions::Action(Category, "AddMoney", [this] { AddMoney(); }));
    options.push_back(DebugOptions::Action(Category, "AddEpicSkins", [this] { AddEpicSkins(); }));
    DebugOption picture;
    picture.Category = Category;
    picture.Name = "SetPicture";
    picture.Kind = OptionKind::Int;
    picture.Get = [this] { return OptionValue(Picture()); };
    picture.Set = [this](const OptionValue& value) {
        // A value of another type than int is ignored and the picture stays as it is.
        if (const int* number = std::get_if<int>(&value)) SetPicture(*number);
    };
    options.push_back(std::move(picture));
    return options;
}

std::string QuelmoDebugButtons::Sublevel() const {
    gamecore::LevelsConfig* levels = m_config.LevelsConfig();
    // Read every frame: an empty catalogue answers here rather than log each time.
    if (!levels || levels->CurrentLevels().empty()) return NoSublevels;
    const auto* record = levels->GetLevelConfig(m_user.Data().CurrentLevelIndex().Value());
    if (!record || record->SubLevels.empty()) return NoSublevels;
    return record->SubLevels.front();
}

void QuelmoDebugButtons::AddMoney() {
    m_user.SetCoinsCount(m_user.CoinsCount() + kAddedMoney);
    m_user.Save();
}

void QuelmoDebugButtons::AddEpicSkins() {
    for (const EpicSkin& skin : kEpicSkins) {
        // Owned, not yet worn: equipping by type would take off the other colours' pencils.
        m_user.AddItem(std::make_shared<PencilItem>(skin.Id, 1.0, skin.Color), false, false);
        // Collected first and taken off afterwards, so the list of equipped items is not changed
        // while the loop walks it. On a second press the epic pencil itself is among them and is
        // put on again below.
        std::vector<std::shared_ptr<core::IItem>> worn;
        for (const auto& item : m_user.Data().EquippedItems) {
            const auto* pencil = dynamic_cast<const PencilItem*>(item.get());
            if (pencil && pencil->ColorType() == skin.Color) worn.push_back(item);
        }
        for (const auto& item : worn) m_user.UnequipItem(item);
        // Equips by id, so the pencil must have been added above; saving waits until all the skins
        // are done.
        m_user.EquipItem(skin.Id, false);
    }
    m_user.Save();
}

int QuelmoDebugButtons::Picture() const {
    if (!m_gameData || !m_gameData->Data().Progress) return 0;
    return m_gameData->Data().Progress->Id;
}

void QuelmoDebugButtons::SetPicture(int value) {
    // The level is reached through the last session's result record. A missing session, record or
    // level entry each leave the pointer null and end in the log line below, with nothing changed.
    const auto& session = m_session.LastSessionData();
    const auto record = session ? session->GetWidgetArgs<ResultPanelData>() : nullptr;
    QuelmoLevelInfo* level = nullptr;
    if (record) {
        // The entry is stored untyped, so one of another type throws on access; it is caught here
        // and treated as no level.
        try {
            level = dynamic_cast<QuelmoLevelInfo*>(
                record->GetArgs<gamecore::LevelHandoverRef>(ResultPanelData::LevelInfoKey).Get());
        } catch (const std::bad_any_cast&) {
            platform::Log::Error("SetPicture: the session's level entry is not a level");
        }
    }
    if (!level) {
        platform::Log::Info("SetPicture works inside a level only");
        return;
    }
    if (m_gameData) {
        // Without a colouring config the count is 0, so no id passes the range test and -1 is
        // stored.
        const int pictures = m_coloring ? static_cast<int>(m_coloring->Items().size()) : 0;
        // Widened: value - 1 must not wrap for the smallest int.
        const int64_t unlock = int64_t{value} - 1;
        // With 10 pictures, value 1 stores 0 and value 10 stores 9, while 0 and 11 both store -1.
        m_gameData->Data().LastUnlockPictureId = unlock >= 0 && unlock < pictures ? static_cast<int>(unlock) : -1;
        m_gameData->Save();
    }
    // The manager gets the value as entered: the range test above limits only the saved unlock id.
    if (ColoringManager* manager = level->GetColoringManager()) manager->SetPictureById(value);
}

}  // namespace game::states
