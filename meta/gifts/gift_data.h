#pragma once
// The gifts' saved record: where in the gift list the next gift stands, kept across runs
// as {"GiftConfigIndex": n} under the data model's full name.

#include <string>

#include "core/storage/data_model.h"

namespace meta::Gift {

struct Data {
    int GiftConfigIndex = 0;
    template <class V>
    void Visit(V& v) {
        v("GiftConfigIndex", GiftConfigIndex);
    }
};

}  // namespace meta::Gift

extern template class core::TypedDataModel<meta::Gift::Data>;

namespace meta::Gift {

class DataModel final : public core::TypedDataModel<Data> {
public:
    using TypedDataModel::TypedDataModel;
    std::string FullName() const override { return "Zantor.Modules.Gift.DataModel"; }
};

}  // namespace meta::Gift
