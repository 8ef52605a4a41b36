#pragma once
// What the screens after a level (result widgets, post-level offers, debug options) need
// of the level that was just played. The game's level root implements it and puts a
// LevelHandoverRef to itself into the session record when the level starts (the game's
// result data, OtherArgs["level_info"]), so a reader casts the entry to that one type:
//
//   auto level = std::any_cast<gamecore::LevelHandoverRef>(args.OtherArgs.at("level_info"));
//   if (gamecore::ILevelHandover* played = level.Get()) played->ReleaseColoring();

#include <memory>
#include <string>

#include "gamecore/loader/level_ref.h"

namespace gamecore {

class MoneyProfitData;

class ILevelHandover {
public:
    virtual ~ILevelHandover() = default;

    // Ends the level's colouring phase and hides it, so a screen can take its place.
    virtual void ReleaseColoring() = 0;
    // The coins the level earned (the session's record the level fills); null without one.
    virtual std::shared_ptr<MoneyProfitData> MoneyRecord() const = 0;
    // The reward id of the epic pencil picked up in the level; empty when none was.
    virtual std::string EpicPickup() const = 0;
    // The squad leaves the scene (with the level's effect, when it has one).
    virtual void DisappearPencils() = 0;
};

using LevelHandoverRef = LevelRef<ILevelHandover>;

}  // namespace gamecore
