/*
 * Completes a load handle and runs its callbacks. Finish stores asset, error and status before
 * raising Completed, so handlers already see the final result; a null asset is what marks the load
 * as failed.
 */
#include "platform/assets/asset_handle.h"

namespace platform::assets {

void AssetHandle::WhenDone(std::function<void(AssetHandle&)> fn) {
    if (IsDone()) {
        fn(*this);
        return;
    }
    // One-shot: the handler removes itself after its run.
    auto token = std::make_shared<SignalToken>(0);
    *token = Completed += [this, token, fn = std::move(fn)](AssetHandle& handle) {
        Completed -= *token;
        fn(handle);
    };
}

void AssetHandle::Finish(std::shared_ptr<const Asset> asset, std::string error) {
    m_asset = std::move(asset);
    m_error = std::move(error);
    m_status = m_asset ? AssetStatus::Succeeded : AssetStatus::Failed;
    Completed.Raise(*this);
}

}  // namespace platform::assets
