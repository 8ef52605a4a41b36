/*
 * Shows a frame's picture, cover and shine, and runs the timed reveal. Construct fetches the
 * configs and the asset store that ApplyPicture needs to find and load a texture. ApplySkin sets
 * the resting look from the flags, while UnlockPicture plays the change from waiting to revealed.
 */
#include "meta/gallery/gallery_slots.h"

#include <memory>

#include "game/coloring/coloring_config.h"
#include "game/configs/common_game_config.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/render/material.h"
#include "platform/render/texture_assets.h"

namespace meta::gallery {

namespace {

void SetActive(const platform::Handle<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void FrameSlot::Construct(platform::di::Container& container) {
    m_coloring = container.TryResolve<game::coloring::ColoringConfig>();
    m_common = container.TryResolve<game::CommonGameConfig>();
    m_store = container.TryResolve<platform::assets::AssetStore>();
}

void FrameSlot::ApplySkin() {
    // An unlocked picture still waiting for its reveal counts as not shown: with both flags true
    // the cover and the shine are on and the picture is off.
    const bool shown = m_isUnlock && !m_isManualUnlock;
    SetActive(m_pictureRoot, shown);
    SetActive(m_closeRoot, !shown);
    SetActive(m_highlight, m_isManualUnlock);
    if (shown) ApplyPicture();
}

void FrameSlot::ApplyPicture() {
    if (!m_coloring) return;
    const int id = m_common ? m_common->GetColoringPictureId(m_pictureId) : m_pictureId;
    const game::coloring::ColoringItem* item = m_coloring->GetColoringItemParams(id);
    if (!item) {
        platform::Log::Warning(platform::Str("Gallery frame ", m_uiId, ": no picture ", id, " to show"));
        return;
    }
    // Recorded before the renderer and store are checked, so ShownTexture answers even when
    // nothing can be drawn.
    m_shownTexture = item->Texture;
    platform::MeshRenderer* renderer = m_renderer.Get();
    if (!renderer || !m_store) return;
    platform::TexturePtr texture = platform::LoadTextureNow(*m_store, item->Texture);
    if (!texture) return;
    // Each frame gets a material of its own, so setting its texture does not change another
    // frame's picture.
    auto material = std::make_shared<platform::Material>("Unlit/Transparent", "gallery_picture");
    material->SetMainTexture(std::move(texture));
    renderer->SetMaterial(std::move(material));
}

void FrameSlot::UnlockPicture() {
    m_isManualUnlock = false;
    SetActive(m_highlight, false);
    ApplyPicture();
    // The picture comes on under the cover first, so it is already in place when the cover goes.
    SetActive(m_pictureRoot, true);
    if (m_desc.UncoverTime <= 0.0f) {
        SetActive(m_closeRoot, false);
        return;
    }
    m_isUnlocking = true;
    StopRoutine(m_uncover);
    m_uncover = StartRoutine(Uncover());
}

platform::Routine FrameSlot::Uncover() {
    co_await platform::WaitSeconds{m_desc.UncoverTime};
    SetActive(m_closeRoot, false);
    m_isUnlocking = false;
}

void FrameSlot::DeInitialize() {
    // A stopped Uncover never reaches its last lines, so the flag has to be cleared here.
    StopRoutine(m_uncover);
    m_isUnlocking = false;
}

}  // namespace meta::gallery
