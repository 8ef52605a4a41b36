/*
 * Keeps the ids of unlocked shop items in a saved data model; Unlock adds an id once and saves
 * only when the list has changed.
 */
#include "meta/shop/shop_data.h"

#include <algorithm>

#include "core/storage/data_model_io.h"

template class core::TypedDataModel<meta::Shop::Data>;

namespace meta::Shop {

bool DataModel::IsUnlocked(const std::string& ownedId) {
    const auto& items = Data().UnlockedItems;
    return std::find(items.begin(), items.end(), ownedId) != items.end();
}

bool DataModel::Unlock(const std::string& ownedId) {
    if (IsUnlocked(ownedId)) return false;
    Data().UnlockedItems.push_back(ownedId);
    Save();
    return true;
}

}  // namespace meta::Shop
