/*
 * Sets up a dependency container with the game data model bound to in-memory preferences, so tests
 * can change the record, run code that saves it and read back the stored JSON. The constructor
 * binds preferences, storage and the load and save commands before it loads the model, which needs
 * them. Time moves only when a test advances the fake clock.
 */
#pragma once
// A game record in memory preferences and a settable wall clock: what the gallery's income
// and reveal paths read and save.

#include <chrono>

#include <nlohmann/json.hpp>

#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "game/progress/game_data_model.h"
#include "platform/di/container.h"
#include "platform/engine/clock.h"
#include "tests/support/memory_preferences.h"

namespace meta::gallery::test {

class GalleryDataFixture {
public:
    static constexpr const char* kKey = "Modules.Core.Modules.Scripts.Model.GameData.GameDataModel";

    GalleryDataFixture() {
        m_c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        m_c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        m_c.BindFactory<core::LoadDataCommand::Factory>();
        m_c.BindFactory<core::SaveDataCommand::Factory>();
        core::DataModelBinding::BindData<game::GameDataModel>(m_c);
        Model().Load();
        // 2026-03-01 12:00 UTC, local = UTC.
        m_clock.Set(platform::UtcTime{std::chrono::seconds{1772366400}});
    }

    game::GameDataModel& Model() { return m_c.Resolve<game::GameDataModel>(); }
    game::GameData& Data() { return Model().Data(); }
    // Replaces the whole progress entry, and changes only the loaded record. Nothing reaches the
    // preferences until something saves the model.
    void SetProgress(int completed) {
        Data().Progress.emplace();
        Data().Progress->Id = completed;
    }
    // Parses the text as last saved, so unsaved changes to Data() do not appear in it.
    nlohmann::json Stored() { return nlohmann::json::parse(m_prefs.GetString(kKey)); }
    void Advance(std::chrono::system_clock::duration by) { m_clock.Advance(by); }

    ::test::MemoryPreferences m_prefs;
    // Declared after the preferences it borrows, so it is destroyed before them.
    platform::di::Container m_c;
    platform::FakeWallClock m_clock;
};

}  // namespace meta::gallery::test
