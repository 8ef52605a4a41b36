#pragma once
// The data record a panel is shown or updated with. Panels derive their own record
// from it; UiPanel<T> casts it to T.

#include <memory>

namespace core {

class UIPanelData {
public:
    virtual ~UIPanelData() = default;
};

using UIPanelDataPtr = std::shared_ptr<UIPanelData>;

}  // namespace core
