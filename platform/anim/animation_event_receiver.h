#pragma once
// Where an Animator delivers clip events: a table from method name to handlers on
// one game object. Components register the methods they answer, e.g. in Awake:
//
//   auto& events = AnimationEventReceiver::On(GetGameObject());
//   m_hitToken = events.RegisterEvent("OnHit", [this](const EventArg& a) { Hit(a.Int); });
//
// and unregister in OnDestroy when they may go before the object does.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <functional>

#include "platform/anim/animator_controller.h"
#include "platform/engine/component.h"
#include "platform/signal/signal.h"

namespace platform::anim {

class AnimationEventReceiver final : public Component {
public:
    using Handler = std::function<void(const EventArg&)>;

    // The receiver on that object, added when there is none yet.
    static AnimationEventReceiver& On(GameObject& object);

    SignalToken RegisterEvent(std::string method, Handler handler);
    bool UnregisterEvent(std::string_view method, SignalToken token);
    bool HasHandler(std::string_view method) const;

    // Runs every handler of the method; false when it has none.
    bool Invoke(std::string_view method, const EventArg& arg) const;

private:
    // Signals are shared so a handler may register or unregister while one is raised.
    std::map<std::string, std::shared_ptr<Signal<const EventArg&>>, std::less<>> m_methods;
};

}  // namespace platform::anim
