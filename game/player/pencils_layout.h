#pragma once
// One row of the squad: a fixed number of slots side by side, filled centre first. Only
// the squad's first row is active (its pencils draw). Pencils fly into their slots.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/animation_curve.h"
#include "platform/engine/game_object.h"

namespace game::pencil {
class Pencil;
}

namespace game::player {

class PlayerController;

struct PencilsLayoutDesc {
    int ItemsCount = 5;     // slots
    float ItemSize = 1.0f;  // slot width
    // Progress over the flight's share of time (0..1).
    platform::anim::AnimationCurve FlyPencilCurve = platform::anim::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

class PencilsLayout final : public platform::Component {
public:
    static constexpr float kFlyTime = 0.5f;

    explicit PencilsLayout(PencilsLayoutDesc desc = {});
    const PencilsLayoutDesc& Desc() const { return m_desc; }

    void Init(PlayerController& player, bool isActiveLayer);
    // Destroys every pencil in the slots and empties them.
    void DeInit();
    void Finished();
    void AddItem(pencil::Pencil& pencil, bool immediate);
    void RemoveItem(pencil::Pencil& pencil);
    // The outermost pencil, lower slot first; null when every slot is free.
    pencil::Pencil* GetLastItem() const;
    bool HasItem(const pencil::Pencil& pencil) const;
    // Compacts the row towards its centre.
    void RebuildLayout();
    void ChangeItemPosition(int from, int to);
    void SetAngle(float degrees);
    void GetItems(std::vector<pencil::Pencil*>& out) const;
    // Snaps every pencil to its slot.
    void RecalculateLayout();

    pencil::Pencil* ItemAt(int slot) const;
    // -1 when the row does not hold it.
    int SlotOf(const pencil::Pencil& pencil) const;
    glm::vec3 SlotPosition(int slot) const;

    bool IsFull() const { return m_currentItemsCount >= MaxItemsCount(); }
    bool IsEmpty() const { return m_currentItemsCount == 0; }
    int CurrentItemsCount() const { return m_currentItemsCount; }
    int MaxItemsCount() const { return m_desc.ItemsCount; }
    bool IsActiveLayer() const { return m_isActiveLayer; }

protected:
    bool CloneInto(platform::GameObject& target) const override;

private:
    platform::Routine FlyToSlot(platform::Ref<pencil::Pencil> pencil, glm::vec3 slotPosition);
    void StartFlight(int slot);
    void StopFlight(int slot);

    PencilsLayoutDesc m_desc;
    std::vector<platform::Ref<pencil::Pencil>> m_itemsDict;  // slot -> pencil
    std::vector<platform::RoutineHandle> m_flights;          // slot -> its pencil's flight
    int m_currentItemsCount = 0;
    platform::Ref<PlayerController> m_playerController;
    bool m_isActiveLayer = false;
    glm::quat m_currentAngle{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game::player
