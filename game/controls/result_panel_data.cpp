/*
 * Builds one line of text by joining four formatted pieces, each numbering its placeholders from
 * {0} again; IsWin, EventReplay and OtherArgs are not printed.
 */
#include "game/controls/result_panel_data.h"

#include "platform/text/format.h"

namespace game {

std::string ResultPanelData::ToString() const {
    using platform::text::Format;
    return Format("[ResultPanelData LevelIndex={0} MinAccuracy={1} MaxAccuracy={2} ", LevelIndex, MinAccuracy, MaxAccuracy) +
           Format("CurrentAccuracy={0} AllStarsCount={1} StarsCount={2} ", CurrentAccuracy, AllStarsCount, StarsCount) +
           Format("IsAnimate={0} Model3d={1} ", IsAnimate, Model3d) +
           Format("LeaderboardPosition={0} TargetParameterValue={1}]", LeaderboardPosition, TargetParameterValue);
}

}  // namespace game
