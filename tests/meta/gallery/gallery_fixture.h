#pragma once
// An open gallery for the scene and room panel tests: an engine on a settable wall clock,
// the UI manager with the real catalogue, the game's data models in memory, recording
// fakes for ads, analytics and audio, and the gallery built from a small description
// (room 0: pictures 0, 1, 2, a decoration; room 1: pictures 3, 4, a column; room 2:
// picture 5), its slots skinned from the shop tests' skins. No level flow and no shop
// module: the shop is refused.

#include <chrono>
#include <memory>
#include <string_view>

#include <gtest/gtest.h>

#include "core/modules/user/user.h"
#include "core/ui/ui_manager.h"
#include "game/progress/game_data_model.h"
#include "meta/gallery/gallery_desc.h"
#include "meta/gallery/meta_game_controller.h"
#include "meta/gallery/scene_controller.h"
#include "meta/gallery/ui/meta_game_panel.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/clock.h"
#include "platform/engine/engine.h"
#include "platform/l10n/localization.h"
#include "tests/meta/shop/skin_fixture.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/core/recording_audio.h"
#include "tests/support/memory_preferences.h"

namespace meta::gallery::test {

platform::GameObject* FindInTree(platform::GameObject& root, std::string_view name);
GalleryDesc SmallGallery();

class GalleryFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    GalleryFixture();
    ~GalleryFixture() override;

    core::User& User();
    game::GameDataModel& GameData();
    // Completed pictures and the one waiting for its reveal (-1: none).
    void SetProgress(int completed, int waiting);

    // Builds the gallery (closed, as the game's scene has it).
    void Build();
    // Builds the gallery, opens it and steps until the room panel has shown.
    void Open();
    // Steps until the room panel is in its Show state; false when it never is.
    bool WaitShown(int limit = 20);
    // Closes and removes the gallery, and steps until its panel is gone.
    void Remove();
    void Frame(int count = 1);
    // A finger put down on the slot's screen point and lifted on the next frame.
    void Tap(GalleryItem& slot);
    PictureItem* Picture(int id) const;
    // The shown frame's cover (none without a frame).
    platform::GameObject* Cover(int pictureId) const;
    MetaGamePanel* Panel() const;
    bool IsActive(std::string_view name) const;
    bool Click(std::string_view name) const;

    std::shared_ptr<platform::FakeWallClock> m_clock = std::make_shared<platform::FakeWallClock>(
        platform::UtcTime{std::chrono::seconds{1772366400}});
    platform::Engine m_engine;
    platform::assets::AssetStore m_store;
    ::test::MemoryPreferences m_prefs;
    ::test::FakeAds m_ads;
    ::test::RecordingAnalytics m_analytics;
    ::test::RecordingAudio m_audio;
    platform::l10n::Localization m_l10n;
    shoptest::SkinSet m_skins;
    platform::di::Container m_container;
    core::UIManager* m_manager = nullptr;
    platform::Handle<platform::GameObject> m_root;
    MetaGameController* m_controller = nullptr;
    SceneController* m_scene = nullptr;
};

}  // namespace meta::gallery::test
