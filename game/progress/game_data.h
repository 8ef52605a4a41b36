#pragma once
// The player's game progress outside the user model: the picture being coloured, the
// upgrade levels, key parts and keys, the picture waiting for its reveal in the
// gallery and the passive-income clock. Nothing here saves by itself: writers call
// GameDataModel::Save() after their change.

#include <optional>
#include <vector>

#include "game/progress/local_date_time.h"
#include "platform/rx/reactive_property.h"

namespace game {

struct GameData {
    struct ColoringPartProgress {
        std::vector<int> UnlockParts;  // the coloured sub-part slots of one colour part
        template <class V>
        void Visit(V& v) {
            v("UnlockParts", UnlockParts);
        }
    };
    struct ColoringProgress {
        int Id = 0;  // completed pictures so far: the index of the one being coloured
        std::vector<ColoringPartProgress> Parts;
        template <class V>
        void Visit(V& v) {
            v("Id", Id);
            v("Parts", Parts);
        }
    };

    std::optional<ColoringProgress> Progress;
    platform::rx::ReactiveProperty<int> StartPencilsLevel{0};
    platform::rx::ReactiveProperty<int> KeyPartsCount{0};
    int KeysCount = 0;
    int GrindingTimeLevel = 0;
    int ColoringChanceLevel = 0;
    int LastUnlockPictureId = -1;  // -1: no picture waits for its reveal
    LocalDateTime LastIncomeCollectedTime = LocalDateTime::MinValue();
    bool IsIncomeAvailable = false;

    template <class V>
    void Visit(V& v) {
        v("Progress", Progress);
        v("StartPencilsLevel", StartPencilsLevel);
        v("KeyPartsCount", KeyPartsCount);
        v("KeysCount", KeysCount);
        v("GrindingTimeLevel", GrindingTimeLevel);
        v("ColoringChanceLevel", ColoringChanceLevel);
        v("LastUnlockPictureId", LastUnlockPictureId);
        v("LastIncomeCollectedTime", LastIncomeCollectedTime);
        v("IsIncomeAvailable", IsIncomeAvailable);
    }
};

}  // namespace game
