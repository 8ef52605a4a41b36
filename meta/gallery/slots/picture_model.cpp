/*
 * Shows one picture inside a frame, or its cover, and plays the reveal between the two. Initialize
 * stores the colouring item and sets the starting state; UnlockPicture later opens the cover,
 * either at once or through the Uncover routine. Both paths draw through ApplyPicture, which
 * relies on the item stored by Initialize and on the asset store from Construct or
 * SetTextureStore.
 */
#include "meta/gallery/slots/picture_model.h"

#include <algorithm>

#include "game/coloring/coloring_config.h"
#include "game/utils/highlight.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"
#include "platform/render/texture_assets.h"

namespace meta {

void PictureModel::SetParts(const PictureModelParts& parts) {
    m_renderer = parts.Renderer;
    m_highlight = parts.Highlight;
    m_pictureRoot = parts.PictureRoot;
    m_closeRoot = parts.CloseRoot;
    m_uiPoint = parts.UiPoint;
    m_coverAnimator = parts.CoverAnimator;
}

void PictureModel::Construct(platform::di::Container& container) {
    m_store = container.TryResolve<platform::assets::AssetStore>();
}

platform::Transform* PictureModel::UiPoint() const {
    platform::GameObject* point = m_uiPoint.Get();
    return point ? &point->GetTransform() : nullptr;
}

void PictureModel::SetActive(const platform::Handle<platform::GameObject>& object, bool active) {
    // Parts that were never set or are already gone are passed over, so a frame may lack either
    // root.
    if (platform::GameObject* target = object.Get()) target->SetActive(active);
}

void PictureModel::Initialize(const game::coloring::ColoringItem* item, bool isUnlock, bool isManualUnlock) {
    // Held as a plain pointer, so the item must outlive this model or be dropped through
    // DeInitialize.
    m_coloringItem = item;
    // An unlocked picture still waiting for its reveal (true, true) gives false: the cover stays
    // on and the highlight shines. Only (true, false) shows the picture.
    const bool shown = isUnlock && !isManualUnlock;
    SetActive(m_pictureRoot, shown);
    SetActive(m_closeRoot, !shown);
    if (m_highlight) m_highlight->Set(isManualUnlock);
    if (shown) ApplyPicture();
}

PictureModelSettings PictureModel::SettingsFor(int pictureId) const {
    const auto& settings = m_desc.Settings;
    // The first entry with the id wins if the list holds duplicates.
    auto it = std::find_if(settings.begin(), settings.end(), [pictureId](const auto& s) { return s.Id == pictureId; });
    if (it != settings.end()) return *it;
    platform::Log::Warning(platform::Str("The frame '", GetGameObject().Name(), "' lists no tiling for picture ", pictureId,
                                         ": it shows the whole texture"));
    PictureModelSettings whole;
    whole.Id = pictureId;
    return whole;
}

void PictureModel::ApplyPicture() {
    if (!m_coloringItem) {
        platform::Log::Error(platform::Str("The frame '", GetGameObject().Name(), "' has no picture to show"));
        return;
    }
    platform::Renderer* renderer = m_renderer.Get();
    if (!renderer) {
        platform::Log::Error(platform::Str("The frame '", GetGameObject().Name(), "' has no renderer"));
        return;
    }
    const PictureModelSettings settings = SettingsFor(m_coloringItem->Id);
    platform::MaterialPropertyBlock block;
    // Starts from the values the renderer already has for this slot, so the texture and tiling are
    // added to them.
    renderer->GetPropertyBlock(block, m_desc.MaterialIndex);
    platform::TexturePtr texture;
    if (m_store && !m_coloringItem->Texture.empty()) texture = platform::LoadTextureNow(*m_store, m_coloringItem->Texture);
    if (texture) block.SetTexture(MainTexProperty, texture);
    else platform::Log::Warning(platform::Str("The frame '", GetGameObject().Name(), "' cannot load the texture '",
                                              m_coloringItem->Texture, "' of picture ", m_coloringItem->Id));
    // Packed as tiling in x and y, offset in z and w; a picture with no entry gets (1, 1, 0, 0).
    // It is set even if the texture failed to load.
    block.SetVector(MainTexStProperty, {settings.Tiling.x, settings.Tiling.y, settings.Offset.x, settings.Offset.y});
    renderer->SetPropertyBlock(block, m_desc.MaterialIndex);
}

void PictureModel::UnlockPicture() {
    if (m_highlight) m_highlight->Set(false);
    // With no animator to play, or the frame inactive, the end state is set directly and
    // IsUnlocking stays false.
    if (!m_coverAnimator || !GetGameObject().ActiveInHierarchy()) {
        SetActive(m_pictureRoot, true);
        SetActive(m_closeRoot, false);
        ApplyPicture();
        return;
    }
    // Raised before the routine starts, so IsUnlocking is already true when this returns.
    m_isUnlocking = true;
    StartRoutine(Uncover());
}

platform::Routine PictureModel::Uncover() {
    // The picture is drawn and switched on while the cover is still there, so it is in place as
    // the cover opens.
    ApplyPicture();
    SetActive(m_pictureRoot, true);
    if (auto* animator = m_coverAnimator.Get()) animator->SetTrigger(UnlockTrigger);
    // The cover must stay active while its animation plays; by default it goes 2.5 seconds after
    // the trigger.
    co_await platform::WaitSeconds{m_desc.UncoverTime};
    SetActive(m_closeRoot, false);
    m_isUnlocking = false;
}

}  // namespace meta
