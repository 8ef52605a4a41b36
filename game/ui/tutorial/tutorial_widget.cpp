/*
 * Turns each request to enable, update or disable the hint into a tween sequence, which
 * TutorialCommandsQueue plays in order. The state changes sit in callbacks inside the sequences,
 * so they happen when a request is played, not when it is made. Between requests, Update counts
 * time with and without touch and starts its own slides, but only while the queue is empty. Slides
 * blend the root panel's anchors and pivot towards the stored shown or hidden pose.
 */
#include "game/ui/tutorial/tutorial_widget.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ui/utils/template_builder.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/template_registry.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace game {

// --- TutorialDisplayData -------------------------------------------------------------

TutorialDisplayData::TutorialDisplayData(glm::vec2 shownAnchor, glm::vec2 shownPivot, glm::vec2 hiddenAnchor,
                                         glm::vec2 hiddenPivot, float left, float right, float top, float bottom)
    : ShownStateAnchorPosition(shownAnchor),
      ShownStatePivot(shownPivot),
      HiddenStateAnchorPosition(hiddenAnchor),
      HiddenStatePivot(hiddenPivot),
      LeftOffset(left),
      RightOffset(right),
      TopOffset(top),
      BottomOffset(bottom) {}

TutorialDisplayData::TutorialDisplayData(glm::vec2 anchor, glm::vec2 shownPivot, glm::vec2 hiddenPivot, float left,
                                         float right, float top, float bottom)
    : TutorialDisplayData(anchor, shownPivot, anchor, hiddenPivot, left, right, top, bottom) {}

// Shown, the panel's centre lies at half the parent's width and 35% of its height. Hidden, anchor
// x 0 with pivot x 1 puts the panel's right edge on the parent's left edge, so it rests just
// outside.
TutorialDisplayData TutorialDisplayData::Default() { return {{0.5f, 0.35f}, {0.5f, 0.5f}, {0.0f, 0.35f}, {1.0f, 0.5f}}; }

TutorialDisplayData TutorialDisplayData::FromLeftToCenter(float leftAnchorPos) {
    return {{0.5f, leftAnchorPos}, {0.5f, 0.5f}, {0.0f, leftAnchorPos}, {1.0f, 0.5f}};
}

// The position runs along the bottom edge. Pivot y 0 stands the panel on that edge and pivot y 1
// hangs it below. An offset of 20 makes the root 120 high, with the inner panel 20 above the edge.
TutorialDisplayData TutorialDisplayData::FromBottomToTop(float bottomAnchorPos, float verticalOffset) {
    return {{bottomAnchorPos, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, 0.0f, 0.0f, 0.0f, verticalOffset};
}

TutorialDisplayData TutorialDisplayData::FromTopToBottom(float topAnchorPos, float verticalOffset) {
    return {{topAnchorPos, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.0f}, 0.0f, 0.0f, verticalOffset, 0.0f};
}

TutorialDisplayData TutorialDisplayData::FromLeftToRight(float leftAnchorPos, float horizontalOffset) {
    return {{0.0f, leftAnchorPos}, {0.0f, 0.5f}, {1.0f, 0.5f}, horizontalOffset, 0.0f, 0.0f, 0.0f};
}

TutorialDisplayData TutorialDisplayData::FromRightToLeft(float rightAnchorPos, float horizontalOffset) {
    return {{1.0f, rightAnchorPos}, {1.0f, 0.5f}, {0.0f, 0.5f}, 0.0f, horizontalOffset, 0.0f, 0.0f};
}

// --- TutorialHandsContainer ------------------------------------------------------------

void TutorialHandsContainer::OnBeforeSerialize() {
    keyData.clear();
    valueData.clear();
    for (const auto& [type, hand] : Hands) {  // the map walks in type order
        keyData.push_back(type);
        valueData.push_back(hand);
    }
}

void TutorialHandsContainer::OnAfterDeserialize() {
    Hands.clear();
    const size_t pairs = std::min(keyData.size(), valueData.size());
    for (size_t i = 0; i < pairs; ++i) Hands[keyData[i]] = valueData[i];
}

// --- TutorialCommandsQueue -------------------------------------------------------------

void TutorialCommandsQueue::Append(std::shared_ptr<platform::tween::Sequence> sequence) {
    if (!sequence) return;
    sequence->Pause();
    m_tweensQueue.push_back(std::move(sequence));
    if (m_tweensQueue.size() == 1) StartFront();
}

void TutorialCommandsQueue::StartFront() {
    if (m_tweensQueue.empty()) return;
    const std::shared_ptr<platform::tween::Sequence>& front = m_tweensQueue.front();
    const std::weak_ptr<bool> alive = m_alive;
    // Serves only as an identity to compare. Capturing the shared pointer instead would make the
    // sequence own a callback that owns the sequence.
    const platform::tween::Tween* key = front.get();
    // Completed or killed (a killed sequence never completes), the queue goes on.
    auto done = [this, alive, key] {
        if (alive.lock()) Finished(key);
    };
    front->OnComplete(done);
    front->OnKill(done);
    front->Play();
}

void TutorialCommandsQueue::Finished(const platform::tween::Tween* sequence) {
    // One sequence may report twice, on completion and again on a kill. With A and B queued, A's
    // completion removes A and starts B; a later report from A no longer matches the front, so B
    // is not dropped.
    if (m_tweensQueue.empty() || m_tweensQueue.front().get() != sequence) return;
    m_tweensQueue.pop_front();
    StartFront();
}

// --- TutorialWidget ------------------------------------------------------------------------

void TutorialWidget::SetParts(platform::Ref<platform::ui::RectTransform> rootPanel,
                              platform::Ref<platform::ui::RectTransform> childPanel, TutorialHandsContainer hands) {
    m_rootPanel = std::move(rootPanel);
    m_childPanel = std::move(childPanel);
    m_hands = std::move(hands);
}

// The pose must be stored before HidePanel, which reads it. Update stays idle until a played
// EnablePanel request sets m_processing.
void TutorialWidget::Awake() {
    SetupDisplayData(TutorialDisplayData::Default());
    HidePanel();
    m_processing = false;
    SetHandActive(false);
}

// The root grows by the margins so that the inner panel keeps PanelSize: a width of 100 with a
// left margin of 20 gives a root of 120 and an inner panel of 100. Both poses are only stored
// here; HidePanel and Slide apply them.
void TutorialWidget::SetupDisplayData(const TutorialDisplayData& data) {
    if (auto* root = m_rootPanel.Get())
        root->SetSizeDelta({data.PanelSize.x + data.LeftOffset + data.RightOffset,
                            data.PanelSize.y + data.TopOffset + data.BottomOffset});
    // The inner panel keeps its margins inside the panel on every side.
    if (auto* child = m_childPanel.Get()) {
        child->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        child->SetOffsetMin({data.LeftOffset, data.BottomOffset});
        child->SetOffsetMax({-data.RightOffset, -data.TopOffset});
    }
    m_shownAnchorPos = data.ShownStateAnchorPosition;
    m_shownPivot = data.ShownStatePivot;
    m_hiddenAnchorPos = data.HiddenStateAnchorPosition;
    m_hiddenPivot = data.HiddenStatePivot;
}

void TutorialWidget::HidePanel() {
    auto* root = m_rootPanel.Get();
    if (!root) return;
    root->SetAnchors(m_hiddenAnchorPos, m_hiddenAnchorPos);
    root->SetPivot(m_hiddenPivot);
    root->SetAnchoredPosition({0.0f, 0.0f});
}

void TutorialWidget::SetHandActive(bool active) {
    if (auto it = m_hands.Hands.find(m_currentHandType); it != m_hands.Hands.end())
        if (platform::GameObject* hand = it->second.Get()) hand->SetActive(active);
}

void TutorialWidget::SetupTutorialHand(TutorialHandType handType) {
    // Only the wanted hand is left active. The callers follow with EnterHidden, which switches it
    // off again until the panel slides in.
    for (const auto& [type, handle] : m_hands.Hands)
        if (platform::GameObject* hand = handle.Get()) hand->SetActive(type == handType);
    m_currentHandType = handType;
}

// In an automatic slide out this runs at the start, so the wait for the next show includes the
// slide: with the defaults, 2 s without touch leave about 1.6 s after the 0.4 s slide ends.
void TutorialWidget::EnterHidden() {
    m_shown = false;
    SetHandActive(false);
    m_timeWithoutInput = 0.0f;
    m_timeAfterFirstInput = 0.0f;
    m_inputTrigger = false;
}

// Clearing the trigger drops touches made before the slide in began; a touch during the slide
// already counts towards hiding.
void TutorialWidget::EnterShown() {
    m_shown = true;
    SetHandActive(true);
    m_timeWithoutInput = 0.0f;
    m_timeAfterFirstInput = 0.0f;
    m_inputTrigger = false;
}

// Builds a slide for the caller to play: Update plays it directly, while UpdatePanel and
// DisablePanel append their own step and queue it. The state flips in the first callback, ahead of
// the movement, and does so even without a root panel.
std::shared_ptr<platform::tween::Sequence> TutorialWidget::Slide(bool show) {
    auto& tweens = platform::tween::TweenManager::For(GetEngine().GetScheduler());
    auto sequence = tweens.CreateSequence();
    const platform::Ref<TutorialWidget> self(this);
    sequence->AppendCallback([self, show] {
        if (TutorialWidget* widget = self.Get()) show ? widget->EnterShown() : widget->EnterHidden();
    });
    if (auto* root = m_rootPanel.Get()) {
        const platform::Ref<platform::ui::RectTransform> panel = m_rootPanel;
        const glm::vec2 pivot = show ? m_shownPivot : m_hiddenPivot;
        const glm::vec2 anchor = show ? m_shownAnchorPos : m_hiddenAnchorPos;
        // One factor moves pivot and anchors together from where they are.
        const glm::vec2 fromPivot = root->Pivot(), fromAnchor = root->AnchorMin();
        // Shared because the getter and setter outlive this call and must see the same value.
        // Halfway through Default's slide out, at 0.5, anchor x is 0.25 and pivot x is 0.75.
        auto factor = std::make_shared<float>(0.0f);
        auto move = tweens.To<float>([factor] { return *factor; },
                                     [factor, panel, fromPivot, fromAnchor, pivot, anchor](float f) {
                                         *factor = f;
                                         if (auto* p = panel.Get()) {
                                             const glm::vec2 a = glm::mix(fromAnchor, anchor, f);
                                             p->SetAnchors(a, a);
                                             p->SetPivot(glm::mix(fromPivot, pivot, f));
                                         }
                                     },
                                     1.0f, m_desc.panelAppearanceDuration);
        sequence->Append(move);
    }
    if (!show)
        sequence->AppendCallback([self] {
            if (TutorialWidget* widget = self.Get()) widget->SetHandActive(false);
        });
    sequence->SetLink(&GetGameObject());
    return sequence;
}

// Each request calls this before queueing, so that an automatic slide does not move the panel
// against it. The member is emptied before Kill, so a callback run by the kill finds no slide
// there.
void TutorialWidget::KillMinor() {
    if (m_minorTween) std::exchange(m_minorTween, nullptr)->Kill();
}

void TutorialWidget::EnablePanel(TutorialHandType handType) { EnablePanel(handType, TutorialDisplayData::Default()); }

// Shows nothing by itself: it resets the widget in its hidden pose, and Update slides the panel in
// after hiddenTimeWithoutInput.
void TutorialWidget::EnablePanel(TutorialHandType handType, const TutorialDisplayData& displayData) {
    KillMinor();
    auto& tweens = platform::tween::TweenManager::For(GetEngine().GetScheduler());
    auto sequence = tweens.CreateSequence();
    const platform::Ref<TutorialWidget> self(this);
    sequence->AppendCallback([self, handType, displayData] {
        TutorialWidget* widget = self.Get();
        if (!widget) return;
        widget->Clear();
        widget->m_processing = true;
        // The order matters: SetupDisplayData stores the pose that HidePanel applies, and
        // SetupTutorialHand activates a hand that EnterHidden must turn off.
        widget->SetupTutorialHand(handType);
        widget->SetupDisplayData(displayData);
        widget->HidePanel();
        widget->EnterHidden();
    });
    sequence->SetLink(&GetGameObject());
    m_queue.Append(sequence);
}

void TutorialWidget::UpdatePanel(TutorialHandType handType) { UpdatePanel(handType, TutorialDisplayData::Default()); }

// The panel slides out before the new hand and pose are set, so the swap happens while it is
// hidden. m_processing is not touched, so an update does not wake a disabled widget.
void TutorialWidget::UpdatePanel(TutorialHandType handType, const TutorialDisplayData& displayData) {
    KillMinor();
    auto sequence = Slide(false);
    const platform::Ref<TutorialWidget> self(this);
    sequence->AppendCallback([self, handType, displayData] {
        TutorialWidget* widget = self.Get();
        if (!widget) return;
        widget->SetupTutorialHand(handType);
        widget->SetupDisplayData(displayData);
        widget->HidePanel();
        widget->EnterHidden();
    });
    m_queue.Append(sequence);
}

void TutorialWidget::DisablePanel() {
    KillMinor();
    auto sequence = Slide(false);
    const platform::Ref<TutorialWidget> self(this);
    sequence->AppendCallback([self] {
        TutorialWidget* widget = self.Get();
        if (!widget) return;
        widget->Clear();
        // IsProcessing() therefore stays true until the slide out has finished.
        widget->m_processing = false;
    });
    m_queue.Append(sequence);
}

void TutorialWidget::Clear() {
    m_timeWithoutInput = 0.0f;
    m_timeAfterFirstInput = 0.0f;
    m_inputTrigger = false;
}

void TutorialWidget::Update() {
    if (!m_processing) return;
    const platform::Input& input = GetEngine().GetInput();
    if (input.TouchCount() > 0 || input.GetMouseButton(0)) {
        m_inputTrigger = true;
        m_timeWithoutInput = 0.0f;
    }
    const float dt = GetEngine().GetTime().DeltaTime();
    // One automatic slide at a time: none starts while one runs.
    const bool minorRunning = m_minorTween && m_minorTween->IsActive();
    if (!m_shown) {
        m_timeWithoutInput += dt;
        // The time keeps growing while the queue or a slide blocks the show, which then starts on
        // the first free frame. m_shown changes only when the sequence's first callback runs;
        // until then minorRunning prevents a second slide.
        if (m_timeWithoutInput >= m_desc.hiddenTimeWithoutInput && !m_queue.IsPlaying() && !minorRunning) {
            m_minorTween = Slide(true);
            m_minorTween->Play();
        }
    } else if (m_inputTrigger) {
        // Counts from the first touch, and later touches do not restart it: touched at 3.0 s and
        // 3.5 s, the panel leaves at about 4.0 s with the default delay.
        m_timeAfterFirstInput += dt;
        if (m_timeAfterFirstInput >= m_desc.delayBeforeHide && !m_queue.IsPlaying() && !minorRunning) {
            m_minorTween = Slide(false);
            m_minorTween->Play();
        }
    }
}

// --- The template ------------------------------------------------------------------------

namespace {

// A hand's gesture as a small looping motion of its sprite (in place of a skeletal clip).
class HandMotion : public platform::Component {
public:
    explicit HandMotion(TutorialHandType type = TutorialHandType::Infinity) : m_type(type) {}

protected:
    void Update() override {
        auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>();
        if (!rect) return;
        m_t += GetEngine().GetTime().DeltaTime();
        // One full turn per second. For Infinity, half that rate on x and the full rate on y draw
        // a figure eight every 2 s; for Tap, the absolute value gives two bounces a second.
        const float w = 2.0f * 3.14159265f * m_t;
        glm::vec2 at{0.0f};
        switch (m_type) {
            case TutorialHandType::Infinity: at = {30.0f * std::sin(w * 0.5f), 15.0f * std::sin(w)}; break;
            case TutorialHandType::LeftRightSwap: at = {35.0f * std::sin(w * 0.7f), 0.0f}; break;
            case TutorialHandType::Tap: at = {0.0f, 8.0f * std::abs(std::sin(w))}; break;
            case TutorialHandType::VerticalSwipe: at = {0.0f, 35.0f * std::sin(w * 0.7f)}; break;
            // A sawtooth that rises from -35 to 35 in 1 s and then jumps back: at 0.25 s it is at
            // -17.5.
            case TutorialHandType::SwapBottomTop: at = {0.0f, 35.0f * (std::fmod(m_t, 1.0f) * 2.0f - 1.0f)}; break;
        }
        rect->SetAnchoredPosition(at);
    }

private:
    TutorialHandType m_type;
    float m_t = 0.0f;
};

void Build(platform::GameObject& root) {
    using namespace core::ui::build;
    root.AddComponent<platform::ui::Canvas>().SetSortOrder(500);
    Layout(root, Stretch());
    platform::GameObject& panel = Child(root, "Panel", At({0.5f, 0.35f}, {0.0f, 0.0f}, {100.0f, 100.0f}));
    platform::GameObject& inner = Child(panel, "Inner", Stretch());
    TutorialHandsContainer hands;
    // A new gesture needs an entry here, or no hand is created for it, and a case in HandMotion,
    // or its hand stays still at the centre.
    const TutorialHandType types[] = {TutorialHandType::Infinity, TutorialHandType::LeftRightSwap,
                                      TutorialHandType::Tap, TutorialHandType::VerticalSwipe,
                                      TutorialHandType::SwapBottomTop};
    for (TutorialHandType type : types) {
        platform::GameObject& hand =
            Picture(inner, "Hand" + std::to_string(int(type)), At({0.5f, 0.5f}, {0.0f, 0.0f}, {90.0f, 90.0f}),
                    glm::vec4(1.0f), "tutorial_hand");
        // Keeps the hand from catching touches meant for what lies under it.
        hand.GetComponent<platform::ui::Image>()->SetRaycastTarget(false);
        hand.AddComponent<HandMotion>(type);
        hand.SetActive(false);
        hands.Hands[type] = hand.GetHandle();
    }
    root.AddComponent<TutorialWidget>().SetParts(
        platform::Ref<platform::ui::RectTransform>(panel.GetComponent<platform::ui::RectTransform>()),
        platform::Ref<platform::ui::RectTransform>(inner.GetComponent<platform::ui::RectTransform>()), std::move(hands));
}

}  // namespace

namespace tutorial {

// A repeated call keeps the template already registered under the key.
void RegisterTemplate(platform::TemplateRegistry& templates) {
    if (!templates.Has(TemplateKey)) templates.Register(TemplateKey, &Build);
}

}  // namespace tutorial

}  // namespace game
