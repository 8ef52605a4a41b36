#pragma once
// What one tap on the picture throws at: the slot count of the throw and the choice of
// the target region and slot, as plain functions over a view of the picture and the
// squad (the tap controller builds the view from its regions and the squad).

#include <vector>

#include <glm/vec3.hpp>

#include "game/configs/color_type.h"

namespace game {
class UpgradeParamsConfig;
}

namespace game::coloring {

// The value of the colouring upgrade at the player's level. Past the end of the table
// (the upgrade bought to its last row) the last row's value; without a table 1, one
// slot per pencil.
float ColoringChanceValue(const UpgradeParamsConfig* config, int level);

// Slots coloured by a throw for upgrade value v and a uniform draw r in [0, 1]:
// trunc(v), plus 1 when r <= v - trunc(v). 0 is a throw that colours nothing; a
// negative or non-finite v counts as 0.
int ThrowSlotCount(float value, float random);

struct RegionView {
    ColorType Color = ColorType::None;
    glm::vec3 Position{0.0f};  // the region's world position
    std::vector<int> Reserved;  // 1 reserved, 0 free, one per slot
};

// The squad's live pencils of one colour, in the squad's colour order.
struct SquadColor {
    ColorType Color = ColorType::None;
    int Count = 0;
};

struct ThrowTarget {
    enum class Kind {
        Finish,    // nothing left to throw at
        Held,      // a pencil of the region's own colour
        Unusable,  // a pencil of a colour with no free slot left, thrown at any free slot
    };
    Kind Type = Kind::Finish;
    int Region = -1;
    int Slot = -1;
    ColorType PencilColor = ColorType::None;
};

// The target of a throw whose ray hit `hitPoint`, on region `hitRegion` (-1: not on a
// region) where the mask reads `maskSlot`:
//  1. on a region whose colour the squad holds while some region of that colour has a
//     free slot: the mask slot when free, else the region's nearest free slot;
//  2. else the region nearest to the hit point among those of a held colour with a
//     free slot (the earlier one on a tie), at its lowest free slot;
//  3. else, while some region has a free slot, the first pencil of a colour that has
//     none, at the nearest region with a free slot (any colour), lowest free slot;
//  4. else finish.
ThrowTarget ChooseThrowTarget(const std::vector<RegionView>& regions, const std::vector<SquadColor>& squad,
                              int hitRegion, int maskSlot, glm::vec3 hitPoint);

}  // namespace game::coloring
