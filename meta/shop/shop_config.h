#pragma once
// Every skin of the shop by id, in the order the gallery scans a slot's equipped skins
// and the shop lists them (ties of unlock level keep it). Settings asset:
//   {"$type": "ShopConfig", "m_itemIds": ["frame_wood", "frame_gold", ...]}

#include <string>
#include <vector>

namespace meta {

class ShopConfig {
public:
    static constexpr const char* AssetName = "shop_config";

    const std::vector<std::string>& Items() const { return m_itemIds; }
    std::vector<std::string>& Items() { return m_itemIds; }

    template <class V>
    void Visit(V& v) {
        v("m_itemIds", m_itemIds);
    }

private:
    std::vector<std::string> m_itemIds;
};

}  // namespace meta
