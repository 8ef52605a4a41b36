#pragma once
// Flights of rented icons from where something was earned to a counter. A settings asset
// (content JSON "$type" "FlyMultipleItemLogic", registered with core's types and bound as
// FlyItemLogic too). Positions are UI positions: the centre of an element's rectangle in
// its canvas's units (UiPosition).

#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "core/ui/pool/component_pool.h"
#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"

namespace platform {
class GameObject;
}

namespace core {

// The centre of the object's rectangle in its canvas's units; its transform position
// when it has no rectangle.
glm::vec3 UiPosition(const platform::GameObject& object);
// Moves the object's rectangle so that its centre lands on `position` (x, y).
void SetUiPosition(platform::GameObject& object, glm::vec3 position);

struct FlyItemData {
    FlyItemData() = default;
    FlyItemData(double itemsCount, glm::vec3 targetPosition, glm::vec3 startPosition, pool::TransformPool* pool)
        : ItemsCount(itemsCount), TargetPosition(targetPosition), StartPosition(startPosition), Pool(pool) {}

    double ItemsCount = 0.0;
    glm::vec3 TargetPosition{0.0f};
    glm::vec3 StartPosition{0.0f};
    pool::TransformPool* Pool = nullptr;
};

class FlyItemLogic {
public:
    using StepCallback = std::function<void(double)>;
    using DoneCallback = std::function<void()>;

    virtual ~FlyItemLogic() = default;

    // onStepCompleted gets each landed icon's share (the shares add up to ItemsCount);
    // onCompleted runs once, after the last share.
    virtual void StartFlyItem(const FlyItemData& flyItemData, StepCallback onStepCompleted,
                              DoneCallback onCompleted) = 0;
    // Ends every flight of this asset at once: the icons go back to their pool, the shares
    // not yet landed are handed over in one step and each flight's completion runs, so a
    // caller waiting on a flight is never left waiting.
    virtual void Stop() {}

    float m_flyTime = 1.1f;
    platform::tween::Ease m_animType = platform::tween::Ease::OutSine;
};

class FlyMultipleItemLogic : public FlyItemLogic {
public:
    static constexpr const char* TypeName = "FlyMultipleItemLogic";
    // Pause before each icon's burst.
    static constexpr float BurstStartDelay = 0.03f;
    // Amounts beyond this (and non-finite ones) are handed over at once, without icons:
    // the per-icon shares would lose the amount's precision.
    static constexpr double MaxFlownAmount = 1e9;

    struct Vector2 {
        float x = 200.0f;
        float y = 200.0f;
        template <class V>
        void Visit(V& v) {
            v("x", x);
            v("y", y);
        }
    };

    // The icon count and the share of each: `count` icons, all but the last carrying
    // `share`, the last `lastShare`, so that they add up to the amount.
    struct Split {
        int Count = 1;
        double Share = 0.0;
        double LastShare = 0.0;
    };
    Split SplitAmount(double amount) const;

    void StartFlyItem(const FlyItemData& flyItemData, StepCallback onStepCompleted, DoneCallback onCompleted) override;
    void Stop() override;

    // Flights still running.
    size_t RunningCount() const;

    int m_maxItemsCount = 10;
    Vector2 m_explosionRadius;
    float m_minFlyInterval = 0.05f;
    float m_maxFlyInterval = 0.08f;
    float m_waitTime = 0.4f;

    template <class V>
    void Visit(V& v) {
        v("m_maxItemsCount", m_maxItemsCount);
        v("m_explosionRadius", m_explosionRadius);
        v("m_minFlyInterval", m_minFlyInterval);
        v("m_maxFlyInterval", m_maxFlyInterval);
        v("m_waitTime", m_waitTime);
        v("m_flyTime", m_flyTime);
        v("m_animType", m_animType);
    }

private:
    struct Flight;
    static void Finish(const std::shared_ptr<Flight>& flight);
    std::vector<std::shared_ptr<Flight>> m_flights;
};

}  // namespace core
