/*
 * Builds a presenter that creates a new overlay object for each ad it is asked to show, and hands
 * the caller's close callback to the overlay's button. Pressing the button removes the overlay
 * first and then reports the close. The engine is captured by reference, so it must outlive the
 * presenter and its overlays.
 */
#include "services/ads/stand_in_ad_overlay.h"

#include <memory>
#include <string>
#include <utility>

#include "core/ui/utils/template_builder.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"

namespace services {

namespace {

namespace build = core::ui::build;

// Above every panel layer.
constexpr int kSortOrder = 30000;

}  // namespace

platform::ads::AdPresenter MakeStandInAdPresenter(platform::Engine& engine) {
    return [&engine](platform::ads::AdFormat format, std::function<void()> close) {
        platform::GameObject& root = engine.CreateGameObject("StandInAd");
        // Keeps the overlay through a scene change; otherwise it could vanish without close being
        // called.
        engine.DontDestroyOnLoad(root);
        auto& canvas = root.AddComponent<platform::ui::Canvas>();
        canvas.SetSortOrder(kSortOrder);
        canvas.SetOverrideSorting(true);
        root.AddComponent<platform::ui::CanvasScaler>().SetReferenceResolution({1080.0f, 1920.0f});
        build::Layout(root, build::Stretch());
        root.AddComponent<platform::ui::Image>().SetColor({0.08f, 0.08f, 0.1f, 0.96f});
        build::Label(root, "Title", std::string("AD: ") + platform::ads::ToString(format),
                     build::At({0.5f, 0.6f}, {0.0f, 0.0f}, {900.0f, 200.0f}), 96);
        auto handle = std::make_shared<platform::Handle<platform::GameObject>>(root.GetHandle());
        // Shared, so that copies of the button's handler see the same flag.
        auto closed = std::make_shared<bool>(false);
        build::ButtonWithLabel(root, "CloseAdButton", "CLOSE", build::At({0.5f, 0.25f}, {0.0f, 0.0f}, {480.0f, 160.0f}),
                               {0.9f, 0.9f, 0.92f, 1.0f},
                               [&engine, handle, closed, close = std::move(close)] {
                                   // The first press reads false and goes on; a second reads true
                                   // and returns, so close runs once per overlay.
                                   if (std::exchange(*closed, true)) return;
                                   // If the object is already gone, only the callback is left to
                                   // run.
                                   if (handle->Get()) engine.Destroy(*handle);
                                   close();
                               },
                               72);
    };
}

}  // namespace services
