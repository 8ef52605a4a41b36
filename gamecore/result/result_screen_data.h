#pragma once
// The result screen's saved model: how many coin-multiplier offers in a row were
// declined. The offer widgets change it through SetProfitMultiplierTryIndex, which
// saves, so the count carries over to the next run.

#include <string>

#include "core/storage/data_model.h"

namespace gamecore {

struct ResultScreenDataModel {
    int ProfitMultiplierTryIndex = 0;

    template <class V>
    void Visit(V& v) {
        v("ProfitMultiplierTryIndex", ProfitMultiplierTryIndex);
    }
};

}  // namespace gamecore

extern template class core::TypedDataModel<gamecore::ResultScreenDataModel>;

namespace gamecore {

class ResultScreenData final : public core::TypedDataModel<ResultScreenDataModel> {
public:
    static constexpr const char* kFullName = "Zantor.ResultScreen.DataModel.ResultScreenData";
    using TypedDataModel::TypedDataModel;
    std::string FullName() const override { return kFullName; }

    int ProfitMultiplierTryIndex() const { return Data().ProfitMultiplierTryIndex; }
    // Sets the count (a negative value counts as 0) and saves the model.
    void SetProfitMultiplierTryIndex(int value);

protected:
    // A damaged save may hold a negative count; it reads as 0.
    void OnDataSet() override;
};

}  // namespace gamecore
