#include "core/loading/preload_assets_command.h"

namespace core {

void PreloadAssetsCommand::Execute() {
    auto self = KeepAlive();
    m_token = m_provider.PreloadCompleted += [this, self](bool ok) {
        m_provider.PreloadCompleted -= m_token;
        m_token = 0;
        OnCompleted(ok);
    };
    m_provider.PreloadAssets();
}

}  // namespace core
