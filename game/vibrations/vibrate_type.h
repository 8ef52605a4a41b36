#pragma once
// Haptic effects by kind; each value is the effect's duration in milliseconds.

namespace game {

enum class VibrateType { LightImpact = 20, MediumImpact = 40, HeavyImpact = 80, Light = 120, Medium = 140, Heavy = 240 };

}  // namespace game
