#pragma once
// The game-core data model: its saved record has no fields; the session record of
// the level being played lives with it, in memory only, for the whole run.

#include <memory>

#include "core/storage/data_model.h"
#include "gamecore/states/session_args.h"

namespace gamecore::Main {

struct Data {
    template <class V>
    void Visit(V&) {}
};

}  // namespace gamecore::Main

extern template class core::TypedDataModel<gamecore::Main::Data>;

namespace gamecore::Main {

class DataModel final : public core::TypedDataModel<Data> {
public:
    using TypedDataModel::TypedDataModel;
    std::string FullName() const override { return "Zantor.GameCore.Main.DataModel"; }

    const std::shared_ptr<SessionArgs>& LastSessionData() const { return m_lastSessionData; }

private:
    std::shared_ptr<SessionArgs> m_lastSessionData = std::make_shared<SessionArgs>();
};

}  // namespace gamecore::Main
