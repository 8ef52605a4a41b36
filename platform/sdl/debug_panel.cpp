/*
 * Shows the registered debug options in an ImGui window and writes the user's changes back to
 * them. Events go through Handle, which toggles the panel and reports whether the panel claims the
 * input; Draw then builds and renders one ImGui frame while the panel is visible. Changes made
 * while the options are being listed are queued and run at the end of Draw, because they may alter
 * the very list being walked. Text being typed is kept between frames in the panel, as the options
 * hold only committed values.
 */
#include "platform/sdl/debug_panel.h"

#include <functional>
#include <vector>

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/debug/debug_options.h"
#include "platform/log/log.h"
#include "platform/sdl/window.h"

namespace platform::sdl {

// A null options pointer selects the shared instance. With a window that is not open, the
// constructor returns before creating an ImGui context.
DebugPanel::DebugPanel(Window& window, debug::DebugOptions* options)
    : m_window(window), m_options(options ? options : &debug::DebugOptions::Instance()) {
    if (!window.IsOpen()) return;
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini next to the player's working folder
    ImGui::StyleColorsDark();
    // The renderer backend is started only if the SDL one succeeded. When either fails, Handle and
    // Draw do nothing.
    m_ready = ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.Context()) && ImGui_ImplOpenGL3_Init("#version 330 core");
    if (!m_ready) Log::Error("The debug panel cannot start");
}

DebugPanel::~DebugPanel() {
    if (!ImGui::GetCurrentContext()) return;
    if (m_ready) {
        // The backends keep their state in the ImGui context, so they are shut down before it is
        // destroyed.
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext();
}

// Returns true when ImGui wants the event, so the caller can keep it from the game.
bool DebugPanel::Handle(const SDL_Event& event) {
    if (!m_ready) return false;
    // Key repeats are ignored, or holding the key would make the panel flicker. While a visible
    // panel's text field has the focus, the key counts as typing and does not close it.
    if (event.type == SDL_KEYDOWN && !event.key.repeat && IsToggleKey(event.key.keysym.sym) &&
        !(m_visible && ImGui::GetIO().WantTextInput)) {
        m_visible = !m_visible;
        return false;
    }
    // Hidden, the panel reads nothing: typed text would pile up until it opens.
    if (!m_visible) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // ImGui works out these capture flags when a frame begins, so they describe the latest frame
    // rather than this event alone.
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

void DebugPanel::Draw() {
    if (!m_ready || !m_visible) return;
    // Both backends go before ImGui's own NewFrame, since they supply the display size, time and
    // input it reads.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();

    // What the user did, run once the list is no longer being walked.
    std::vector<std::function<void()>> deferred;
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(360, 480), ImGuiCond_FirstUseEver);
    // The window's close button clears m_visible through this pointer, so the next Draw returns at
    // once.
    if (ImGui::Begin("Debug options", &m_visible)) {
        const auto options = m_options->All();
        if (options.empty()) ImGui::TextDisabled("No options registered");
        const std::string* category = nullptr;
        bool open = false;
        for (const debug::DebugOption* option : options) {
            // A header begins whenever the category differs from the previous option's, so options
            // share one only while they are next to each other in the list.
            if (!category || option->Category != *category) {
                category = &option->Category;
                open = ImGui::CollapsingHeader(category->empty() ? "General" : category->c_str(),
                                               ImGuiTreeNodeFlags_DefaultOpen);
            }
            if (!open) continue;
            // Copies, because the queued actions run later, when the option itself may be gone.
            const std::string cat = option->Category, name = option->Name;
            const std::string id = cat + "/" + name;
            // ImGui identifies widgets by label, so the category and name are pushed to keep equal
            // names in two categories apart.
            ImGui::PushID(id.c_str());
            // An option with a value but no setter is shown as plain text.
            const bool readOnly = option->Kind != debug::OptionKind::Action && !option->Set;
            const debug::OptionValue value = option->Get ? option->Get() : debug::OptionValue{};
            // Looked up again when run, and called through a copy: an option may remove its
            // own group, which must not destroy the function while it runs.
            auto set = [&deferred, this, cat, name](debug::OptionValue v) {
                deferred.push_back([this, cat, name, v] {
                    const debug::DebugOption* o = m_options->Find(cat, name);
                    if (auto setter = o ? o->Set : nullptr) setter(v);
                });
            };
            switch (option->Kind) {
                case debug::OptionKind::Action:
                    if (ImGui::Button(name.c_str()))
                        deferred.push_back([this, cat, name] {
                            const debug::DebugOption* o = m_options->Find(cat, name);
                            if (auto invoke = o && o->Kind == debug::OptionKind::Action ? o->Invoke : nullptr) invoke();
                        });
                    break;
                case debug::OptionKind::Bool: {
                    // The stored type is checked first, as std::get throws on a mismatch; a value
                    // of another type shows as off, and the number and text cases fall back to
                    // zero and empty in the same way.
                    bool v = std::holds_alternative<bool>(value) && std::get<bool>(value);
                    if (readOnly) ImGui::Text("%s: %s", name.c_str(), v ? "on" : "off");
                    else if (ImGui::Checkbox(name.c_str(), &v)) set(v);
                    break;
                }
                case debug::OptionKind::Int: {
                    int v = std::holds_alternative<int>(value) ? std::get<int>(value) : 0;
                    if (readOnly) ImGui::Text("%s: %d", name.c_str(), v);
                    else if (ImGui::InputInt(name.c_str(), &v)) set(v);
                    break;
                }
                case debug::OptionKind::Float: {
                    float v = std::holds_alternative<float>(value) ? std::get<float>(value) : 0.0f;
                    if (readOnly) ImGui::Text("%s: %.3f", name.c_str(), double(v));
                    else if (ImGui::DragFloat(name.c_str(), &v, 0.01f)) set(v);
                    break;
                }
                case debug::OptionKind::Text: {
                    const std::string current = std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "";
                    if (readOnly) {
                        ImGui::Text("%s: %s", name.c_str(), current.c_str());
                        break;
                    }
                    // The field keeps what is being typed; elsewhere it shows the live value.
                    std::string shown = m_editingText == id ? m_textBuffer : current;
                    // With this flag the field reports true only on Enter, so the setter runs once
                    // per entry and not on every keystroke.
                    const bool entered = ImGui::InputText(name.c_str(), &shown, ImGuiInputTextFlags_EnterReturnsTrue);
                    // While the field is active its text is saved for the next frame: with "abc"
                    // live and "abcd" typed, the buffer keeps "abcd". Leaving the field without
                    // Enter drops the buffer, and "abc" shows again.
                    if (ImGui::IsItemActive()) {
                        m_editingText = id;
                        m_textBuffer = shown;
                    } else if (m_editingText == id) {
                        m_editingText.clear();
                    }
                    if (entered) {
                        set(shown);
                        m_editingText.clear();
                    }
                    break;
                }
            }
            // Reached from every case, since their breaks leave only the switch; a missing pop
            // would unbalance ImGui's ID stack.
            ImGui::PopID();
        }
    }
    // ImGui requires End even when Begin returned false for a collapsed window.
    ImGui::End();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    // Runs after rendering, so a changed value is first shown by the next Draw.
    for (auto& action : deferred) action();
}

}  // namespace platform::sdl
