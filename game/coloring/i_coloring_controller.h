#pragma once
// The picture controller on the root of a picture: the regions of the picture, in
// order, and the mask channel they share. Subclasses decide how pencils reach the
// regions (the tap controller throws them).

#include <vector>

#include "game/coloring/coloring_channel_mask.h"
#include "game/coloring/coloring_part.h"
#include "game/progress/game_data.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace game::coloring {


class IColoringController : public platform::Component {
public:
    // Input is suspended while paused; the controller stays active.
    bool IsPause = false;

    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual void DeInitialize() = 0;

    // What the picture's template sets.
    void SetParts(ColoringChannelMask channelMask, const std::vector<ColoringPart*>& parts);
    ColoringChannelMask ChannelMask() const { return m_channelMask; }
    // The regions in order; an entry reads null once its object is gone.
    const std::vector<platform::Ref<ColoringPart>>& Parts() const { return m_parts; }
    // True when every slot of every region is reserved (coloured or with a pencil on its way).
    bool IsComplete() const;

    // Each region in order from the record's entry of the same index (none: blank).
    void InitializeInternal(const GameData::ColoringProgress* progress);

protected:
    ColoringChannelMask m_channelMask = ColoringChannelMask::R;
    std::vector<platform::Ref<ColoringPart>> m_parts;
};

}  // namespace game::coloring
