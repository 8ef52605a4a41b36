/*
 * Saves the global generator's state, reseeds it, and later puts the saved state back.
 */
#include "core/utils/array_ext.h"

namespace core {

PredictableRandom::PredictableRandom(int initSeed) : m_saved(platform::Random::Global().GetState()) {
    platform::Random::Global().InitState(static_cast<uint32_t>(initSeed));
}

void PredictableRandom::Dispose() {
    // A second call, such as the destructor's after an explicit Dispose, must not rewind draws
    // made since.
    if (m_disposed) return;
    m_disposed = true;
    platform::Random::Global().SetState(m_saved);
}

}  // namespace core
