/*
 * Keeps one set of render settings and shader globals per engine, in a component on an object that
 * outlives scene loads. The two Of functions take an engine and create that holder on first use.
 * The static Shader functions work on the current engine instead; without one they log an error,
 * setters do nothing and getters return zero, null or false.
 */
#include "platform/render/render_settings.h"

#include <unordered_map>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace platform {

namespace {

class RenderContext;

// Engine -> its context. An entry leaves with its component, so an engine made later
// at the same address starts clean.
std::unordered_map<const Engine*, RenderContext*>& Contexts() {
    static std::unordered_map<const Engine*, RenderContext*> contexts;
    return contexts;
}

class RenderContext final : public Component {
public:
    // Registers itself, which is why ContextOf adds nothing to the map after AddComponent.
    RenderContext() { Contexts()[&GetEngine()] = this; }
    ~RenderContext() override {
        auto& contexts = Contexts();
        auto it = contexts.find(&GetEngine());
        // Erases the entry only while it still names this component, so a context registered later
        // for the same engine keeps its place.
        if (it != contexts.end() && it->second == this) contexts.erase(it);
    }
    RenderSettings Settings;
    ShaderGlobals Globals;
};

RenderContext& ContextOf(Engine& engine) {
    auto& contexts = Contexts();
    if (auto it = contexts.find(&engine); it != contexts.end()) return *it->second;
    GameObject& holder = engine.CreateGameObject("[RenderSettings]");
    // Without this the holder would go with its scene, taking the settings and globals along, and
    // the next call would start again from defaults.
    engine.DontDestroyOnLoad(holder);
    return holder.AddComponent<RenderContext>();
}

ShaderGlobals* CurrentGlobals() {
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("Shader globals need a running engine");
        return nullptr;
    }
    return &ShaderGlobals::Of(*engine);
}

}  // namespace

RenderSettings& RenderSettings::Of(Engine& engine) { return ContextOf(engine).Settings; }
ShaderGlobals& ShaderGlobals::Of(Engine& engine) { return ContextOf(engine).Globals; }

void Shader::SetGlobalFloat(std::string_view name, float value) {
    if (auto* g = CurrentGlobals()) g->Values.SetFloat(name, value);
}
void Shader::SetGlobalInt(std::string_view name, int value) {
    // The sheet stores the int as a float, so GetGlobalFloat reads it back; beyond 2^24 not every
    // int survives exactly.
    if (auto* g = CurrentGlobals()) g->Values.SetInt(name, value);
}
void Shader::SetGlobalColor(std::string_view name, glm::vec4 value) {
    if (auto* g = CurrentGlobals()) g->Values.SetColor(name, value);
}
void Shader::SetGlobalVector(std::string_view name, glm::vec4 value) {
    if (auto* g = CurrentGlobals()) g->Values.SetVector(name, value);
}
void Shader::SetGlobalTexture(std::string_view name, TexturePtr value) {
    if (auto* g = CurrentGlobals()) g->Values.SetTexture(name, std::move(value));
}
void Shader::SetGlobalFloatArray(std::string_view name, std::vector<float> values) {
    if (auto* g = CurrentGlobals()) g->Values.SetFloatArray(name, std::move(values));
}
// A name that is absent and one held as another kind both read as 0: after SetGlobalColor, this
// returns 0 for that name.
float Shader::GetGlobalFloat(std::string_view name) {
    auto* g = CurrentGlobals();
    return g ? g->Values.FindFloat(name).value_or(0.0f) : 0.0f;
}
glm::vec4 Shader::GetGlobalColor(std::string_view name) {
    auto* g = CurrentGlobals();
    return g ? g->Values.FindColor(name).value_or(glm::vec4(0.0f)) : glm::vec4(0.0f);
}
glm::vec4 Shader::GetGlobalVector(std::string_view name) {
    auto* g = CurrentGlobals();
    return g ? g->Values.FindVector(name).value_or(glm::vec4(0.0f)) : glm::vec4(0.0f);
}
TexturePtr Shader::GetGlobalTexture(std::string_view name) {
    auto* g = CurrentGlobals();
    return g ? g->Values.FindTexture(name) : nullptr;
}
void Shader::EnableKeyword(std::string_view keyword) {
    // Keywords form a set, so enabling one twice changes nothing and a single DisableKeyword turns
    // it off.
    if (auto* g = CurrentGlobals()) g->Keywords.emplace(keyword);
}
void Shader::DisableKeyword(std::string_view keyword) {
    if (auto* g = CurrentGlobals())
        if (auto it = g->Keywords.find(keyword); it != g->Keywords.end()) g->Keywords.erase(it);
}
bool Shader::IsKeywordEnabled(std::string_view keyword) {
    auto* g = CurrentGlobals();
    return g && g->Keywords.find(keyword) != g->Keywords.end();
}

}  // namespace platform
