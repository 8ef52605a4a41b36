#pragma once
// Signals of the panel system, fired on the container's signal bus. The UI installer
// declares them with optional subscribers.

#include <memory>

#include "platform/engine/ref.h"

namespace core {

class UIPanel;
class HidePanelCommand;

// A panel begins to show (fired by the panel itself).
struct ShowPanelSignal {
    platform::Ref<UIPanel> Panel;
};

// A panel begins to hide (fired by the panel itself).
struct HidePanelSignal {
    platform::Ref<UIPanel> Panel;
};

// UIManager::HidePanel scheduled the hide and took the panel out of the registry. A
// listener may call Command->Cancel() at once to keep the panel shown and registered.
struct StartHidePanelSignal {
    platform::Ref<UIPanel> Panel;
    std::shared_ptr<HidePanelCommand> Command;
};

// The transition curtain finished opening or closing.
struct TransactPanelAnimCompeted {};

}  // namespace core
