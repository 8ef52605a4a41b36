/*
 * Plays the gun finale as a small state machine run once a frame by Play. It counts the shots from
 * the drop in the cannon's pencil count, then keeps one touch alive and drags it so that the aim
 * marker moves towards the first free slot. m_down and m_finger mirror the touch last sent to the
 * input, so touches must begin and end through Play and Lift.
 */
#include "app/bot_gun.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "game/coloring/coloring_manager.h"
#include "game/coloring/coloring_part.h"
#include "game/gun/pencil_gun.h"
#include "game/gun/pencil_gun_coloring_controller.h"
#include "game/gun/pencils_gun_aim.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace app {

namespace {

constexpr int kGunFinger = 6;
constexpr float kMaxDragPerFrame = 40.0f;  // pixels: a hand's pace
constexpr float kEdgeMargin = 0.1f;        // of the screen: the finger is put down again inside it

// The anchor of the first slot no pencil has taken yet, regions in order.
bool FirstFreeSlot(const game::coloring::IColoringController& controller, glm::vec3& at) {
    for (const auto& ref : controller.Parts()) {
        const game::coloring::ColoringPart* part = ref.Get();
        if (!part) continue;
        for (int slot = 0; slot < part->MaskParts(); ++slot) {
            const platform::Transform* anchor = part->PointPosition(slot);
            // A slot without an anchor is passed over like a reserved one, since there is no
            // position to aim at.
            if (anchor && !part->IsReserved(slot)) {
                at = anchor->Position();
                return true;
            }
        }
    }
    return false;
}

}  // namespace

bool BotGun::IsGunFinale(const game::ColoringManager& manager) {
    return dynamic_cast<game::gun::PencilGunColoringController*>(manager.ColoringController()) != nullptr;
}

int BotGun::Play(game::ColoringManager& manager) {
    auto* controller = dynamic_cast<game::gun::PencilGunColoringController*>(manager.ColoringController());
    game::gun::PencilsGunAim* aim = controller ? controller->Aim() : nullptr;
    game::gun::PencilGun* gun = controller ? controller->Gun() : nullptr;
    // The finale is not set up or is gone: the stored count would mean nothing for the next
    // cannon, so it is dropped with the touch.
    if (!controller || !aim || !gun) {
        Release();
        return 0;
    }
    const int count = gun->PencilsCount();
    // A count going from 10 to 8 gives 2 shots. A rise gives 0 and becomes the new base, and so
    // does the first frame after Release, when m_lastCount is -1.
    const int shots = m_lastCount > count ? m_lastCount - count : 0;
    m_lastCount = count;
    // Only the finger is lifted here. The count stays, so a drop seen across the inactive frames
    // is still returned.
    if (!controller->IsActive()) {
        Lift();
        return shots;
    }

    platform::Input& input = m_engine.GetInput();
    const glm::vec2 screen{static_cast<float>(m_engine.GetScreen().Width()), static_cast<float>(m_engine.GetScreen().Height())};
    const glm::vec2 low = screen * kEdgeMargin, high = screen * (1.0f - kEdgeMargin);
    // On a screen 1000 pixels wide the finger may move between x = 100 and x = 900.
    if (!m_down || m_finger.x < low.x || m_finger.x > high.x || m_finger.y < low.y || m_finger.y > high.y) {
        if (m_down) {
            // Lifted near the edge; down again in the middle on the next frame.
            Lift();
            return shots;
        }
        m_finger = screen * 0.5f;
        input.BeginTouch(kGunFinger, m_finger);
        m_down = true;
        return shots;
    }
    glm::vec3 target;
    // With no slot left the finger stays down where it is.
    if (!FirstFreeSlot(*controller, target)) return shots;
    // The marker moves Sensitivity world units per pixel, right and up with the finger.
    const float sensitivity = std::max(aim->Desc().Sensitivity, 1e-6f);
    const glm::vec3 offset = target - aim->AimPosition();
    glm::vec2 drag{offset.x / sensitivity, offset.y / sensitivity};
    const float length = glm::length(drag);
    // An offset of (0.6, 0.8) at sensitivity 0.01 asks for 100 pixels and is cut to (24, 32),
    // which is 40 long in the same direction. The division is reached only for lengths above 40,
    // never for zero.
    if (length > kMaxDragPerFrame) drag *= kMaxDragPerFrame / length;
    // Half a pixel or less counts as on target, which keeps the finger from trembling around the
    // slot.
    if (length > 0.5f) {
        m_finger += drag;
        input.MoveTouch(kGunFinger, m_finger);
    }
    return shots;
}

void BotGun::Lift() {
    // EndTouch is sent only for a touch that was begun, so Lift may be called again at no cost.
    if (m_down) m_engine.GetInput().EndTouch(kGunFinger);
    m_down = false;
}

void BotGun::Release() {
    Lift();
    m_lastCount = -1;
}

}  // namespace app
