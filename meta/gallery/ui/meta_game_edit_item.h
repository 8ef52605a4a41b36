#pragma once
// One edit button of the room panel: it serves the gallery slot with the same UiId and
// raises OnEditEvent with that id when pressed.

#include <string>

#include "platform/engine/component.h"
#include "platform/signal/signal.h"

namespace meta::gallery {

class MetaGameEditItem final : public platform::Component {
public:
    std::string m_uiId;
    platform::Signal<const std::string&> OnEditEvent;

    const std::string& UiId() const { return m_uiId; }
    void OnEditButtonClick() { OnEditEvent.Raise(m_uiId); }
};

}  // namespace meta::gallery
