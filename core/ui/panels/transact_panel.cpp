/*
 * Drives the transition curtain: panel data picks a trigger, the animator plays the matching clip,
 * and the clip's end event comes back to the panel. That event raises the panel's own signal,
 * updates m_isShow and then fires TransactPanelAnimCompeted on the signal bus. PlayOpenAnimAndHide
 * chains these steps with one-time subscriptions to close, open and hide in order. Awake hooks the
 * clip events up and OnDestroy removes them, since the handlers point at the panel.
 */
#include "core/ui/panels/transact_panel.h"

#include <utility>

#include "core/ui/ui_manager.h"
#include "core/ui/ui_signals.h"
#include "platform/anim/animation_event_receiver.h"
#include "platform/log/log.h"
#include "platform/tween/tweens.h"

namespace core {

// Only IsOpen is printed; an instant and an animated request give the same text.
std::string TransactData::ToString() const {
    return platform::Str("[TransactData IsOpen=", IsOpen ? "True" : "False", "]");
}

std::shared_ptr<const platform::anim::AnimatorController> TransactPanel::DefaultController() {
    // close / open: clips whose last frame reports the end; the instant variants report
    // it on their first update. Entry is "close": the first show covers the screen.
    static const auto controller = [] {
        // Parsed once, on the first call, and shared by later callers. The event method names and
        // parameter names in the text must match the constants in TransactPanel, or the triggers
        // and end events no longer connect.
        auto parsed = platform::anim::ParseController(R"({
          "name": "TransactCurtain",
          "parameters": [
            {"name": "Open", "type": "Trigger"}, {"name": "Close", "type": "Trigger"},
            {"name": "IsInstant", "type": "Bool"}
          ],
          "layers": [{
            "defaultState": "close",
            "states": [
              {"name": "close", "clipLength": 0.5, "events": [{"time": 0.5, "method": "OnAnimatorCloseAnimationFinished"}]},
              {"name": "closed"},
              {"name": "open", "clipLength": 0.5, "events": [{"time": 0.5, "method": "OnAnimatorOpenAnimationFinished"}]},
              {"name": "opened"},
              {"name": "close_instant", "clipLength": 0.01, "events": [{"time": 0.0, "method": "OnAnimatorCloseAnimationFinished"}]},
              {"name": "open_instant", "clipLength": 0.01, "events": [{"time": 0.0, "method": "OnAnimatorOpenAnimationFinished"}]}
            ],
            "transitions": [
              {"from": "Any State", "to": "open_instant", "conditions": [
                {"mode": "Trigger", "parameter": "Open"}, {"mode": "BoolEquals", "parameter": "IsInstant", "value": true}]},
              {"from": "Any State", "to": "open", "conditions": [
                {"mode": "Trigger", "parameter": "Open"}, {"mode": "BoolEquals", "parameter": "IsInstant", "value": false}]},
              {"from": "Any State", "to": "close_instant", "conditions": [
                {"mode": "Trigger", "parameter": "Close"}, {"mode": "BoolEquals", "parameter": "IsInstant", "value": true}]},
              {"from": "Any State", "to": "close", "conditions": [
                {"mode": "Trigger", "parameter": "Close"}, {"mode": "BoolEquals", "parameter": "IsInstant", "value": false}]},
              {"from": "close", "to": "closed", "hasExitTime": true, "exitTime": 1.0},
              {"from": "open", "to": "opened", "hasExitTime": true, "exitTime": 1.0},
              {"from": "close_instant", "to": "closed"},
              {"from": "open_instant", "to": "opened"}
            ]
          }]
        })");
        // A failed parse is logged and yields an empty controller rather than null, so callers
        // still get an object.
        if (!parsed) platform::Log::Error("TransactPanel: the stock curtain graph does not parse");
        return std::make_shared<const platform::anim::AnimatorController>(parsed ? *parsed
                                                                                 : platform::anim::AnimatorController{});
    }();
    return controller;
}

void TransactPanel::Awake() {
    platform::anim::Animator* animator = m_animator.Get();
    if (!animator) return;
    auto& events = platform::anim::AnimationEventReceiver::On(animator->GetGameObject());
    // Remembered separately so that OnDestroy can find the receiver without going through the
    // animator.
    m_eventObject = platform::Handle<platform::GameObject>(&animator->GetGameObject());
    m_openEventToken = events.RegisterEvent(OpenFinishedEvent, [this](const platform::anim::EventArg&) {
        OnAnimatorOpenAnimationFinished();
    });
    m_closeEventToken = events.RegisterEvent(CloseFinishedEvent, [this](const platform::anim::EventArg&) {
        OnAnimatorCloseAnimationFinished();
    });
}

void TransactPanel::OnDestroy() {
    // If the curtain's object is already gone, there is nothing left to unregister from.
    platform::GameObject* object = m_eventObject.Get();
    if (!object) return;
    if (auto* events = object->GetComponent<platform::anim::AnimationEventReceiver>()) {
        events->UnregisterEvent(OpenFinishedEvent, m_openEventToken);
        events->UnregisterEvent(CloseFinishedEvent, m_closeEventToken);
    }
}

void TransactPanel::UpdatePanel(UIPanelDataPtr data) {
    UiPanel::UpdatePanel(std::move(data));
    if (platform::anim::Animator* animator = m_animator.Get()) {
        animator->GetGameObject().SetActive(true);
        // Without data this is false, which selects the closing animation.
        const bool open = IsOpen();
        animator->SetTrigger(open ? OpenTrigger : CloseTrigger);
        // Trigger and bool must both be set before the update, because each transition tests the
        // two together. TransactData(true, false) gives "Open" with IsInstant false, so the graph
        // enters "open" and reports the end at 0.5 seconds; with true, true it enters
        // "open_instant" and reports at time 0.
        animator->SetBool(IsInstantBool, Data() && Data()->IsInstant);
        // From inside a clip event the animator is mid-update: it takes the trigger in
        // that same update, and a nested Update would only be refused.
        if (!m_inAnimatorEvent) animator->Update(0.0f);
    }
    GetTransform().SetAsLastSibling();
}

void TransactPanel::OnAnimatorOpenAnimationFinished() {
    // The former value is put back afterwards instead of plain false, so a nested event does not
    // clear the flag while the outer one is still running.
    const bool was = std::exchange(m_inAnimatorEvent, true);
    EventOpenAnimationFinished.Raise(*this);
    m_inAnimatorEvent = was;
    m_isShow = false;
    FireAnimCompleted();
}

void TransactPanel::OnAnimatorCloseAnimationFinished() {
    const bool was = std::exchange(m_inAnimatorEvent, true);
    EventCloseAnimationFinished.Raise(*this);
    m_inAnimatorEvent = was;
    // Set after the signal, so subscribers of EventCloseAnimationFinished still see the old
    // IsShow(), while listeners on the signal bus see true.
    m_isShow = true;
    FireAnimCompleted();
}

void TransactPanel::FireAnimCompleted() {
    if (platform::di::SignalBus* bus = GetSignalBus()) bus->TryFire(TransactPanelAnimCompeted{});
}

void TransactPanel::PlayOpenAnimAndHide() {
    // Already covered: the opening can start now. Otherwise it waits for the next closing end, and
    // repeated calls share that one wait.
    if (m_isShow) {
        PlayAnimAndClose(*this);
        return;
    }
    if (m_playOnClose) return;  // already waiting for the closing to end
    m_playOnClose = EventCloseAnimationFinished.Connect([this](TransactPanel& panel) { PlayAnimAndClose(panel); });
}

void TransactPanel::PlayAnimAndClose(TransactPanel&) {
    // Drops the wait, so later closings do not open the curtain by themselves.
    m_playOnClose.Reset();
    // One hide subscription is enough when this runs again before the opening has ended. It is
    // connected before the animation starts, so the end cannot be missed.
    if (!m_hideOnOpen) {
        m_hideOnOpen = EventOpenAnimationFinished.Connect([this](TransactPanel&) {
            // Released before hiding, so the hide belongs to this one opening; an ordinary opening
            // later leaves the panel shown.
            m_hideOnOpen.Reset();
            if (UIManager* manager = GetUIManager()) manager->HidePanel<TransactPanel>();
        });
    }
    // Open and not instant: the curtain always plays the full opening clip on this path, even if
    // it was closed instantly.
    UpdatePanel(std::make_shared<TransactData>(true, false));
}

void TransactPanelExtension::SetTransactPanelOpen(UIManager& uiManager, bool isHideShadow, bool isInstant,
                                                  std::function<void()> onComplete, float delayComplete) {
    auto data = std::make_shared<TransactData>(isHideShadow, isInstant);
    if (uiManager.IsShow<TransactPanel>()) {
        // Registered but its object gone: nothing to update.
        if (TransactPanel* panel = uiManager.TryGetPanel<TransactPanel>()) panel->UpdatePanel(data);
    } else {
        uiManager.ShowPanel<TransactPanel>(data, nullptr, nullptr, true);
    }
    // The delay counts from this call, not from the end of the clip. With the default of 1.0 and
    // the stock 0.5 second closing, the callback comes about half a second after the screen is
    // covered; a delay below 0.5 would run it while the curtain is still moving.
    if (onComplete) platform::tween::DelayedCall(delayComplete, std::move(onComplete));
}

}  // namespace core
