#pragma once
// The post-level gifts: the table of the levels after which a gift box shows, the period
// of the repeating gift levels past the table, and the ordered list of gifts. A config
// asset ("$type": "GiftsConfig") whose table and period remote configuration may replace:
//   {"$type": "GiftsConfig",
//    "postLevelsGifts": [{"level_number": 3, "max_gifts_count": 1, "is_free": true}],
//    "giftShowAfterRandomLevel": 7,
//    "m_gifts": [{"$type": "Modules.Rewards.CoinsRewardConfig", "m_name": "coins_150", "m_value": 150}]}

#include <memory>
#include <optional>
#include <vector>

#include "core/modules/rewards/reward_config.h"
#include "core/remote/remote_config.h"

namespace platform {
class Random;
}

namespace meta {

struct PostLevelGifts {
    int level_number = 0;     // the completed level's 1-based number
    int max_gifts_count = 1;  // gifts one showing may hand out
    bool is_free = false;     // open without a video

    bool operator==(const PostLevelGifts&) const = default;

    template <class V>
    void Visit(V& v) {
        v("level_number", level_number);
        v("max_gifts_count", max_gifts_count);
        v("is_free", is_free);
    }
};

class GiftsConfig : public core::RemoteConfig {
public:
    static constexpr const char* TypeName = "GiftsConfig";
    static constexpr const char* RowsRemoteKey = "config_postlevel_gifts";
    static constexpr const char* PeriodRemoteKey = "gift_show_in_random_levels";

    std::vector<std::shared_ptr<core::RewardConfig>> m_gifts;
    std::vector<PostLevelGifts> postLevelsGifts;
    int giftShowAfterRandomLevel = 7;

    // The largest level number of the table; none for an empty table.
    std::optional<int> TriggerLevel() const;

    // The rows a showing after that level may use: the first row for the level; past the
    // table, on every period-th level, the paid rows (one is drawn); else none. The show
    // rule and the row choice both read this, so a level that shows always has a row.
    std::vector<const PostLevelGifts*> CandidateRows(int levelNumber) const;
    // Whether a gift shows after the level: a row to use and a gift to give.
    bool CanShow(int levelNumber) const;
    // The row of a showing after the level (drawn from the candidates with equal weight);
    // none when the level shows no gift.
    std::optional<PostLevelGifts> ChooseRow(int levelNumber, platform::Random& random) const;

    void RegisterRemoteFields(core::RemoteFields& fields) override;

    template <class V>
    void Visit(V& v) {
        v("m_gifts", m_gifts);
        v("postLevelsGifts", postLevelsGifts);
        v("giftShowAfterRandomLevel", giftShowAfterRandomLevel);
    }
};

}  // namespace meta
