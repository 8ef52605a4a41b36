#pragma once
// A hint with a moving hand that teaches a gesture: hidden while the player touches the
// screen, it slides in after a while without touch and out again a moment after the next
// touch. Requests to show, change or remove it are queued and played one after another,
// so a request never cuts into a running slide.

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween.h"

namespace platform {
class GameObject;
class TemplateRegistry;
}  // namespace platform
namespace platform::tween {
class Sequence;
}
namespace platform::ui {
class RectTransform;
}

namespace game {

enum class TutorialHandType { Infinity = 0, LeftRightSwap = 1, Tap = 2, VerticalSwipe = 3, SwapBottomTop = 4 };

// Where the panel sits shown and hidden: anchors (min = max) in the parent's normalised
// space and the panel's pivots, plus the inner panel's margins.
struct TutorialDisplayData {
    static constexpr glm::vec2 PanelSizeConst{100.0f, 100.0f};

    glm::vec2 PanelSize = PanelSizeConst;
    glm::vec2 ShownStateAnchorPosition{0.5f};
    glm::vec2 ShownStatePivot{0.5f};
    glm::vec2 HiddenStateAnchorPosition{0.5f};
    glm::vec2 HiddenStatePivot{0.5f};
    float LeftOffset = 0.0f, RightOffset = 0.0f, TopOffset = 0.0f, BottomOffset = 0.0f;

    TutorialDisplayData(glm::vec2 shownAnchor, glm::vec2 shownPivot, glm::vec2 hiddenAnchor, glm::vec2 hiddenPivot,
                        float left = 0.0f, float right = 0.0f, float top = 0.0f, float bottom = 0.0f);
    // One anchor for both states: the panel slides by its pivot alone.
    TutorialDisplayData(glm::vec2 anchor, glm::vec2 shownPivot, glm::vec2 hiddenPivot, float left = 0.0f,
                        float right = 0.0f, float top = 0.0f, float bottom = 0.0f);

    static TutorialDisplayData Default();
    static TutorialDisplayData FromLeftToCenter(float leftAnchorPos);
    static TutorialDisplayData FromBottomToTop(float bottomAnchorPos, float verticalOffset);
    static TutorialDisplayData FromTopToBottom(float topAnchorPos, float verticalOffset);
    static TutorialDisplayData FromLeftToRight(float leftAnchorPos, float horizontalOffset);
    static TutorialDisplayData FromRightToLeft(float rightAnchorPos, float horizontalOffset);
};

// The hand graphic of each type, kept as two lists for saving.
class TutorialHandsContainer {
public:
    std::map<TutorialHandType, platform::Handle<platform::GameObject>> Hands;
    std::vector<TutorialHandType> keyData;
    std::vector<platform::Handle<platform::GameObject>> valueData;

    // Refills the lists from the entries, in type order.
    void OnBeforeSerialize();
    // Refills the entries pair by pair up to the shorter list (a repeated key keeps its last value).
    void OnAfterDeserialize();
};

class TutorialCommandsQueue {
public:
    // Paused and queued; it starts when it is the only one.
    void Append(std::shared_ptr<platform::tween::Sequence> sequence);
    bool IsPlaying() const { return !m_tweensQueue.empty(); }
    size_t Count() const { return m_tweensQueue.size(); }

private:
    void StartFront();
    void Finished(const platform::tween::Tween* sequence);

    std::deque<std::shared_ptr<platform::tween::Sequence>> m_tweensQueue;
    // Ends with the queue: late callbacks of its sequences find it gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

struct TutorialWidgetDesc {
    float delayBeforeHide = 1.0f;          // s after the first touch while shown
    float hiddenTimeWithoutInput = 2.0f;   // s without touch before showing
    float panelAppearanceDuration = 0.4f;  // s per slide
};

class TutorialWidget : public platform::Component {
public:
    explicit TutorialWidget(TutorialWidgetDesc desc = {}) : m_desc(desc) {}
    const TutorialWidgetDesc& Desc() const { return m_desc; }

    void SetParts(platform::Ref<platform::ui::RectTransform> rootPanel, platform::Ref<platform::ui::RectTransform> childPanel,
                  TutorialHandsContainer hands);

    void EnablePanel(TutorialHandType handType);
    void EnablePanel(TutorialHandType handType, const TutorialDisplayData& displayData);
    void UpdatePanel(TutorialHandType handType);
    void UpdatePanel(TutorialHandType handType, const TutorialDisplayData& displayData);
    void DisablePanel();
    void Clear();
    void OnInputHappenedThisFrame() { m_inputTrigger = true; m_timeWithoutInput = 0.0f; }

    bool IsProcessing() const { return m_processing; }
    bool IsShown() const { return m_shown; }
    TutorialHandType CurrentHand() const { return m_currentHandType; }
    const TutorialCommandsQueue& Queue() const { return m_queue; }

protected:
    void Awake() override;
    void Update() override;

private:
    void SetupDisplayData(const TutorialDisplayData& data);
    void HidePanel();
    void SetupTutorialHand(TutorialHandType handType);
    void SetHandActive(bool active);
    void EnterHidden();
    void EnterShown();
    std::shared_ptr<platform::tween::Sequence> Slide(bool show);
    void KillMinor();

    TutorialWidgetDesc m_desc;
    platform::Ref<platform::ui::RectTransform> m_rootPanel;
    platform::Ref<platform::ui::RectTransform> m_childPanel;
    TutorialHandsContainer m_hands;
    TutorialCommandsQueue m_queue;
    float m_timeWithoutInput = 0.0f;
    float m_timeAfterFirstInput = 0.0f;
    bool m_inputTrigger = false;
    bool m_processing = false;
    bool m_shown = false;
    platform::tween::TweenPtr m_minorTween;
    TutorialHandType m_currentHandType = TutorialHandType::Infinity;
    glm::vec2 m_shownAnchorPos{0.5f}, m_shownPivot{0.5f}, m_hiddenAnchorPos{0.5f}, m_hiddenPivot{0.5f};
};

// The widget's template: a panel with a hand for each type, each with a small looping
// motion of its gesture.
namespace tutorial {
constexpr const char* TemplateKey = "TutorialWidget";
void RegisterTemplate(platform::TemplateRegistry& templates);
}  // namespace tutorial

}  // namespace game
