/*
 * Chains the sub-loaders' commands into one sequence and folds their separate progress values into
 * a single mean.
 */
#include "core/loading/app_sub_loaders_controller.h"

namespace core {

std::shared_ptr<AbstractCommand> AppSubLoadersController::GetLoader() {
    auto sequence = m_macros.Create(MacroCommandType::Sequence);
    OrderExtension::Sort(m_subLoaders);
    for (IAppSubLoader* subLoader : m_subLoaders) {
        auto command = subLoader->GetLoader();
        // A sub-loader without a command is left out of the mean too, so it cannot hold the total
        // below 1.
        if (!command) continue;
        sequence->Add(command);
        m_progress.push_back(&subLoader->LoadingProgress());
        m_subscriptions.push_back(subLoader->LoadingProgress().Subscribe([this](float) { Recompute(); }));
    }
    return sequence;
}

void AppSubLoadersController::Recompute() {
    // Values 1.0 and 0.5 give 0.5 + 0.25 = 0.75. With an empty list the loop never divides.
    float sum = 0.0f;
    const float count = static_cast<float>(m_progress.size());
    for (auto* progress : m_progress) sum += progress->Value() / count;
    m_loadingProgress.SetValue(sum);
}

void AppSubLoadersController::Dispose() {
    m_subscriptions.clear();
    m_progress.clear();
}

}  // namespace core
