#pragma once

#include <memory>

#include "gamecore/states/session_args.h"
#include "platform/di/container.h"

namespace gamecore {

// The game core as the level-end states reach it: runs the result screens.
class IGameCore {
public:
    virtual ~IGameCore() = default;
    virtual void ShowResult(std::shared_ptr<SessionArgs> args) = 0;
};

// The result-screen queue (built with the result screens); the game core hands it the
// session of each level end.
class IResultScreenController {
public:
    virtual ~IResultScreenController() = default;
    virtual void Show(platform::di::Container& container, std::shared_ptr<SessionArgs> args) = 0;
};

}  // namespace gamecore
