#pragma once
// Marks a UI element whose hit area is padded beyond its rectangle. It does nothing on
// its own: it only tags the object for whoever sets up the padding.

#include "platform/engine/component.h"

namespace core::ui {

class RaycastPaddingHelper : public platform::Component {
public:
    bool CloneInto(platform::GameObject& target) const override {
        target.AddComponent<RaycastPaddingHelper>();
        return true;
    }
};

}  // namespace core::ui
