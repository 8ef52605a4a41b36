#pragma once
// The stock panels fixture with what the coins panel needs: a user model over an
// in-memory preference store and the CoinsAwaiter signal. ShowCoins() shows the panel.

#include <glm/glm.hpp>

#include "core/modules/user/user.h"
#include "core/ui/panels/coins_panel.h"
#include "platform/di/container.h"
#include "tests/support/core/stock_test_support.h"
#include "tests/support/memory_preferences.h"

namespace uitest {

class CoinsFixture : public StockFixture {
protected:
    static constexpr float kStep = 0.05f;

    CoinsFixture();

    // Builds the container with the user (holding `coins`), the UI, the signal; `extra`
    // adds bindings before it is built.
    core::UIManager& BuildWithUser(double coins, const std::function<void(platform::di::Container&)>& extra = {});
    core::User& GetUser() { return m_container->Resolve<core::User>(); }
    core::CoinsPanel* ShowCoins(glm::vec2 anchor = {0.0f, -120.0f});
    core::CoinsPanel* Coins() { return m_manager->TryGetPanel<core::CoinsPanel>(); }
    // The credit as every crediting site makes it: announce, raise, save.
    void Credit(double amount, platform::GameObject* from, std::function<void()> callback);
    // A UI element of a canvas of its own at (x, y) in canvas units.
    platform::GameObject& UiSource(glm::vec2 position);
    // Steps until the panel has no pending credit (at most `seconds`).
    void StepUntilSettled(float seconds = 5.0f);

    test::MemoryPreferences m_prefs;
};

}  // namespace uitest
