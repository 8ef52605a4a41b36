/*
 * Holds one row's pencils in a slot table and moves them to their places, one routine per slot.
 * AddItem and ChangeItemPosition write the table and then hand the slot to StartFlight, whose
 * FlyToSlot routine eases the pencil in and ends with CompleteFly. The table, the flight handles
 * and the item count are parallel state: a slot's flight has to be stopped before its pencil
 * leaves the slot. Slots hold weak references, so a destroyed pencil reads as a free slot while
 * the count still includes it. Init comes before the first add, because it empties the table and
 * supplies the player passed to StartFly.
 */
#include "game/player/pencils_layout.h"

#include <algorithm>

#include "game/pencil/pencil.h"
#include "game/player/player_controller.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace game::player {

using pencil::Pencil;

PencilsLayout::PencilsLayout(PencilsLayoutDesc desc) : m_desc(std::move(desc)) {
    // A row without slots would be full for ever and every add would open another one.
    m_desc.ItemsCount = std::max(1, m_desc.ItemsCount);
    // Sized after the clamp and not resized later, so one slot index fits both vectors.
    m_itemsDict.resize(static_cast<size_t>(m_desc.ItemsCount));
    m_flights.resize(m_itemsDict.size());
}

bool PencilsLayout::CloneInto(platform::GameObject& target) const {
    target.AddComponent<PencilsLayout>(m_desc);
    return true;
}

// Only drops the references: pencils already in the slots are not destroyed and their flights are
// not stopped. DeInit does both.
void PencilsLayout::Init(PlayerController& player, bool isActiveLayer) {
    m_playerController = player;
    m_isActiveLayer = isActiveLayer;
    std::fill(m_itemsDict.begin(), m_itemsDict.end(), platform::Ref<Pencil>{});
    m_currentItemsCount = 0;
}

void PencilsLayout::DeInit() {
    for (size_t slot = 0; slot < m_itemsDict.size(); ++slot) {
        StopFlight(static_cast<int>(slot));
        if (Pencil* p = m_itemsDict[slot].Get()) GetEngine().Destroy(p->GetGameObject());
        m_itemsDict[slot].Reset();
    }
    m_currentItemsCount = 0;
}

void PencilsLayout::Finished() {
    for (const auto& ref : m_itemsDict)
        if (Pencil* p = ref.Get()) p->Finished();
}

glm::vec3 PencilsLayout::SlotPosition(int slot) const {
    // With 5 slots of width 1 the centre is slot 2, so slots 0 to 4 lie at x = -2 to 2. With 4
    // slots the centre is also 2 and x runs from -2 to 1.
    const int centre = m_desc.ItemsCount / 2;
    return {m_desc.ItemSize * static_cast<float>(slot - centre), 0.0f, 0.0f};
}

Pencil* PencilsLayout::ItemAt(int slot) const {
    if (slot < 0 || slot >= m_desc.ItemsCount) return nullptr;
    return m_itemsDict[static_cast<size_t>(slot)].Get();
}

int PencilsLayout::SlotOf(const Pencil& pencil) const {
    for (size_t slot = 0; slot < m_itemsDict.size(); ++slot)
        if (m_itemsDict[slot].Get() == &pencil) return static_cast<int>(slot);
    return -1;
}

bool PencilsLayout::HasItem(const Pencil& pencil) const { return SlotOf(pencil) >= 0; }

void PencilsLayout::AddItem(Pencil& pencil, bool immediate) {
    if (IsFull()) return;
    const int count = m_desc.ItemsCount;
    const int centre = count / 2;
    int slot = -1;
    // Tries slots by distance from the centre, left before right: 2, 1, 3, 0, 4 in a row of five.
    // Candidates outside the row are skipped.
    for (int d = 0; d <= count && slot < 0; ++d) {
        for (int candidate : {centre - d, centre + d}) {
            if (candidate < 0 || candidate >= count || ItemAt(candidate)) continue;
            slot = candidate;
            break;
        }
    }
    if (slot < 0) {
        platform::Log::Error("Something wrong with finding index! Layout " + GetGameObject().Name());
        return;
    }
    m_itemsDict[static_cast<size_t>(slot)] = pencil;
    ++m_currentItemsCount;
    // Parented before the flight starts, because the flight reads its start position in the row's
    // local space.
    pencil.GetTransform().SetParent(&GetTransform());
    if (!immediate) {
        StartFlight(slot);
        return;
    }
    // The immediate path makes the same StartFly and CompleteFly calls as a flight, with the snap
    // to the slot between them.
    if (PlayerController* player = m_playerController.Get()) pencil.StartFly(*player);
    pencil.GetTransform().SetLocalPosition(SlotPosition(slot));
    pencil.CompleteFly(m_isActiveLayer);
}

void PencilsLayout::RemoveItem(Pencil& pencil) {
    const int slot = SlotOf(pencil);
    if (slot < 0) {
        platform::Log::Error("Something wrong with removing item! Layout " + GetGameObject().Name());
        return;
    }
    // A pencil leaving mid-flight must not be put back into the squad by its flight's end.
    StopFlight(slot);
    // Leaves the pencil without a parent; the caller places it under another row or the level
    // root.
    pencil.GetTransform().SetParent(nullptr);
    m_itemsDict[static_cast<size_t>(slot)].Reset();
    --m_currentItemsCount;
}

Pencil* PencilsLayout::GetLastItem() const {
    const int count = m_desc.ItemsCount;
    // Works inwards from both ends: 0, 4, 1, 3, 2 in a row of five.
    for (int k = 0; k <= count / 2; ++k) {
        if (Pencil* p = ItemAt(k)) return p;
        if (Pencil* p = ItemAt(count - 1 - k)) return p;
    }
    return nullptr;
}

// Fills free slots from the centre outwards with the nearest pencil further out, left side first.
// With pencils only in slots 0 and 4 of five, 0 moves to 2, then 4 moves to 1.
void PencilsLayout::RebuildLayout() {
    const int count = m_desc.ItemsCount;
    const int centre = count / 2;
    for (int i = 0; i < centre; ++i) {
        for (int slot : {centre - i, centre + i}) {
            if (slot >= count || ItemAt(slot)) continue;
            int donor = -1;
            for (int l = centre - i - 1, r = centre + i + 1; l >= 0; --l, ++r) {
                if (ItemAt(l)) donor = l;
                else if (r < count && ItemAt(r)) donor = r;
                if (donor >= 0) break;
            }
            if (donor >= 0) ChangeItemPosition(donor, slot);
        }
    }
}

// Overwrites whatever `to` holds and leaves the count unchanged, so `to` must be free. Both
// flights stop first; otherwise the old one would keep pulling the pencil to its former slot.
void PencilsLayout::ChangeItemPosition(int from, int to) {
    if (from < 0 || to < 0 || from >= m_desc.ItemsCount || to >= m_desc.ItemsCount || from == to) return;
    StopFlight(from);
    StopFlight(to);
    m_itemsDict[static_cast<size_t>(to)] = m_itemsDict[static_cast<size_t>(from)];
    m_itemsDict[static_cast<size_t>(from)].Reset();
    StartFlight(to);
}

void PencilsLayout::SetAngle(float degrees) {
    // Stored as well as applied: pencils in flight are skipped below and turn towards this value
    // in FlyToSlot.
    m_currentAngle = glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
    for (const auto& ref : m_itemsDict) {
        Pencil* p = ref.Get();
        if (p && p->CurrentState() != Pencil::State::FlyToPlayer) p->GetTransform().SetLocalRotation(m_currentAngle);
    }
}

void PencilsLayout::GetItems(std::vector<Pencil*>& out) const {
    for (const auto& ref : m_itemsDict)
        if (Pencil* p = ref.Get()) out.push_back(p);
}

void PencilsLayout::RecalculateLayout() {
    for (size_t slot = 0; slot < m_itemsDict.size(); ++slot)
        if (Pencil* p = m_itemsDict[slot].Get()) p->GetTransform().SetLocalPosition(SlotPosition(static_cast<int>(slot)));
}

void PencilsLayout::StartFlight(int slot) {
    StopFlight(slot);
    platform::Ref<Pencil> pencil = m_itemsDict[static_cast<size_t>(slot)];
    if (!pencil) return;
    m_flights[static_cast<size_t>(slot)] = StartRoutine(FlyToSlot(pencil, SlotPosition(slot)));
}

void PencilsLayout::StopFlight(int slot) {
    platform::RoutineHandle& flight = m_flights[static_cast<size_t>(slot)];
    if (flight) GetEngine().StopRoutine(flight);
    flight = {};
}

// Takes its arguments by value because the routine outlives the call that started it.
platform::Routine PencilsLayout::FlyToSlot(platform::Ref<Pencil> pencilRef, glm::vec3 slotPosition) {
    Pencil* pencil = pencilRef.Get();
    if (!pencil) co_return;
    if (PlayerController* player = m_playerController.Get()) pencil->StartFly(*player);
    const glm::vec3 startPosition = pencil->GetTransform().LocalPosition();
    const glm::quat startRotation = pencil->GetTransform().LocalRotation();
    float elapsed = 0.0f;
    while (elapsed < kFlyTime) {
        co_await platform::NextFrame{};
        // Looked up again after each wait, since the pencil may have been destroyed in the
        // meantime.
        pencil = pencilRef.Get();
        if (!pencil) co_return;
        elapsed += GetTime().DeltaTime();
        // Halfway through, at 0.25 of 0.5 seconds, the default linear curve gives 0.5. The pencil
        // lands exactly on its slot only if the curve ends at 1 or above.
        const float p = std::clamp(m_desc.FlyPencilCurve.Evaluate(elapsed / kFlyTime), 0.0f, 1.0f);
        pencil->GetTransform().SetLocalPosition(glm::mix(startPosition, slotPosition, p));
        pencil->GetTransform().SetLocalRotation(glm::slerp(startRotation, m_currentAngle, p));
    }
    pencil->CompleteFly(m_isActiveLayer);
}

}  // namespace game::player
