/*
 * Lends out backend sources from a last-in, first-out free list and resets them on return. m_all
 * also holds the sources in use, and the destructor destroys all of them, so the backend must
 * outlive the pool.
 */
#include "core/audio/pool_sources.h"

#include <algorithm>

#include "platform/log/log.h"

namespace core {

PoolSources::~PoolSources() {
    for (auto* source : m_all) m_backend.DestroySource(*source);
}

platform::audio::AudioSource& PoolSources::CreatePooledItem() {
    platform::Log::Debug("CreatePooledItem");
    auto& source = m_backend.CreateSource(PooledItemName);
    source.SetEnabled(false);
    m_all.push_back(&source);
    return source;
}

platform::audio::AudioSource& PoolSources::Get() {
    if (!m_filled) {
        // Created on first use, so an unused manager makes no sources.
        m_filled = true;
        for (int i = 0; i < m_defaultPoolSize; ++i) m_free.push_back(&CreatePooledItem());
    }
    platform::audio::AudioSource* source = nullptr;
    if (m_free.empty()) {
        source = &CreatePooledItem();
    } else {
        source = m_free.back();
        m_free.pop_back();
    }
    source->SetEnabled(true);
    return *source;
}

void PoolSources::Release(platform::audio::AudioSource& source) {
    // Listing a source twice would let Get hand it to two plays at once.
    if (std::find(m_free.begin(), m_free.end(), &source) != m_free.end()) return;
    source.SetClip(nullptr);
    source.SetVolume(1.0f);
    source.SetPitch(1.0f);
    source.SetLoop(false);
    source.SetMute(false);
    source.SetEnabled(false);
    // The maximum limits free sources, not those in use: with 32, a return that finds 32 already
    // free destroys its source.
    if (static_cast<int>(m_free.size()) >= m_maxPoolSize) {
        std::erase(m_all, &source);
        m_backend.DestroySource(source);
        return;
    }
    m_free.push_back(&source);
}

}  // namespace core
