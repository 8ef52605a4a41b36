#pragma once
// The coin-credit announcement, fired on the signal bus by whoever credits coins, before
// raising User::CoinsCount and saving the user. The coins panel flies the increase from
// Tag to its counter and runs Callback once the coins have landed (or at once when there
// is nothing to fly). Declared on the project container by MetaCoreInstaller.
//
//   bus.Fire(core::CoinsAwaiter(amount, button.GetGameObject().GetHandle(), [this] { Close(); }));
//   user.SetCoinsCount(user.CoinsCount() + amount);
//   user.Save();

#include <functional>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace core {

struct CoinsAwaiter {
    CoinsAwaiter() = default;
    CoinsAwaiter(double preparedCoins, platform::Handle<platform::GameObject> tag, std::function<void()> callback)
        : PreparedCoins(preparedCoins), Tag(tag), Callback(std::move(callback)) {}

    double PreparedCoins = 0.0;
    // Where the coins fly from; none (or gone) starts them at the counter.
    platform::Handle<platform::GameObject> Tag;
    // May be empty.
    std::function<void()> Callback;
};

}  // namespace core
