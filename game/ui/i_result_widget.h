#pragma once
// A result widget that can be set up from the result panel's record directly, instead of
// through the panel's widget queue.

#include <functional>
#include <memory>

namespace gamecore {
class ResultPanelData;
}

namespace game {

class IResultWidget {
public:
    virtual ~IResultWidget() = default;
    // Takes the panel's record and what to call once the widget hides; true when it shows.
    virtual bool SetupWidget(std::shared_ptr<gamecore::ResultPanelData> data, std::function<void()> onHide) = 0;
};

}  // namespace game
