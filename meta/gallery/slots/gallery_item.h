#pragma once
// The base of a gallery slot: the key by which the room panel's edit buttons find the
// slot, and the point their button hangs over.

#include <string>

#include "platform/engine/component.h"

namespace platform {
class Transform;
}  // namespace platform

namespace meta {

class GalleryItem : public platform::Component {
public:
    const std::string& UiId() const { return m_uiId; }
    void SetUiId(std::string uiId) { m_uiId = std::move(uiId); }

    // The transform the slot's edit button follows; none in the base.
    virtual platform::Transform* GetUiPoint() const { return nullptr; }

protected:
    std::string m_uiId;
};

}  // namespace meta
