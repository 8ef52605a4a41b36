#pragma once
// The physics of one Engine: made on first use (PhysicsWorld::Of(engine)), stepped on
// every fixed step through Engine::OnPhysicsStep, destroyed with the engine. Several
// engines never share physics state.
//
// One fixed step: dynamic bodies integrate; colliders whose transform, shape settings,
// layer or body changed have their world shape and box refreshed, from the list their
// changes put them on (the others keep theirs and cost nothing); colliders with a body meet each other by a sweep along z, layer by layer, and
// meet static colliders through a uniform grid of the static ones (colliders too large
// for a few cells are checked against everyone); a pair whose layers do not collide is
// never looked at; overlapping pairs are pushed apart where a dynamic body takes part;
// then the step's messages go out in a fixed order (pairs sorted by their colliders),
// after the world's own state is settled, so handlers may add, disable or destroy
// colliders freely. The step's lists are kept between steps, so a steady step does not
// allocate.
//
// Layers: the objects' (0..31; another number counts as 0). Every pair of layers
// collides until IgnoreLayerCollision says otherwise.
//
// Queries (ray casts, overlaps) read the colliders' transforms as they are at the call.

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/common/subscription.h"
#include "platform/engine/ray.h"
#include "platform/engine/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/geometry.h"
#include "platform/physics/raycast_hit.h"
#include "platform/signal/signal.h"

namespace platform {
class Engine;
}

namespace platform::physics {

class Rigidbody;

constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
// Every layer but "Ignore Raycast" (2).
constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Whether a query sees trigger colliders; UseGlobal follows PhysicsSettings.
enum class QueryTriggers { UseGlobal, Ignore, Collide };

struct PhysicsSettings {
    glm::vec3 Gravity{0.0f, -9.81f, 0.0f};
    float CellSize = 2.0f;  // edge of a broad-phase grid cell, world units
    float Friction = 0.6f;  // of solid contacts, 0..1
    bool QueriesHitTriggers = true;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Of(Engine& engine);

    PhysicsSettings Settings;

    // What a fixed step does; the engine calls it.
    void Simulate(float dt);

    // Nearest hit of an enabled collider on a layer of the mask.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                 QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    // Every hit, nearest first (one per collider).
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::UseGlobal) const;
    std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation = glm::quat(1, 0, 0, 0),
                                      uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal) const;

    // Ignored pairs neither touch nor send messages; a touching pair that becomes ignored
    // ends with an exit on the next step. Forgotten when either collider is destroyed.
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    // Colliders on these two layers (the same one twice: on that layer) neither touch nor
    // send messages; touching pairs end with an exit on the next step. Out-of-range
    // layers are refused (logged).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    size_t ColliderCount() const { return m_proxies.size() - m_free.size(); }
    size_t BodyCount() const;
    // Pairs found overlapping by the last step.
    size_t PairCount() const { return m_pairs.size(); }
    // Colliders whose world shape the last step refreshed (the others had not changed).
    size_t RefreshedCount() const { return m_refreshed; }

    // Called by the components.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Forget(const Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    // The collider in this slot is refreshed on the next step.
    void MarkChanged(int proxy);

private:
    struct Proxy {
        Collider* Owner = nullptr;  // null: a free slot
        uint64_t Key = 0;
        Rigidbody* Body = nullptr;
        Shape WorldShape;
        Bounds Box;
        glm::ivec3 CellMin{0}, CellMax{-1};
        bool InGrid = false;  // static colliders only
        bool Large = false;
        bool Changed = false;  // on the list of those to refresh
        bool Moving = false;   // on the list of those with a body
        int Layer = 0;
        uint32_t Stamp = 0;
    };
    struct Cell {
        std::vector<int> Proxies;
        uint32_t Layers = 0;  // a bit per layer found in it
    };
    struct Pair {
        uint64_t KeyA = 0, KeyB = 0;  // KeyA < KeyB
        Ref<Collider> A, B;
        bool Trigger = false;
    };
    struct Found {
        Pair P;
        Contact C;  // normal from B towards A
        Rigidbody* BodyA = nullptr;
        Rigidbody* BodyB = nullptr;
    };
    enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        EventKind Kind;
        Ref<Collider> A, B;
        Contact C;
        glm::vec3 VelocityA{0.0f}, VelocityB{0.0f};
    };

    void RefreshProxy(int index);
    void SetBody(int index, Rigidbody* body);
    void SweepBodies(int layerA, int layerB, std::vector<Found>& found);
    bool LayersCollide(int a, int b) const { return (m_layerMasks[static_cast<size_t>(a)] >> b) & 1u; }
    void GridRemove(int index);
    void GridInsert(int index);
    void FindPairs(std::vector<Found>& found);
    void ConsiderPair(int i, int j, std::vector<Found>& found);
    void Resolve(const Found& f);
    void Dispatch(const std::vector<Event>& events);
    Rigidbody* BodyOf(const Collider& c) const;
    bool IsIgnored(uint64_t a, uint64_t b) const;
    bool PassesQuery(const Collider& c, uint32_t layerMask, QueryTriggers triggers) const;
    template <class Fn>
    void ForEachCollider(Fn&& fn) const;

    Engine& m_engine;
    Subscription m_step;
    std::vector<Proxy> m_proxies;
    std::vector<int> m_free;
    std::vector<Rigidbody*> m_bodies;
    std::vector<int> m_changed;  // slots to refresh on the next step (a slot may repeat)
    std::vector<int> m_moving;   // slots of the colliders with a body
    // Static colliders by cell; emptied cells are kept with their room for the next comer.
    std::unordered_map<uint64_t, Cell> m_cells;
    std::vector<int> m_large;  // static ones, sorted by the bottom of their boxes along z
    bool m_largeDirty = false;
    float m_largeLongest = 0.0f;
    std::array<uint32_t, 32> m_layerMasks;  // bit b of [a]: layers a and b collide
    // Colliders with a body, by layer, sorted by the bottom of their box along z each step.
    std::array<std::vector<int>, 32> m_bodiesByLayer;
    std::array<float, 32> m_longestByLayer{};  // the longest box along z of each list
    // The step's lists, kept for their room.
    std::vector<Found> m_found;
    std::vector<Event> m_events;
    std::vector<Event> m_ordered;
    std::vector<Pair> m_current;
    bool m_dispatching = false;
    size_t m_refreshed = 0;
    float m_gridCellSize = 0.0f;
    uint32_t m_stamp = 0;
    std::vector<Pair> m_pairs;  // touching after the last step, sorted by keys
    std::set<std::pair<uint64_t, uint64_t>> m_ignored;
};

// The physics of Engine::Current(), for call sites without an engine at hand.
namespace Physics {
// Null (and an error logged) without a current engine.
PhysicsWorld* World();
bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
             QueryTriggers triggers = QueryTriggers::UseGlobal);
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::UseGlobal);
// On the world of the colliders' engine.
void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
bool GetIgnoreCollision(const Collider& a, const Collider& b);
}  // namespace Physics

}  // namespace platform::physics
