/*
 * Spreads an amount over several rented icons, bursts each one out from a start point, flies it to
 * a target and reports its share as it lands. StartFlyItem builds one Flight whose parent sequence
 * joins one child sequence per rented icon; the children land their icons, and the parent's
 * completion runs Finish, which hands over whatever is left. m_flights owns the flights while the
 * tween callbacks hold weak pointers, so a flight that has been let go gets no more calls. The
 * Landed, Returned and Finished flags make each of those steps happen at most once, whichever path
 * reaches it first.
 */
#include "core/ui/fly/fly_item_logic.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/tweens.h"
#include "platform/ui/rect_transform.h"

namespace core {

glm::vec3 UiPosition(const platform::GameObject& object) {
    if (const auto* rect = object.GetComponent<platform::ui::RectTransform>()) {
        const glm::vec2 centre = rect->GetWorldRect().Center();
        // Only x and y come from the rectangle; z is the transform's local one. SetUiPosition
        // ignores position.z for such objects.
        return {centre.x, centre.y, object.GetTransform().LocalPosition().z};
    }
    return object.GetTransform().Position();
}

void SetUiPosition(platform::GameObject& object, glm::vec3 position) {
    if (auto* rect = object.GetComponent<platform::ui::RectTransform>()) {
        // The anchored position need not equal the centre, so only the difference is applied: with
        // the centre at (100, 50), the anchored position (10, 0) and the target (130, 50), the new
        // anchored position is (40, 0).
        const glm::vec2 centre = rect->GetWorldRect().Center();
        // The rectangle moves with its anchored position one to one (an unscaled parent).
        rect->SetAnchoredPosition(rect->AnchoredPosition() + (glm::vec2(position) - centre));
        return;
    }
    object.GetTransform().SetPosition(position);
}

// State of one StartFlyItem call, reached by the callbacks of its tweens through weak pointers.
struct FlyMultipleItemLogic::Flight {
    struct Icon {
        platform::Handle<platform::GameObject> Object;
        double Share = 0.0;
        bool Landed = false;
        bool Returned = false;
    };

    pool::TransformPool* Pool = nullptr;
    // The pool lives with its prototype's owner; a gone prototype means a gone pool.
    platform::Handle<platform::GameObject> PoolOwner;
    // Sized once, before the first callback is made, and not resized after that: the callbacks
    // address their icon by index.
    std::vector<Icon> Icons;
    StepCallback OnStep;
    DoneCallback OnDone;
    platform::tween::SequencePtr Parent;
    bool Finished = false;

    // Gives the icon back at most once. The flag is set before the pool is called, so a repeated
    // call finds nothing to do.
    void ReturnIcon(Icon& icon) {
        if (icon.Returned) return;
        icon.Returned = true;
        platform::GameObject* object = icon.Object.Get();
        if (!object || !Pool || !PoolOwner.Get()) return;
        Pool->Return(object->GetTransform());
    }
    // The icon goes back before its share is reported, so the listener runs with this icon already
    // returned.
    void Land(Icon& icon) {
        if (icon.Landed || Finished) return;
        icon.Landed = true;
        ReturnIcon(icon);
        if (OnStep) OnStep(icon.Share);
    }
};

// For 10 with at most 3 icons: 10 / 3 rounds to a share of 3.33, and the last icon takes 3.33 +
// (10 - 9.99) = 3.34. An amount below 1, zero and negative ones included, travels on a single
// icon, whose LastShare is the whole amount.
FlyMultipleItemLogic::Split FlyMultipleItemLogic::SplitAmount(double amount) const {
    Split split;
    const double whole = std::trunc(amount);
    const int most = std::max(1, m_maxItemsCount);
    // The cap is applied in double, before the cast, so a large amount cannot overflow the int.
    split.Count = whole < 1.0 ? 1 : static_cast<int>(std::min(whole, static_cast<double>(most)));
    // Two decimals, halves away from zero; the last icon takes what the rounding left.
    split.Share = std::round(amount / split.Count * 100.0) / 100.0;
    split.LastShare = split.Share + (amount - split.Share * split.Count);
    return split;
}

void FlyMultipleItemLogic::StartFlyItem(const FlyItemData& data, StepCallback onStep, DoneCallback onDone) {
    // Finish cannot reach this list, so finished flights stay in it until the next start or Stop.
    m_flights.erase(std::remove_if(m_flights.begin(), m_flights.end(), [](const auto& f) { return f->Finished; }),
                    m_flights.end());

    const double amount = data.ItemsCount;
    platform::GameObject* proto = data.Pool ? data.Pool->m_proto.Get() : nullptr;
    // In these cases both callbacks run before this function returns, and no flight is recorded.
    if (!std::isfinite(amount) || std::abs(amount) > MaxFlownAmount || !proto) {
        if (!proto) platform::Log::Warning("FlyMultipleItemLogic: no icon to fly; the amount is handed over at once");
        if (onStep) onStep(amount);
        if (onDone) onDone();
        return;
    }

    auto flight = std::make_shared<Flight>();
    flight->Pool = data.Pool;
    flight->PoolOwner = proto->GetHandle();
    flight->OnStep = std::move(onStep);
    flight->OnDone = std::move(onDone);

    platform::Engine& engine = proto->GetEngine();
    auto& tweens = platform::tween::TweenManager::For(engine.GetScheduler());
    platform::Random& random = engine.GetRandom();
    const Split split = SplitAmount(amount);
    flight->Icons.resize(static_cast<size_t>(split.Count));
    flight->Parent = tweens.CreateSequence();
    // Tied to the pool's owner: once it is gone the flight dies without calling back.
    flight->Parent->SetLink(proto);

    // Grows from icon to icon, so that they leave one after another: with the default 0.05 to 0.08
    // the third icon waits 0.15 to 0.24 seconds after its burst.
    float interval = 0.0f;
    // The flight owns its parent sequence; callbacks owning the flight in turn would form a cycle
    // and keep both alive.
    const std::weak_ptr<Flight> weak = flight;
    for (int i = 0; i < split.Count; ++i) {
        Flight::Icon& icon = flight->Icons[static_cast<size_t>(i)];
        icon.Share = i + 1 == split.Count ? split.LastShare : split.Share;
        platform::Transform* rented = data.Pool->Rent();
        if (!rented) {
            // Nothing to give back, but Landed stays false, so Finish counts this share in its
            // rest.
            icon.Returned = true;
            continue;  // landed with the others' (see the callback below)
        }
        platform::GameObject& object = rented->GetGameObject();
        icon.Object = object.GetHandle();
        SetUiPosition(object, data.StartPosition);
        // Read after the icon is placed, and used as the target's z below, so the flight to the
        // counter does not change depth.
        const float startZ = UiPosition(object).z;

        // A random direction on the unit sphere, flattened to x and y and stretched by the radii.
        // At z = 0.6 planar is 0.8, so with both radii at 200 the icon bursts 160 units out. The
        // max keeps rounding from passing a negative number to sqrt.
        const float z = random.Range(-1.0f, 1.0f);
        const float angle = random.Range(0.0f, glm::two_pi<float>());
        const float planar = std::sqrt(std::max(0.0f, 1.0f - z * z));
        const glm::vec2 burst{planar * std::cos(angle) * m_explosionRadius.x,
                              planar * std::sin(angle) * m_explosionRadius.y};
        interval += random.Range(m_minFlyInterval, m_maxFlyInterval);

        auto sequence = tweens.CreateSequence();
        sequence->AppendInterval(BurstStartDelay);
        if (auto* rect = object.GetComponent<platform::ui::RectTransform>()) {
            auto move = platform::tween::AnchorMove(*rect, burst, m_waitTime);
            move->SetRelative();
            move->SetEase(platform::tween::Ease::OutCirc);
            sequence->Append(move);
        } else {
            // Without a rectangle there is no burst, but the same time passes, so such an icon
            // keeps step with the others.
            sequence->AppendInterval(m_waitTime);
        }
        sequence->AppendInterval(interval);
        // The tween outlives this loop and the icon may be destroyed meanwhile, so getter and
        // setter look it up through a handle each time.
        const platform::Handle<platform::GameObject> handle = object.GetHandle();
        auto fly = tweens.To<glm::vec3>(
            [handle] {
                platform::GameObject* o = handle.Get();
                return o ? UiPosition(*o) : glm::vec3(0.0f);
            },
            [handle](glm::vec3 p) {
                if (platform::GameObject* o = handle.Get()) SetUiPosition(*o, p);
            },
            glm::vec3(data.TargetPosition.x, data.TargetPosition.y, startZ), m_flyTime);
        fly->SetEase(m_animType);
        sequence->Append(fly);
        const size_t index = static_cast<size_t>(i);
        sequence->AppendCallback([weak, index] {
            if (auto f = weak.lock()) f->Land(f->Icons[index]);
        });
        // A cut-short icon goes back without landing, which leaves its share to Finish. After a
        // normal landing Returned is already set and this does nothing.
        sequence->OnKill([weak, index] {
            if (auto f = weak.lock()) f->ReturnIcon(f->Icons[index]);
        });
        flight->Parent->Join(sequence);
    }

    flight->Parent->OnComplete([weak] {
        if (auto f = weak.lock()) Finish(f);
    });
    m_flights.push_back(flight);
    // No icon could be rented at all: nothing will ever play, so hand the amount over now.
    if (std::all_of(flight->Icons.begin(), flight->Icons.end(), [](const auto& icon) { return !icon.Object.Get(); })) {
        flight->Parent->Kill();
        Finish(flight);
    }
}

void FlyMultipleItemLogic::Finish(const std::shared_ptr<Flight>& flight) {
    if (flight->Finished) return;
    // Shares of icons that never flew (or were cut short) land together.
    double rest = 0.0;
    bool any = false;
    // If only the first of the shares 3.33, 3.33 and 3.34 has landed, rest becomes 6.67 and goes
    // out in one step.
    for (auto& icon : flight->Icons) {
        flight->ReturnIcon(icon);
        if (icon.Landed) continue;
        icon.Landed = true;
        rest += icon.Share;
        any = true;
    }
    // Set before the callbacks run, so nothing they call can finish this flight a second time.
    flight->Finished = true;
    // Tested through any and not through rest, since an outstanding share may be zero and is still
    // reported.
    if (any && flight->OnStep) flight->OnStep(rest);
    if (flight->OnDone) flight->OnDone();
}

void FlyMultipleItemLogic::Stop() {
    // Taken first: a completion may start a new flight.
    auto flights = std::move(m_flights);
    m_flights.clear();
    for (auto& flight : flights) {
        if (flight->Finished) continue;
        // Killed before Finish, so that no tween goes on moving icons that are back in the pool.
        if (flight->Parent) flight->Parent->Kill();
        // A flight whose pool owner is gone died with it and calls nobody back.
        if (!flight->PoolOwner.Get()) {
            flight->Finished = true;
            continue;
        }
        Finish(flight);
    }
}

// The list may still hold finished flights and ones whose pool owner is gone; neither kind counts
// as running.
size_t FlyMultipleItemLogic::RunningCount() const {
    return static_cast<size_t>(std::count_if(m_flights.begin(), m_flights.end(), [](const auto& f) {
        return !f->Finished && f->PoolOwner.Get() != nullptr;
    }));
}

}  // namespace core
