#pragma once
// Scene-wide drawing state, one set per Engine: the environment (ambient light, sky
// colours or a sky material, fog) and the global shader values every material sees
// where it does not set the name itself.
//
//   RenderSettings::Of(engine).Skybox = skyMaterial;
//   Shader::SetGlobalFloat("_ShadowDistance", 40.0f);   // on Engine::Current()
//
// The state lives on a small kept object of the engine ("[RenderSettings]",
// DontDestroyOnLoad), made at the first use, so it goes with its engine.

#include <set>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/material.h"
#include "platform/render/property_sheet.h"

namespace platform {

class Engine;

struct RenderSettings {
    glm::vec4 AmbientColor{0.4f, 0.4f, 0.45f, 1.0f};
    // Gradient sky, used when there is no sky material.
    glm::vec4 SkyTopColor{0.45f, 0.65f, 0.95f, 1.0f};
    glm::vec4 SkyHorizonColor{0.85f, 0.9f, 1.0f, 1.0f};
    glm::vec4 SkyBottomColor{0.6f, 0.6f, 0.6f, 1.0f};
    MaterialPtr Skybox;
    bool Fog = false;
    glm::vec4 FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float FogStart = 0.0f;
    float FogEnd = 300.0f;
    // The quality level's shadow distance: how far from the camera shadows are drawn.
    float ShadowDistance = 40.0f;

    // The engine's settings, made on first use.
    static RenderSettings& Of(Engine& engine);
};

// Global shader values and keywords per engine.
class ShaderGlobals {
public:
    PropertySheet Values;
    std::set<std::string, std::less<>> Keywords;

    static ShaderGlobals& Of(Engine& engine);
};

// The engine's static-style entry points; they act on Engine::Current() and log an
// error (doing nothing) when there is no engine.
class Shader {
public:
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalInt(std::string_view name, int value);
    static void SetGlobalColor(std::string_view name, glm::vec4 value);
    static void SetGlobalVector(std::string_view name, glm::vec4 value);
    static void SetGlobalTexture(std::string_view name, TexturePtr value);
    static void SetGlobalFloatArray(std::string_view name, std::vector<float> values);
    static float GetGlobalFloat(std::string_view name);
    static glm::vec4 GetGlobalColor(std::string_view name);
    static glm::vec4 GetGlobalVector(std::string_view name);
    static TexturePtr GetGlobalTexture(std::string_view name);
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
};

}  // namespace platform
