#pragma once
// The upgrade tables: for each upgrade type, the price of the next level and the
// value at every level. The tables are generated from their start values
// (RecalculateAll) when they are authored and stored in the asset; the game only
// reads them.
//
// JSON ("$type": "UpgradeParamsConfig"):
//   {"m_availableAtLevel": 2,
//    "m_startValues": [{"Type": 0, "Price": {"StartValue": 0, "Pow": 1.6, "Factor": 100},
//                       "Value": {"StartValue": -1, "Pow": 1, "Factor": 1}, "Count": 15}],
//    "m_parameters": [{"Type": 0, "List": [{"Price": 100, "Value": 0}, ...]}]}

#include <string_view>
#include <utility>
#include <vector>


namespace game {

enum class UpgradeParamType {
    StartCount = 0,      // extra start pencils: the value's integer part
    GrindingTime = 1,    // extra drawing seconds per pencil: the value's integer part
    ColoringChance = 2,  // picture slots coloured per thrown pencil
};

std::string_view ToString(UpgradeParamType type);

class UpgradeParamsConfig {
public:
    struct DefaultParams {
        float StartValue = 0.0f;
        float Pow = 0.0f;
        float Factor = 0.0f;
        template <class V>
        void Visit(V& v) {
            v("StartValue", StartValue);
            v("Pow", Pow);
            v("Factor", Factor);
        }
    };
    struct StartValues {
        UpgradeParamType Type = UpgradeParamType::StartCount;
        DefaultParams Price;
        DefaultParams Value;
        int Count = 0;
        template <class V>
        void Visit(V& v) {
            v("Type", Type);
            v("Price", Price);
            v("Value", Value);
            v("Count", Count);
        }
    };
    struct UpgradableParam {
        int Price = 0;
        float Value = 0.0f;
        bool operator==(const UpgradableParam&) const = default;
        template <class V>
        void Visit(V& v) {
            v("Price", Price);
            v("Value", Value);
        }
    };
    struct ParamsList {
        UpgradeParamType Type = UpgradeParamType::StartCount;
        std::vector<UpgradableParam> List;
        template <class V>
        void Visit(V& v) {
            v("Type", Type);
            v("List", List);
        }
    };

    // The first level number at which the upgrades panel shows before a level.
    int AvailableAtLevel() const { return m_availableAtLevel; }

    // (price, value) of the first list of that type at the level; (-1, -1) past the
    // list's end, below 0, or without a list of that type.
    std::pair<int, float> Get(UpgradeParamType type, int level) const;

    // Authoring: rebuilds m_parameters from m_startValues, in order.
    void RecalculateAll();
    static ParamsList GenerateList(const StartValues& startValues);
    static UpgradableParam Calculate(int index, const StartValues& startValues);
    // start + (index + 1)^pow * factor in single precision, to two decimals with
    // halves going to the even neighbour.
    static float CalculateValue(int index, const DefaultParams& params);

    int m_availableAtLevel = 2;
    std::vector<StartValues> m_startValues;
    std::vector<ParamsList> m_parameters;

    template <class V>
    void Visit(V& v) {
        v("m_availableAtLevel", m_availableAtLevel);
        v("m_startValues", m_startValues);
        v("m_parameters", m_parameters);
    }
};

}  // namespace game
