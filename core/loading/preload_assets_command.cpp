/*
 * Connects to the completion signal before starting the preload, so even an immediate result is
 * caught; the captured self keeps the command alive until then.
 */
#include "core/loading/preload_assets_command.h"

namespace core {

void PreloadAssetsCommand::Execute() {
    auto self = KeepAlive();
    m_preloaded = m_provider.PreloadCompleted.Connect([this, self](bool ok) {
        m_preloaded.Reset();
        OnCompleted(ok);
    });
    m_provider.PreloadAssets();
}

}  // namespace core
