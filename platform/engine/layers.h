#pragma once
// The project's layer table: 32 slots, index <-> name. A few slots are built in;
// the project names others at free indices once at start-up.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class LayerTable {
public:
    static constexpr int kCount = 32;

    LayerTable();

    // -1 for an unknown name.
    int NameToLayer(std::string_view name) const;
    // "" for an unnamed or out-of-range index.
    const std::string& LayerToName(int layer) const;
    // Names a free slot; false (and an error logged) if it is taken, out of range or the name is in use.
    bool AddLayer(int layer, std::string name);
    // Bit mask of the named layers; unknown names are ignored.
    uint32_t GetMask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, kCount> m_names;
};

}  // namespace platform
