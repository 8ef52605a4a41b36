/*
 * Reads a result-screen entry's type defensively and describes the entry for logs, naming a module
 * or panel only when the type uses it.
 */
#include "gamecore/config/game_core_config.h"

namespace gamecore {

using ResultScreenType = GameCoreConfig::ResultScreenItem::ResultScreenType;

ResultScreenType GameCoreConfig::ResultScreenItem::Type() const {
    switch (m_resultType) {
        case ResultScreenType::Result:
        case ResultScreenType::Module:
        case ResultScreenType::UiPanel:
            return m_resultType;
        default:
            return ResultScreenType::Undefined;
    }
}

std::string GameCoreConfig::ResultScreenItem::ToString() const {
    static constexpr const char* kNames[] = {"Undefined", "Result", "Module", "UiPanel"};
    const ResultScreenType type = Type();
    std::string text = "[ResultScreenItem m_resultType=";
    // The index stays in range because Type() turns anything outside the four into 0; the names
    // must follow the enum's values.
    text += kNames[static_cast<int>(type)];
    if (type == ResultScreenType::Module) text += " m_moduleName=" + m_moduleName;
    if (type == ResultScreenType::UiPanel) text += " m_panelReference=" + m_panelReference;
    text += "]";
    return text;
}

}  // namespace gamecore
