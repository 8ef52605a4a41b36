/*
 * Works out how many slots a throw fills and which region, slot and colour it goes to.
 * ChooseThrowTarget tries the region that was hit, then the nearest region the squad has a colour
 * for, and last a region for a pencil whose colour has no free slot anywhere. It only reads the
 * flags, so reserving the chosen slot is up to the caller.
 */
#include "game/coloring/throw_target.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "game/coloring/slot_rules.h"
#include "game/configs/upgrade_params_config.h"

namespace game::coloring {

float ColoringChanceValue(const UpgradeParamsConfig* config, int level) {
    if (!config) return 1.0f;
    const float value = config->Get(UpgradeParamType::ColoringChance, level).second;
    // A negative value counts as no entry for the level. A level past the end of the list then
    // takes the last entry, raised to at least 0: with 3 entries, level 5 reads the third.
    // Otherwise the result is 1.
    if (value >= 0.0f) return value;
    for (const auto& params : config->m_parameters) {
        if (params.Type != UpgradeParamType::ColoringChance) continue;
        if (params.List.empty()) break;
        if (level >= static_cast<int>(params.List.size())) return std::max(params.List.back().Value, 0.0f);
        break;
    }
    return 1.0f;
}

int ThrowSlotCount(float value, float random) {
    // NaN and infinity have to be stopped here, since converting them to int is undefined.
    if (!std::isfinite(value) || value <= 0.0f) return 0;
    const float whole = std::trunc(value);
    int count = static_cast<int>(whole);
    // The fraction is the chance of one more slot: 2.3 gives 3 for a random of 0.25 and 2 for 0.5.
    if (random <= value - whole) ++count;
    return count;
}

namespace {

bool Holds(const std::vector<SquadColor>& squad, ColorType color) {
    for (const SquadColor& entry : squad)
        if (entry.Color == color && entry.Count > 0) return true;
    return false;
}

bool ColorHasFreeSlot(const std::vector<RegionView>& regions, ColorType color) {
    for (const RegionView& region : regions)
        if (region.Color == color && HasFreeSlot(region.Reserved)) return true;
    return false;
}

// The nearest region passing `accept`; strictly nearer replaces, so the earlier wins a tie.
template <class Accept>
int NearestRegion(const std::vector<RegionView>& regions, glm::vec3 point, Accept accept) {
    int best = -1;
    float bestDistance = 0.0f;
    for (int i = 0; i < static_cast<int>(regions.size()); ++i) {
        const RegionView& region = regions[static_cast<size_t>(i)];
        if (!accept(region)) continue;
        const float distance = glm::distance(region.Position, point);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

ThrowTarget ChooseThrowTarget(const std::vector<RegionView>& regions, const std::vector<SquadColor>& squad,
                              int hitRegion, int maskSlot, glm::vec3 hitPoint) {
    if (hitRegion >= 0 && hitRegion < static_cast<int>(regions.size())) {
        const RegionView& region = regions[static_cast<size_t>(hitRegion)];
        // The free slot may be in another region of the same colour. If the hit region itself is
        // full, near stays -1 and the search by distance below takes over.
        if (Holds(squad, region.Color) && ColorHasFreeSlot(regions, region.Color)) {
            const bool maskSlotFree = maskSlot >= 0 && maskSlot < static_cast<int>(region.Reserved.size()) &&
                                      region.Reserved[static_cast<size_t>(maskSlot)] == 0;
            if (maskSlotFree) return {ThrowTarget::Kind::Held, hitRegion, maskSlot, region.Color};
            // NearestFreeSlot skips maskSlot itself, which loses nothing because it was just found
            // taken or out of range.
            const int near = NearestFreeSlot(region.Reserved, maskSlot);
            if (near >= 0) return {ThrowTarget::Kind::Held, hitRegion, near, region.Color};
        }
    }

    const int held = NearestRegion(regions, hitPoint, [&](const RegionView& region) {
        return Holds(squad, region.Color) && HasFreeSlot(region.Reserved);
    });
    if (held >= 0) {
        const RegionView& region = regions[static_cast<size_t>(held)];
        // maskSlot refers to the hit region's slots, so a region found by distance gets its lowest
        // free slot instead.
        return {ThrowTarget::Kind::Held, held, FirstFreeSlot(region.Reserved), region.Color};
    }

    // Getting here means no colour the squad holds has a free slot, so the region is picked by
    // distance alone and its colour will differ from the pencil's.
    const int anyFree = NearestRegion(regions, hitPoint, [](const RegionView& region) { return HasFreeSlot(region.Reserved); });
    if (anyFree < 0) return {};
    for (const SquadColor& entry : squad) {
        if (entry.Count <= 0 || ColorHasFreeSlot(regions, entry.Color)) continue;
        const RegionView& region = regions[static_cast<size_t>(anyFree)];
        return {ThrowTarget::Kind::Unusable, anyFree, FirstFreeSlot(region.Reserved), entry.Color};
    }
    // Reached when no squad entry has a positive count.
    return {};
}

}  // namespace game::coloring
