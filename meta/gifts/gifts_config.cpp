/*
 * Works out from a level number and the gift table which rows a showing may use. CandidateRows
 * holds the rule; CanShow asks whether it yields a row while a gift exists, and ChooseRow picks
 * one and returns a copy. The pointers CandidateRows hands out point into postLevelsGifts, so they
 * must not outlive a change of that table.
 */
#include "meta/gifts/gifts_config.h"

#include <algorithm>

#include "core/remote/remote_json_field.h"
#include "platform/engine/random.h"

namespace meta {

std::optional<int> GiftsConfig::TriggerLevel() const {
    if (postLevelsGifts.empty()) return std::nullopt;
    int largest = postLevelsGifts.front().level_number;
    for (const auto& row : postLevelsGifts) largest = std::max(largest, row.level_number);
    return largest;
}

std::vector<const PostLevelGifts*> GiftsConfig::CandidateRows(int levelNumber) const {
    for (const auto& row : postLevelsGifts)
        if (row.level_number == levelNumber) return {&row};
    const std::optional<int> trigger = TriggerLevel();
    // With a largest table level of 10 and a period of 7, levels 17, 24 and 31 qualify; level 12
    // leaves a remainder of 2 and gets no row.
    const int period = giftShowAfterRandomLevel;
    // Without a table there is no level to count the period from.
    if (!trigger || period <= 0 || levelNumber <= *trigger || (levelNumber - *trigger) % period != 0) return {};
    std::vector<const PostLevelGifts*> paid;
    for (const auto& row : postLevelsGifts)
        if (!row.is_free) paid.push_back(&row);
    return paid;
}

bool GiftsConfig::CanShow(int levelNumber) const {
    const bool anyGift = std::any_of(m_gifts.begin(), m_gifts.end(), [](const auto& gift) { return gift != nullptr; });
    return anyGift && !CandidateRows(levelNumber).empty();
}

std::optional<PostLevelGifts> GiftsConfig::ChooseRow(int levelNumber, platform::Random& random) const {
    const auto rows = CandidateRows(levelNumber);
    if (rows.empty()) return std::nullopt;
    if (rows.size() == 1) return *rows.front();
    return *rows[static_cast<size_t>(random.Range(0, static_cast<int>(rows.size())))];
}

void GiftsConfig::RegisterRemoteFields(core::RemoteFields& fields) {
    fields.Json(RowsRemoteKey, postLevelsGifts);
    fields.Int(PeriodRemoteKey, giftShowAfterRandomLevel);
}

}  // namespace meta
