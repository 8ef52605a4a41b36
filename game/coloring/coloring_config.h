#pragma once
// The pictures to colour, in the order of their ids (content/pictures/coloring_config.json,
// catalogue name "coloring_config"). The play order is a separate list of ids in the
// gameplay settings.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/coloring/picture_data.h"

namespace game::coloring {

struct ColoringItem {
    int Id = 0;
    std::string Texture;  // the picture coloured in, for the gallery
    PictureData Picture;  // what a level places at the finish
    int PartReward = 0;   // coins for every pencil that reaches the picture
    int FullReward = 0;   // coins when the picture is complete

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Texture", Texture);
        v("Picture", Picture);
        v("PartReward", PartReward);
        v("FullReward", FullReward);
    }
};

class ColoringConfig {
public:
    static constexpr const char* AssetName = "coloring_config";

    const std::vector<ColoringItem>& Items() const { return m_items; }
    std::vector<ColoringItem>& Items() { return m_items; }

    // The first item with this id; when none has it, the last item. Null (with an error
    // logged) only when the list is empty, which callers must treat as "no picture".
    const ColoringItem* GetColoringItemParams(int id) const;
    // The picture of that item (same lookup).
    const PictureData* GetColoringItem(int id) const;

    template <class V>
    void Visit(V& v) {
        v("m_items", m_items);
    }

private:
    std::vector<ColoringItem> m_items;
};

// Reads a config document (from `source`, named in the messages) and checks every
// picture; problems are logged as errors and returned. The config holds what could be
// read, less the pictures that fail their check: the levels colour the others.
std::vector<std::string> LoadColoringConfig(const nlohmann::json& document, ColoringConfig& config,
                                            std::string_view source = "coloring_config");

}  // namespace game::coloring
