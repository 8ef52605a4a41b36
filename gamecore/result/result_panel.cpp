/*
 * Runs the result widgets in queues, linking each widget to the next through its IsShowed
 * property. ShowPanel filters each queue, subscribes the links and only then shows the first
 * widget, so that no fall is missed. Records come from the session's widget args, matched by type.
 */
#include "gamecore/result/result_panel.h"

#include <typeindex>

#include "platform/engine/game_object.h"
#include "platform/log/log.h"

namespace gamecore {

namespace {

int64_t KeyOf(const platform::Object& widget) {
    const platform::ObjectId id = widget.Id();
    // The index fills the upper 32 bits and the generation the lower ones: index 3, generation 2
    // gives 3 * 2^32 + 2. A later object in the same slot with another generation gets another
    // key.
    return (static_cast<int64_t>(id.Index) << 32) | id.Generation;
}

}  // namespace

bool ResultPanel::HasRecordFor(const core::UiAnimatedWidget<>& widget) const {
    const std::type_info* type = widget.RequiredPanelDataType();
    // A widget that requires no record always qualifies, although RecordFor returns null for it.
    return !type || RecordFor(widget) != nullptr;
}

core::UIPanelDataPtr ResultPanel::RecordFor(const core::UiAnimatedWidget<>& widget) const {
    const std::type_info* type = widget.RequiredPanelDataType();
    if (!type || !Data() || !Data()->Args) return nullptr;
    // The dynamic types must be equal, so a record of a derived class does not match. The first
    // match wins.
    for (const auto& record : Data()->Args->WidgetArgs())
        if (record && std::type_index(typeid(*record)) == std::type_index(*type)) return record;
    return nullptr;
}

void ResultPanel::HideActiveWidgets() {
    for (const auto& queue : m_resultWidgetQueues)
        for (const auto& ref : queue)
            if (auto* widget = ref.Get(); widget && widget->GetGameObject().ActiveSelf()) widget->HideWidget(true);
}

void ResultPanel::ShowWidget(core::UiAnimatedWidget<>& widget) {
    widget.GetGameObject().SetActive(true);
    try {
        widget.ShowWidget(RecordFor(widget));
    } catch (const std::exception& error) {
        platform::Log::Error(platform::Str("Result widget ", widget.GetGameObject().Name(), " failed to show: ", error.what()));
        // An exception from one widget is logged and the widget hidden, so the remaining queues
        // still start.
        widget.HideWidget(true);
    }
}

void ResultPanel::ShowPanel(bool showInstant) {
    UiPanel::ShowPanel(showInstant);
    // The links go before the widgets are hidden; otherwise these hides would count as falls and
    // start the successors.
    m_widgetSubscriptions.FreeAllSubscribers();
    HideActiveWidgets();
    for (const auto& listed : m_resultWidgetQueues) {
        // Every listed widget goes off; one whose record the session lacks stays off.
        ResultWidgetQueue queue;
        for (const auto& ref : listed) {
            auto* widget = ref.Get();
            if (!widget) continue;
            widget->GetGameObject().SetActive(false);
            // Links are made over the filtered list: if B has no record in A, B, C, then C follows
            // A.
            if (HasRecordFor(*widget)) queue.push_back(ref);
        }
        if (queue.empty()) continue;
        for (size_t i = 1; i < queue.size(); ++i) {
            core::UiAnimatedWidget<>& predecessor = *queue[i - 1];
            const int64_t key = KeyOf(predecessor);
            const platform::Ref<core::UiAnimatedWidget<>> next = queue[i];
            const platform::Ref<ResultPanel> self(this);
            // A property pushes its value at once: only a fall after a show counts.
            auto shown = std::make_shared<bool>(false);
            m_widgetSubscriptions.Subscribe(
                predecessor.IsShowed(),
                [self, key, next, shown](bool isShowed) {
                    if (isShowed) {
                        *shown = true;
                        return;
                    }
                    if (!*shown) return;
                    ResultPanel* panel = self.Get();
                    if (!panel) return;
                    panel->m_widgetSubscriptions.FreeSubscribers(key);
                    if (auto* widget = next.Get()) panel->ShowWidget(*widget);
                },
                key);
        }
        ShowWidget(*queue.front());
    }
}

void ResultPanel::HidePanel(bool hideInstant) {
    // As in ShowPanel, unlinking first keeps the hides below from showing the next widgets.
    m_widgetSubscriptions.FreeAllSubscribers();
    HideActiveWidgets();
    UiPanel::HidePanel(hideInstant);
}

}  // namespace gamecore
