/*
 * Looks up upgrade rows and generates the tables they come from. RecalculateAll turns each set of
 * start values into a list through GenerateList, which calls Calculate per row; price and value
 * share the one formula in CalculateValue. Get reads only the stored lists, so changed start
 * values have no effect on it until the tables are rebuilt.
 */
#include "game/configs/upgrade_params_config.h"

#include <cmath>

namespace game {

std::string_view ToString(UpgradeParamType type) {
    switch (type) {
        case UpgradeParamType::StartCount: return "StartCount";
        case UpgradeParamType::GrindingTime: return "GrindingTime";
        case UpgradeParamType::ColoringChance: return "ColoringChance";
    }
    // Reached by a number outside the enum, such as one cast from data.
    return "Unknown";
}

std::pair<int, float> UpgradeParamsConfig::Get(UpgradeParamType type, int level) const {
    for (const auto& params : m_parameters) {
        if (params.Type != type) continue;
        // A negative level (a corrupted save) finds no row instead of reading before it.
        if (level < 0 || static_cast<size_t>(level) >= params.List.size()) return {-1, -1.0f};
        const UpgradableParam& row = params.List[static_cast<size_t>(level)];
        return {row.Price, row.Value};
    }
    return {-1, -1.0f};
}

void UpgradeParamsConfig::RecalculateAll() {
    // Whatever the lists held is dropped, including rows edited by hand.
    m_parameters.clear();
    for (const auto& startValues : m_startValues) m_parameters.push_back(GenerateList(startValues));
}

UpgradeParamsConfig::ParamsList UpgradeParamsConfig::GenerateList(const StartValues& startValues) {
    ParamsList list;
    list.Type = startValues.Type;
    // A zero or negative Count gives an empty list, for which Get finds no row.
    for (int i = 0; i < startValues.Count; ++i) list.List.push_back(Calculate(i, startValues));
    return list;
}

UpgradeParamsConfig::UpgradableParam UpgradeParamsConfig::Calculate(int index, const StartValues& startValues) {
    UpgradableParam param;
    param.Value = CalculateValue(index, startValues.Value);
    // rint rounds halves to the even neighbour in the default rounding mode.
    param.Price = static_cast<int>(std::rint(CalculateValue(index, startValues.Price)));
    return param;
}

float UpgradeParamsConfig::CalculateValue(int index, const DefaultParams& params) {
    // index + 1 makes row 0 add exactly one Factor. With start 0, pow 1.6 and factor 100, row 0
    // gives 100 and row 1 gives about 303.14, which Calculate rounds to a price of 303.
    const float x = params.StartValue + std::pow(static_cast<float>(index + 1), params.Pow) * params.Factor;
    const float y = x * 100.0f;
    // The scaled number passes through int, so x * 100 has to fit in one.
    return static_cast<float>(static_cast<int>(std::rint(y))) / 100.0f;
}

}  // namespace game
