/*
 * Runs the collision step and answers the spatial queries. Each registered collider holds a slot
 * (proxy) with its last world shape and box; changes are queued and applied at the next step,
 * which puts colliders without a body into grid cells or the large list and those with one into a
 * moving list. The step then integrates bodies, finds pairs, pushes them apart, compares them with
 * the previous step's pairs and sends the enter, stay and exit messages last. Queries bypass the
 * grid and read shapes straight from the colliders.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"

namespace platform::physics {

namespace {

// Colliders covering more cells than this are checked against everyone instead.
constexpr int kMaxCellsPerProxy = 64;

// Pairs are met and reported in the order of these keys: the colliders' making order keeps
// a level's contacts the same whatever else (panels, previews) was made or freed before.
uint64_t KeyOf(const Collider& c) { return c.Serial(); }

// Packs a cell into one 63-bit key. With the offset of 1048576, cell -1 is stored as 1048575 and
// cell 0 as 1048576, so neighbours across zero stay distinct.
uint64_t CellKey(int x, int y, int z) {
    // 21 bits per axis, offset so negative cells pack too.
    constexpr int64_t kOffset = 1 << 20;
    constexpr uint64_t kMask = (1u << 21) - 1;
    return ((static_cast<uint64_t>(x + kOffset) & kMask) << 42) | ((static_cast<uint64_t>(y + kOffset) & kMask) << 21) |
           (static_cast<uint64_t>(z + kOffset) & kMask);
}

// The result is used as a shift count and an array index, so a layer outside 0 to 31 is filed
// under 0.
int LayerSlot(int layer) { return layer >= 0 && layer < 32 ? layer : 0; }

// Floor, not truncation: with size 2, -0.5 falls in cell -1 and 0.5 in cell 0. The clamp keeps far
// away values within the 21 bits CellKey has for an axis and within the range of int.
int CellOf(float v, float size) {
    const float c = std::floor(v / size);
    return static_cast<int>(std::clamp(c, -1048000.0f, 1048000.0f));
}

bool IsDynamic(const Rigidbody* body) { return body && !body->IsKinematic(); }

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : m_engine(engine) {
    m_layerMasks.fill(kAllLayers);
    m_step = m_engine.OnPhysicsStep.Connect([this](float dt) { Simulate(dt); });
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders and bodies may outlive the world, so their pointers back to it are cleared and the
    // transforms stop reporting to them.
    for (Proxy& p : m_proxies) {
        if (!p.Owner) continue;
        p.Owner->GetTransform().RemoveWatcher(*p.Owner);
        p.Owner->m_world = nullptr;
        p.Owner->m_proxy = -1;
    }
    for (Rigidbody* b : m_bodies)
        if (b) b->m_world = nullptr;
}

PhysicsWorld& PhysicsWorld::Of(Engine& engine) { return engine.GetExtension<PhysicsWorld>(); }

size_t PhysicsWorld::BodyCount() const {
    return static_cast<size_t>(std::count_if(m_bodies.begin(), m_bodies.end(), [](Rigidbody* b) { return b != nullptr; }));
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Register(Collider& collider) {
    // Registering twice does nothing. A new slot has no shape, cell or place in the moving list
    // yet, so it meets nothing until the next step refreshes it; queries find it at once.
    if (collider.m_world) return;
    int index;
    // Freed slots are reused and the array never shrinks, so an index kept in a cell, a list or a
    // collider keeps its meaning while others come and go.
    if (!m_free.empty()) {
        index = m_free.back();
        m_free.pop_back();
    } else {
        index = static_cast<int>(m_proxies.size());
        m_proxies.emplace_back();
    }
    Proxy& p = m_proxies[static_cast<size_t>(index)];
    p = Proxy{};
    p.Owner = &collider;
    p.Key = KeyOf(collider);
    collider.m_world = this;
    collider.m_proxy = index;
    collider.GetTransform().AddWatcher(collider);
    MarkChanged(index);
}

void PhysicsWorld::MarkChanged(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_proxies.size()) return;
    Proxy& p = m_proxies[static_cast<size_t>(index)];
    // The flag keeps a slot from being queued twice, however often its transform moves between two
    // steps.
    if (!p.Owner || p.Changed) return;
    p.Changed = true;
    m_changed.push_back(index);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.m_world != this || collider.m_proxy < 0) return;
    const int index = collider.m_proxy;
    collider.GetTransform().RemoveWatcher(collider);
    // These two read the slot's cell range, its large flag and its moving flag, so they must run
    // before the slot is wiped below. An index still waiting in m_changed does no harm: the step
    // skips slots without an owner.
    GridRemove(index);
    SetBody(index, nullptr);
    m_proxies[static_cast<size_t>(index)] = Proxy{};
    m_free.push_back(index);
    collider.m_world = nullptr;
    collider.m_proxy = -1;
}

// Drops every ignored pair that names this collider, on either side. The set is ordered by the
// smaller key first, so a collider can appear in both places and the whole set is walked.
void PhysicsWorld::Forget(const Collider& collider) {
    if (m_ignored.empty()) return;
    const uint64_t key = KeyOf(collider);
    for (auto it = m_ignored.begin(); it != m_ignored.end();) {
        if (it->first == key || it->second == key) it = m_ignored.erase(it);
        else ++it;
    }
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.m_world) return;
    body.m_world = this;
    m_bodies.push_back(&body);
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    if (body.m_world != this) return;
    // The entry is nulled instead of erased, so the other bodies keep their places. The next step
    // removes the nulls before it uses the list, and BodyCount skips them until then.
    std::replace(m_bodies.begin(), m_bodies.end(), &body, static_cast<Rigidbody*>(nullptr));
    body.m_world = nullptr;
}

namespace {
// Makes a pair independent of the order it is named in: (7, 3) and (3, 7) both become (3, 7).
// Insert, erase and lookup must all go through it.
std::pair<uint64_t, uint64_t> Ordered(uint64_t a, uint64_t b) { return a < b ? std::pair(a, b) : std::pair(b, a); }
}  // namespace

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const auto key = Ordered(KeyOf(a), KeyOf(b));
    if (ignore) m_ignored.insert(key);
    else m_ignored.erase(key);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const { return IsIgnored(KeyOf(a), KeyOf(b)); }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) {
        Log::Error(Str("PhysicsWorld: no layers ", layerA, " and ", layerB, " to ignore"));
        return;
    }
    // Both rows are written so the table stays symmetric: ignoring 3 and 5 clears bit 5 in row 3
    // and bit 3 in row 5. FindPairs relies on this, as it reads just the moving collider's row.
    // When both layers are the same, a and b are one row and one bit.
    auto& a = m_layerMasks[static_cast<size_t>(layerA)];
    auto& b = m_layerMasks[static_cast<size_t>(layerB)];
    if (ignore) {
        a &= ~(1u << layerB);
        b &= ~(1u << layerA);
    } else {
        a |= 1u << layerB;
        b |= 1u << layerA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return !LayersCollide(layerA, layerB);
}

bool PhysicsWorld::IsIgnored(uint64_t a, uint64_t b) const {
    return !m_ignored.empty() && m_ignored.count(Ordered(a, b)) > 0;
}

// ---------------------------------------------------------------- grid

void PhysicsWorld::GridRemove(int index) {
    Proxy& p = m_proxies[static_cast<size_t>(index)];
    if (!p.InGrid) return;
    // Fills the gap with the last entry, which avoids shifting the list but loses its order. Cells
    // don't need an order; the large list does, hence the dirty flag after it.
    auto drop = [index](std::vector<int>& list) {
        auto it = std::find(list.begin(), list.end(), index);
        if (it != list.end()) {
            *it = list.back();
            list.pop_back();
        }
    };
    if (p.Large) {
        drop(m_large);
        m_largeDirty = true;
    } else {
        // Uses the cell range stored at insertion, not one worked out from the present box, so
        // CellMin and CellMax must not change while the collider is in the grid.
        for (int x = p.CellMin.x; x <= p.CellMax.x; ++x)
            for (int y = p.CellMin.y; y <= p.CellMax.y; ++y)
                for (int z = p.CellMin.z; z <= p.CellMax.z; ++z) {
                    auto it = m_cells.find(CellKey(x, y, z));
                    if (it == m_cells.end()) continue;
                    Cell& cell = it->second;
                    drop(cell.Proxies);
                    // The mask is rebuilt from the colliders that remain, since another one in the
                    // cell may share the layer of the one taken out.
                    cell.Layers = 0;
                    for (int j : cell.Proxies) cell.Layers |= 1u << m_proxies[static_cast<size_t>(j)].Layer;
                }
    }
    p.InGrid = false;
}

void PhysicsWorld::GridInsert(int index) {
    Proxy& p = m_proxies[static_cast<size_t>(index)];
    const glm::ivec3 span = p.CellMax - p.CellMin + glm::ivec3(1);
    // Counted in 64 bits: the clamp in CellOf allows at most 2096001 cells an axis, whose cube,
    // about 9.21e18, still fits. A 4 by 4 by 4 range (64 cells) goes into the grid, while 5 by 4
    // by 4 (80) goes to the large list.
    const int64_t cells = static_cast<int64_t>(span.x) * span.y * span.z;
    p.Large = cells > kMaxCellsPerProxy;
    if (p.Large) {
        m_large.push_back(index);
        m_largeDirty = true;
    } else {
        for (int x = p.CellMin.x; x <= p.CellMax.x; ++x)
            for (int y = p.CellMin.y; y <= p.CellMax.y; ++y)
                for (int z = p.CellMin.z; z <= p.CellMax.z; ++z) {
                    Cell& cell = m_cells[CellKey(x, y, z)];
                    cell.Proxies.push_back(index);
                    cell.Layers |= 1u << p.Layer;
                }
    }
    p.InGrid = true;
}

void PhysicsWorld::SetBody(int index, Rigidbody* body) {
    Proxy& p = m_proxies[static_cast<size_t>(index)];
    p.Body = body;
    // Moving from one body to another only changes the pointer. The moving list is touched just
    // when a collider gains its first body or loses its last one.
    if ((body != nullptr) == p.Moving) return;
    p.Moving = body != nullptr;
    if (p.Moving) {
        m_moving.push_back(index);
    } else if (auto it = std::find(m_moving.begin(), m_moving.end(), index); it != m_moving.end()) {
        *it = m_moving.back();
        m_moving.pop_back();
    }
}

// Brings a slot up to date with its collider: shape, box, body and layer, then its place in the
// grid. The owner must not be null, which the step checks before calling.
void PhysicsWorld::RefreshProxy(int index) {
    Proxy& p = m_proxies[static_cast<size_t>(index)];
    const Collider& owner = *p.Owner;
    // Reading the world values lets the transform tell of its next change.
    (void)owner.GetTransform().LocalToWorld();
    Rigidbody* body = owner.AttachedRigidbody();
    const int layer = LayerSlot(owner.GetGameObject().Layer());
    p.WorldShape = owner.GetWorldShape();
    p.Box = ShapeBounds(p.WorldShape);
    if (p.InGrid && p.Large) m_largeDirty = true;  // its place in the sorted list
    // Compared before SetBody and the layer assignment overwrite the old values. A changed layer
    // forces a new insertion even in the same cells, because the cells keep a mask of the layers
    // in them.
    const bool regrid = body != p.Body || layer != p.Layer;
    SetBody(index, body);
    p.Layer = layer;
    if (body) {
        // Colliders with a body are swept each step instead of kept in cells.
        GridRemove(index);
        return;
    }
    const float size = m_gridCellSize;
    const glm::vec3 lo = p.Box.Min(), hi = p.Box.Max();
    const glm::ivec3 cellMin(CellOf(lo.x, size), CellOf(lo.y, size), CellOf(lo.z, size));
    const glm::ivec3 cellMax(CellOf(hi.x, size), CellOf(hi.y, size), CellOf(hi.z, size));
    // A small move inside the same cells ends here: the slot already has the new shape and box,
    // and the cells hold only its index.
    if (p.InGrid && !regrid && cellMin == p.CellMin && cellMax == p.CellMax) return;
    GridRemove(index);
    p.CellMin = cellMin;
    p.CellMax = cellMax;
    GridInsert(index);
}

// ---------------------------------------------------------------- step

void PhysicsWorld::Simulate(float dt) {
    if (m_dispatching) {
        // The step's lists are being read by the handlers: a step from inside one is refused.
        Log::Error("PhysicsWorld: a step was asked for from inside a physics message; skipped");
        return;
    }
    // The floor keeps CellOf from dividing by zero or a negative size.
    const float cellSize = Settings.CellSize > 1e-3f ? Settings.CellSize : 1e-3f;
    if (cellSize != m_gridCellSize) {
        // Cell numbers mean something else under a new size, so all colliders leave the grid and
        // are queued again. Being out of the grid also defeats the same-cells shortcut in
        // RefreshProxy, which could otherwise match old numbers by chance.
        for (size_t i = 0; i < m_proxies.size(); ++i) {
            GridRemove(static_cast<int>(i));
            MarkChanged(static_cast<int>(i));
        }
        m_cells.clear();
        m_gridCellSize = cellSize;
    }

    // Must come before the loop below, which calls each body without a null check.
    m_bodies.erase(std::remove(m_bodies.begin(), m_bodies.end(), nullptr), m_bodies.end());
    for (Rigidbody* body : m_bodies)
        if (!body->IsKinematic()) body->Integrate(dt, Settings.Gravity);

    // Only what changed since the last step; what the step itself moves comes next time.
    m_refreshed = 0;
    // Walked by index with the size read anew, so entries added during a refresh are handled too.
    // Changed is cleared before the refresh, which lets such a change queue the slot again.
    for (size_t k = 0; k < m_changed.size(); ++k) {
        const int index = m_changed[k];
        Proxy& p = m_proxies[static_cast<size_t>(index)];
        if (!p.Owner || !p.Changed) continue;  // gone, or a repeat
        p.Changed = false;
        RefreshProxy(index);
        ++m_refreshed;
    }
    m_changed.clear();

    std::vector<Found>& found = m_found;
    found.clear();
    FindPairs(found);
    // Slots and grid cells yield pairs in an order that depends on reuse and position. Sorting by
    // key fixes the order in which pairs are resolved and reported, and the merge below needs it.
    std::sort(found.begin(), found.end(), [](const Found& x, const Found& y) {
        return x.P.KeyA != y.P.KeyA ? x.P.KeyA < y.P.KeyA : x.P.KeyB < y.P.KeyB;
    });

    std::vector<Event>& events = m_events;
    std::vector<Pair>& current = m_current;
    events.clear();
    current.clear();
    for (const Found& f : found) {
        // Velocities as the bodies met, before the push changes them.
        const glm::vec3 va = f.BodyA ? f.BodyA->Velocity : glm::vec3(0.0f);
        const glm::vec3 vb = f.BodyB ? f.BodyB->Velocity : glm::vec3(0.0f);
        // All contacts were found before the first push, so each keeps its depth from then, while
        // velocities carry over from one resolved pair to the next.
        if (!f.P.Trigger) Resolve(f);
        current.push_back(f.P);
        // Entry j here belongs to current[j]. The kind is provisional: the merge replaces it for
        // new pairs, and a collision that merely continues is not sent at all.
        events.push_back(Event{f.P.Trigger ? EventKind::TriggerStay : EventKind::CollisionEnter, f.P.A, f.P.B, f.C, va, vb});
    }

    // Merge with the last step's pairs: new ones enter, kept ones stay, lost ones exit.
    std::vector<Event>& ordered = m_ordered;
    ordered.clear();
    auto exitOf = [](const Pair& p) {
        return Event{p.Trigger ? EventKind::TriggerExit : EventKind::CollisionExit, p.A, p.B, Contact{}, glm::vec3(0.0f), glm::vec3(0.0f)};
    };
    size_t i = 0, j = 0;
    auto less = [](const Pair& x, const Pair& y) { return x.KeyA != y.KeyA ? x.KeyA < y.KeyA : x.KeyB < y.KeyB; };
    // Walks two lists sorted by key. With (1,2) and (1,4) before and (1,4) and (2,3) now, (1,2)
    // exits, (1,4) is kept and (2,3) enters. A kept trigger pair sends stay, a kept collision pair
    // sends nothing.
    while (i < m_pairs.size() || j < current.size()) {
        if (j == current.size() || (i < m_pairs.size() && less(m_pairs[i], current[j]))) {
            ordered.push_back(exitOf(m_pairs[i++]));
            continue;
        }
        Event e = events[j];
        const bool existed = i < m_pairs.size() && !less(current[j], m_pairs[i]);
        if (existed) {
            // A collider switched to or from trigger while touching ends the old kind of contact
            // and begins the new one in the same step, so each enter has its matching exit.
            if (m_pairs[i].Trigger != current[j].Trigger) {
                ordered.push_back(exitOf(m_pairs[i]));
                e.Kind = current[j].Trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
                ordered.push_back(e);
            } else if (current[j].Trigger) {
                ordered.push_back(e);  // stays
            }
            ++i;
        } else {
            e.Kind = current[j].Trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
            ordered.push_back(e);
        }
        ++j;
    }
    // Swapped before the handlers run, so the next step compares with this one's pairs. The old
    // storage goes to m_current and is reused.
    m_pairs.swap(current);
    m_dispatching = true;
    Dispatch(ordered);
    m_dispatching = false;
}

// Collects candidate pairs in two passes: colliders with bodies against each other, by a sweep
// along z for each pair of layers, then each of them against those without a body. Two colliders
// that both lack a body are never compared, even when one is a trigger.
void PhysicsWorld::FindPairs(std::vector<Found>& found) {
    // The bodies' colliders by layer, sorted by the bottom of their boxes along z.
    uint32_t bodyLayers = 0;
    for (auto& list : m_bodiesByLayer) list.clear();
    m_longestByLayer.fill(0.0f);
    for (int i : m_moving) {
        const Proxy& p = m_proxies[static_cast<size_t>(i)];
        m_bodiesByLayer[static_cast<size_t>(p.Layer)].push_back(i);
        bodyLayers |= 1u << p.Layer;
    }
    auto bottom = [this](int i) {
        // NaN boxes sort last and meet nothing.
        const float z = m_proxies[static_cast<size_t>(i)].Box.Min().z;
        return std::isnan(z) ? kInfinity : z;
    };
    for (int layer = 0; layer < 32; ++layer) {
        if (!(bodyLayers & (1u << layer))) continue;
        auto& list = m_bodiesByLayer[static_cast<size_t>(layer)];
        std::sort(list.begin(), list.end(), [&](int a, int b) {
            const float za = bottom(a), zb = bottom(b);
            // Equal bottoms fall back to the slot index, which gives a strict order.
            return za != zb ? za < zb : a < b;
        });
        float longest = 0.0f;
        for (int i : list) {
            const float extent = 2.0f * m_proxies[static_cast<size_t>(i)].Box.Extents.z;
            // A plain comparison is false for NaN, so one broken box cannot spoil the longest
            // extent for its layer.
            if (extent > longest) longest = extent;
        }
        m_longestByLayer[static_cast<size_t>(layer)] = longest;
    }

    // The large list is sorted again only after an insertion, a removal or a refresh of one of its
    // members; in other steps its order and longest extent still hold.
    if (m_largeDirty) {
        std::sort(m_large.begin(), m_large.end(), [&](int a, int b) {
            const float za = bottom(a), zb = bottom(b);
            return za != zb ? za < zb : a < b;
        });
        m_largeLongest = 0.0f;
        for (int i : m_large) m_largeLongest = std::max(m_largeLongest, 2.0f * m_proxies[static_cast<size_t>(i)].Box.Extents.z);
        m_largeDirty = false;
    }

    // Bodies against bodies, for every pair of layers that collide.
    for (int a = 0; a < 32; ++a) {
        if (!(bodyLayers & (1u << a))) continue;
        // Starting at b = a visits each pair of layers once, including a layer with itself.
        for (int b = a; b < 32; ++b)
            if ((bodyLayers & (1u << b)) && LayersCollide(a, b)) SweepBodies(a, b, found);
    }

    // Bodies against the static colliders around them.
    for (int layer = 0; layer < 32; ++layer) {
        if (!(bodyLayers & (1u << layer))) continue;
        const uint32_t meets = m_layerMasks[static_cast<size_t>(layer)];
        for (int i : m_bodiesByLayer[static_cast<size_t>(layer)]) {
            const Proxy& pi = m_proxies[static_cast<size_t>(i)];
            // A collider that spans several cells comes up once in each. The stamp, new for every
            // moving collider, lets it through the first time only, so a pair is found once.
            const uint32_t stamp = ++m_stamp;
            auto visit = [&](int j) {
                Proxy& pj = m_proxies[static_cast<size_t>(j)];
                if (pj.Stamp == stamp || !((meets >> pj.Layer) & 1u)) return;
                pj.Stamp = stamp;
                if (!BoundsOverlap(pi.Box, pj.Box)) return;
                ConsiderPair(i, j, found);
            };
            if (!m_large.empty()) {
                // The large ones by the bottom of their boxes: only those that can reach.
                const float low = pi.Box.Min().z - m_largeLongest, top = pi.Box.Max().z;
                if (std::isnan(low) || std::isnan(top)) {
                    for (int j : m_large) visit(j);
                } else {
                    // Skips boxes that end below this one. With a longest extent of 10 and a
                    // bottom at 3, the search starts at -7: a box that begins lower than that
                    // cannot reach 3.
                    auto from = std::lower_bound(m_large.begin(), m_large.end(), low,
                                                 [&](int j, float z) { return bottom(j) < z; });
                    for (auto it = from; it != m_large.end() && bottom(*it) <= top; ++it) visit(*it);
                }
            }
            if (m_cells.empty()) continue;
            const float size = m_gridCellSize;
            const glm::vec3 lo = pi.Box.Min(), hi = pi.Box.Max();
            const glm::ivec3 cellMin(CellOf(lo.x, size), CellOf(lo.y, size), CellOf(lo.z, size));
            const glm::ivec3 cellMax(CellOf(hi.x, size), CellOf(hi.y, size), CellOf(hi.z, size));
            const glm::ivec3 span = cellMax - cellMin + glm::ivec3(1);
            // The same limit as for insertion, so one huge moving box never walks millions of
            // mostly empty cells. Large colliders are left out here, as they were visited above.
            if (static_cast<int64_t>(span.x) * span.y * span.z > kMaxCellsPerProxy) {
                // Too large for the cells: every static collider.
                for (size_t j = 0; j < m_proxies.size(); ++j)
                    if (m_proxies[j].InGrid && !m_proxies[j].Large) visit(static_cast<int>(j));
                continue;
            }
            for (int x = cellMin.x; x <= cellMax.x; ++x)
                for (int y = cellMin.y; y <= cellMax.y; ++y)
                    for (int z = cellMin.z; z <= cellMax.z; ++z) {
                        auto it = m_cells.find(CellKey(x, y, z));
                        // The cell's layer mask rejects a whole cell without looking at its
                        // colliders.
                        if (it == m_cells.end() || !(it->second.Layers & meets)) continue;
                        for (int j : it->second.Proxies) visit(j);
                    }
        }
    }
}

// Finds the overlapping pairs between two layers, or within one, from lists that FindPairs has
// just sorted by the bottom of the boxes. The z range only narrows the candidates; the full box
// test decides.
void PhysicsWorld::SweepBodies(int layerA, int layerB, std::vector<Found>& found) {
    const auto& listA = m_bodiesByLayer[static_cast<size_t>(layerA)];
    auto minZ = [this](int i) { return m_proxies[static_cast<size_t>(i)].Box.Min().z; };
    auto maxZ = [this](int i) { return m_proxies[static_cast<size_t>(i)].Box.Max().z; };
    auto meet = [&](int i, int j) {
        if (BoundsOverlap(m_proxies[static_cast<size_t>(i)].Box, m_proxies[static_cast<size_t>(j)].Box)) ConsiderPair(i, j, found);
    };
    if (layerA == layerB) {
        for (size_t k = 0; k < listA.size(); ++k) {
            const int i = listA[k];
            const float top = maxZ(i);
            // Later entries start no lower, so the first one that begins above this box's top ends
            // the search. Starting at k + 1 meets each pair once. A NaN bottom fails the
            // comparison as well, and such boxes are sorted last.
            for (size_t m = k + 1; m < listA.size() && minZ(listA[m]) <= top; ++m) meet(i, listA[m]);
        }
        return;
    }
    // Each collider of the shorter list looks up the stretch of the longer one that can
    // reach it: bottoms from its own bottom less the longest box there, up to its top.
    const bool aShorter = listA.size() <= m_bodiesByLayer[static_cast<size_t>(layerB)].size();
    const auto& few = aShorter ? listA : m_bodiesByLayer[static_cast<size_t>(layerB)];
    const auto& many = aShorter ? m_bodiesByLayer[static_cast<size_t>(layerB)] : listA;
    const float longest = m_longestByLayer[static_cast<size_t>(aShorter ? layerB : layerA)];
    for (int i : few) {
        // Reaching back by the longest box catches those that begin below this one but extend into
        // it: with a bottom of 5 and a longest of 3, a box starting before 2 ends before 5.
        const float low = minZ(i) - longest, top = maxZ(i);
        if (std::isnan(low) || std::isnan(top)) continue;
        auto from = std::lower_bound(many.begin(), many.end(), low, [&](int j, float z) { return minZ(j) < z; });
        for (auto it = from; it != many.end() && minZ(*it) <= top; ++it) meet(i, *it);
    }
}

// Applies the rules cheapest first, before the exact shape test, and records a pair only when the
// shapes really overlap.
void PhysicsWorld::ConsiderPair(int i, int j, std::vector<Found>& found) {
    const Proxy* a = &m_proxies[static_cast<size_t>(i)];
    const Proxy* b = &m_proxies[static_cast<size_t>(j)];
    if (a->Body && a->Body == b->Body) return;  // parts of one body
    if ((a->Body && !a->Body->DetectCollisions) || (b->Body && !b->Body->DetectCollisions)) return;
    if (IsIgnored(a->Key, b->Key)) return;
    const bool trigger = a->Owner->IsTrigger || b->Owner->IsTrigger;
    // Two sides that cannot be pushed, kinematic or without a body, have nothing to resolve. A
    // trigger is still reported for them, as long as one of them has a body.
    if (!trigger && !IsDynamic(a->Body) && !IsDynamic(b->Body)) return;
    // The smaller key becomes side A, whichever way the pair was met. This must precede Collide,
    // since the normal points from the second shape to the first, and it lets the merge recognise
    // the pair next step.
    if (b->Key < a->Key) std::swap(a, b);
    auto contact = Collide(a->WorldShape, b->WorldShape);
    if (!contact) return;
    Found f;
    f.P.KeyA = a->Key;
    f.P.KeyB = b->Key;
    f.P.A = Ref<Collider>(a->Owner);
    f.P.B = Ref<Collider>(b->Owner);
    f.P.Trigger = trigger;
    f.C = *contact;
    f.BodyA = a->Body;
    f.BodyB = b->Body;
    found.push_back(std::move(f));
}

// Separates the two colliders, then removes the speed at which they approach and some of the
// sliding. A side that is kinematic or has no body counts as infinitely heavy, with an inverse
// mass of 0.
void PhysicsWorld::Resolve(const Found& f) {
    Rigidbody* a = IsDynamic(f.BodyA) ? f.BodyA : nullptr;
    Rigidbody* b = IsDynamic(f.BodyB) ? f.BodyB : nullptr;
    const float invA = a ? 1.0f / a->EffectiveMass() : 0.0f;
    const float invB = b ? 1.0f / b->EffectiveMass() : 0.0f;
    const float total = invA + invB;
    if (total <= 0.0f) return;
    const glm::vec3 n = f.C.Normal;
    // A frozen axis drops its part of the push; the other body does not take it over.
    auto move = [](Rigidbody& body, glm::vec3 delta) {
        if (body.Constraints & RigidbodyConstraints::FreezePositionX) delta.x = 0.0f;
        if (body.Constraints & RigidbodyConstraints::FreezePositionY) delta.y = 0.0f;
        if (body.Constraints & RigidbodyConstraints::FreezePositionZ) delta.z = 0.0f;
        Transform& t = body.GetTransform();
        t.SetPosition(t.Position() + delta);
    };
    // The lighter body moves further. With masses 1 and 3 and a depth of 0.4, the inverse masses
    // are 1 and 1/3, so a moves 0.3 and b moves 0.1 the other way.
    if (a) move(*a, n * (f.C.Depth * invA / total));
    if (b) move(*b, -n * (f.C.Depth * invB / total));

    // A kinematic body's velocity counts towards the approach speed although the impulse never
    // changes it, so a moving platform can push or drag what it touches.
    const glm::vec3 va = a ? a->Velocity : (f.BodyA ? f.BodyA->Velocity : glm::vec3(0.0f));
    const glm::vec3 vb = b ? b->Velocity : (f.BodyB ? f.BodyB->Velocity : glm::vec3(0.0f));
    const glm::vec3 relative = va - vb;
    const float approach = glm::dot(relative, n);
    if (approach >= 0.0f) return;  // already separating
    // Cancels the approach exactly, without bounce. With masses 1 and 3 approaching at 4, the
    // impulse is 4 / (4/3) = 3: a gains 3 along the normal, b loses 1, and the difference of 4 is
    // gone.
    const float normalImpulse = -approach / total;
    glm::vec3 impulse = n * normalImpulse;
    const glm::vec3 tangent = relative - n * approach;
    const float slide = glm::length(tangent);
    if (slide > 1e-6f) {
        // The first value would stop the sliding altogether, the second is the most that friction
        // allows for this normal impulse. Taking the smaller slows the slide without ever
        // reversing it.
        const float friction = std::min(slide / total, std::clamp(Settings.Friction, 0.0f, 1.0f) * normalImpulse);
        impulse -= tangent / slide * friction;
    }
    if (a) a->Velocity += impulse * invA;
    if (b) b->Velocity -= impulse * invB;
}

// Tells both sides of each event. A side is the collider's own object and, when it sits elsewhere,
// the object of its body, so a body hears about colliders on its children.
void PhysicsWorld::Dispatch(const std::vector<Event>& events) {
    auto deliver = [&](Collider& self, Collider& other, const Event& e, bool sideA) {
        GameObject* receivers[2] = {&self.GetGameObject(), nullptr};
        if (Rigidbody* body = self.AttachedRigidbody(); body && &body->GetGameObject() != receivers[0]) receivers[1] = &body->GetGameObject();
        Collision collision;
        const bool isCollision = e.Kind == EventKind::CollisionEnter || e.Kind == EventKind::CollisionExit;
        if (isCollision) {
            collision.Collider = &other;
            collision.Rigidbody = other.AttachedRigidbody();
            collision.GameObject = &other.GetGameObject();
            // Velocity of the other side as seen from the receiver. The velocities were stored
            // before the push, so handlers see the speed of the impact.
            collision.RelativeVelocity = sideA ? e.VelocityB - e.VelocityA : e.VelocityA - e.VelocityB;
            if (e.Kind == EventKind::CollisionEnter)
                collision.Contacts.push_back(ContactPoint{e.C.Point, sideA ? e.C.Normal : -e.C.Normal, -e.C.Depth});
        }
        for (GameObject* go : receivers) {
            if (!go) continue;
            Handle<GameObject> alive(go);
            Ref<Collider> otherAlive(other);
            // Checked before every component, because the handler just called may have destroyed
            // either object, switched this one off or removed components.
            for (size_t k = 0; alive && otherAlive && go->ActiveInHierarchy() && k < go->ComponentCount(); ++k) {
                Component* c = go->GetComponentAt(k);
                if (!c || !c->m_awoken) continue;
                switch (e.Kind) {
                    case EventKind::TriggerEnter: c->OnTriggerEnter(other); break;
                    case EventKind::TriggerStay: c->OnTriggerStay(other); break;
                    case EventKind::TriggerExit: c->OnTriggerExit(other); break;
                    case EventKind::CollisionEnter: c->OnCollisionEnter(collision); break;
                    case EventKind::CollisionExit: c->OnCollisionExit(collision); break;
                }
            }
        }
    };
    for (const Event& e : events) {
        Collider* a = e.A.Get();
        Collider* b = e.B.Get();
        if (!a || !b) continue;  // a destroyed side: nothing left to name
        deliver(*a, *b, e, true);
        // Looked up again, since the first side's handlers may have destroyed either collider.
        a = e.A.Get();
        b = e.B.Get();
        if (a && b) deliver(*b, *a, e, false);
    }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::PassesQuery(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const {
    const int layer = c.GetGameObject().Layer();
    // A layer outside 0 to 31 fails every query, unlike in the step, where such a collider is
    // treated as layer 0.
    if (layer < 0 || layer > 31 || !(layerMask & (1u << layer))) return false;
    if (c.IsTrigger) {
        const bool hit = triggers == QueryTriggers::Collide || (triggers == QueryTriggers::UseGlobal && Settings.QueriesHitTriggers);
        if (!hit) return false;
    }
    return true;
}

template <class Fn>
void PhysicsWorld::ForEachCollider(Fn&& fn) const {
    // By slot, which is stable for a given order of enabling.
    for (const Proxy& p : m_proxies)
        if (p.Owner) fn(*p.Owner);
}

// The nearest of all hits; hit is left untouched when there is none.
bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, QueryTriggers triggers) const {
    auto all = RaycastAll(ray, maxDistance, layerMask, triggers);
    if (all.empty()) return false;
    hit = all.front();
    return true;
}

// Gives at most one hit for each collider, nearest first. Shapes are asked from the colliders at
// call time, so moves made since the last step are already seen.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& rayIn, float maxDistance, uint32_t layerMask, QueryTriggers triggers) const {
    std::vector<RaycastHit> hits;
    const float len = glm::length(rayIn.Direction);
    if (len < 1e-6f || std::isnan(maxDistance) || maxDistance < 0.0f) return hits;
    // With a unit direction, distances and maxDistance are in world units whatever length the
    // caller's direction had. A direction close to zero has been turned away above, which avoids
    // the division.
    const Ray ray{rayIn.Origin, rayIn.Direction / len};
    ForEachCollider([&](Collider& c) {
        if (!PassesQuery(c, layerMask, triggers)) return;
        const Shape shape = c.GetWorldShape();
        // The cheap box test comes first, which matters most for meshes with many triangles.
        if (!RayBounds(ShapeBounds(shape), ray, maxDistance)) return;
        auto shapeHit = physics::Raycast(shape, ray, maxDistance);
        if (shapeHit) hits.push_back(MakeHit(c, *shapeHit));
    });
    // Stable, so hits at equal distance keep the order of their slots.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.Distance < y.Distance; });
    return hits;
}

// Uses the same Collide test as the step but only asks whether there is a contact. The result
// follows slot order, not distance.
std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask, QueryTriggers triggers) const {
    std::vector<Collider*> out;
    const Shape probe = SphereShape{center, radius};
    const Bounds probeBox = ShapeBounds(probe);
    ForEachCollider([&](Collider& c) {
        if (!PassesQuery(c, layerMask, triggers)) return;
        const Shape shape = c.GetWorldShape();
        if (BoundsOverlap(probeBox, ShapeBounds(shape)) && Collide(probe, shape)) out.push_back(&c);
    });
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, uint32_t layerMask,
                                                QueryTriggers triggers) const {
    std::vector<Collider*> out;
    // Half extents are made positive, so a size taken from a mirrored scale still gives a proper
    // box.
    const Shape probe = BoxShape{center, glm::mat3_cast(rotation), glm::abs(halfExtents)};
    const Bounds probeBox = ShapeBounds(probe);
    ForEachCollider([&](Collider& c) {
        if (!PassesQuery(c, layerMask, triggers)) return;
        const Shape shape = c.GetWorldShape();
        if (BoundsOverlap(probeBox, ShapeBounds(shape)) && Collide(probe, shape)) out.push_back(&c);
    });
    return out;
}

// ---------------------------------------------------------------- hits and the facade

RaycastHit MakeHit(Collider& collider, const ShapeRayHit& shapeHit) {
    RaycastHit hit;
    hit.Point = shapeHit.Point;
    hit.Normal = shapeHit.Normal;
    hit.Distance = shapeHit.Distance;
    hit.Collider = &collider;
    hit.Rigidbody = collider.AttachedRigidbody();
    hit.TriangleIndex = shapeHit.TriangleIndex;
    hit.Barycentric = shapeHit.Barycentric;
    // Needs the triangle index and weights of the shape's hit; a MeshCollider answers zero when
    // the index is -1.
    hit.TextureCoord = collider.TextureCoordAt(shapeHit);
    return hit;
}

namespace Physics {

// Null, with an error logged, when no engine is current. The ray casts below then report no hit.
PhysicsWorld* World() {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Physics: no current engine");
        return nullptr;
    }
    return &PhysicsWorld::Of(*engine);
}

bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = World();
    return world && world->Raycast(ray, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    PhysicsWorld* world = World();
    return world ? world->RaycastAll(ray, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

// Takes the world from the first collider's engine, not the current one, so it works without a
// current engine.
void IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    PhysicsWorld::Of(a.GetEngine()).IgnoreCollision(a, b, ignore);
}

bool GetIgnoreCollision(const Collider& a, const Collider& b) { return PhysicsWorld::Of(a.GetEngine()).GetIgnoreCollision(a, b); }

}  // namespace Physics

}  // namespace platform::physics
