#pragma once
// Base of every screen panel. The UI manager creates a panel from its template, sets
// its id, canvas and camera, then calls Initialize -> ShowPanel -> Tick (each frame
// while registered) and UpdatePanel (later requests) -> HidePanel -> DeInitialize, and
// watches State to learn when a show or hide has ended. Overrides call the base first
// (DeInitialize: last), so subscriptions made in a ShowPanel override fall under the
// Show stage and are released at hide; those made in Initialize are released at
// DeInitialize.
//
// A panel class that is requested by type gives its full name explicitly, the key of
// the panel tables (see ui_panels.h):
//     static constexpr const char* FullName = "Zantor.GameCore.UI.Panels.MenuPanel";

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/ui/injectable_component.h"
#include "core/ui/ui_panel_animator.h"
#include "core/ui/ui_panel_data.h"
#include "core/utils/subscribers_container.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace core {

class UIManager;

class UIPanel : public platform::Component, public IInjectableComponent {
public:
    enum class PanelState { Hide = 0, Show = 1, Hiding = 2, Showing = 3 };

    void Construct(platform::di::Container& container) override;

    // Editor data.
    int m_layerOrder = 1;
    std::vector<std::shared_ptr<UIPanelAnimator>> m_animators;
    const std::vector<std::shared_ptr<UIPanelAnimator>>& Animators() const { return m_animators; }

    // Set by the UI manager before Initialize.
    const std::string& PanelId() const { return m_panelId; }
    void SetPanelId(std::string id) { m_panelId = std::move(id); }
    platform::ui::Canvas* GetCanvas() const { return m_canvas.Get(); }
    void SetCanvas(platform::Ref<platform::ui::Canvas> canvas) { m_canvas = canvas; }
    platform::GameObject* UiCamera() const { return m_uiCamera.Get(); }
    void SetUiCamera(platform::Handle<platform::GameObject> camera) { m_uiCamera = camera; }

    const UIPanelDataPtr& BaseData() const { return m_baseData; }
    PanelState State() const { return m_state; }
    SubscriptionStage CurrentSubscriptionStage() const { return m_subscriptionStage; }
    SubscribersContainer& GetSubscribersContainer() { return m_subscribers; }

    virtual void Initialize(UIPanelDataPtr data);
    virtual void UpdatePanel(UIPanelDataPtr data);
    virtual void DeInitialize();
    virtual void Tick() {}
    virtual void ShowPanel(bool showInstant = false);
    virtual void HidePanel(bool hideInstant = false);
    virtual int GetPanelOrder() const { return m_layerOrder; }

    // The way a panel closes itself: asks the UI manager to hide it.
    void InvokeHidePanel(std::function<void()> hideAction = nullptr, bool hideInstant = false);

    // Subscribes through the subscribers container under the current stage, or a key.
    template <class Source, class Callback>
    void Subscribe(Source& observable, Callback&& callback) {
        m_subscribers.Subscribe(observable, std::forward<Callback>(callback), m_subscriptionStage);
    }
    template <class Source, class Callback, class K>
        requires(std::is_enum_v<K> || std::is_integral_v<K>)
    void Subscribe(Source& observable, Callback&& callback, K subscriptionKey) {
        m_subscribers.Subscribe(observable, std::forward<Callback>(callback), subscriptionKey);
    }
    void FreeSubscribers() { m_subscribers.FreeSubscribers(m_subscriptionStage); }
    template <class K>
        requires(std::is_enum_v<K> || std::is_integral_v<K>)
    void FreeSubscribers(K subscriptionKey) {
        m_subscribers.FreeSubscribers(subscriptionKey);
    }

    bool IsAnimating() const { return static_cast<bool>(m_animation); }

protected:
    UIManager* GetUIManager() const { return m_uiManager; }
    platform::di::SignalBus* GetSignalBus() const { return m_signalBus; }

private:
    using Condition = bool (UIPanelAnimator::*)() const;
    using Play = void (UIPanelAnimator::*)(bool);
    using DelayOf = const UIPanelAnimator::Config& (UIPanelAnimator::*)() const;

    // Starts the animation routine, stopping the one still running. False when the
    // routine could not be started.
    bool BeginAnimation(Condition isDone, DelayOf config, Play play, bool instant, PanelState finalState);
    platform::Routine Animate(Condition isDone, DelayOf config, Play play, bool instant, PanelState finalState);

    UIManager* m_uiManager = nullptr;
    platform::di::SignalBus* m_signalBus = nullptr;
    platform::RoutineHandle m_animation;

    std::string m_panelId;
    platform::Ref<platform::ui::Canvas> m_canvas;
    platform::Handle<platform::GameObject> m_uiCamera;

    UIPanelDataPtr m_baseData;
    PanelState m_state = PanelState::Hide;
    SubscriptionStage m_subscriptionStage = SubscriptionStage::None;
    SubscribersContainer m_subscribers;
};

// A panel with a typed data record. Handing it a record of another type is a
// programming error and throws std::bad_cast.
template <class TData>
class UiPanel : public UIPanel {
    static_assert(std::is_base_of_v<UIPanelData, TData>, "UiPanel<T>: T must derive from UIPanelData");

public:
    const std::shared_ptr<TData>& Data() const { return m_data; }

    void Initialize(UIPanelDataPtr data) override {
        UIPanel::Initialize(data);
        m_data = Cast(data);
    }
    void UpdatePanel(UIPanelDataPtr data) override {
        UIPanel::UpdatePanel(data);
        m_data = Cast(data);
    }
    void DeInitialize() override {
        m_data = nullptr;
        UIPanel::DeInitialize();
    }

private:
    static std::shared_ptr<TData> Cast(const UIPanelDataPtr& data) {
        if (!data) return nullptr;
        auto typed = std::dynamic_pointer_cast<TData>(data);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    std::shared_ptr<TData> m_data;
};

}  // namespace core
