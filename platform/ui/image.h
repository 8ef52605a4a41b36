#pragma once
// A sprite, by the key the content loader knows it under, tinted by Color(). Filled
// images show FillAmount of the sprite (progress bars, cooldowns).

#include <algorithm>
#include <string>

#include "platform/ui/graphic.h"

namespace platform::ui {

enum class ImageType { Simple, Sliced, Filled };

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::string spriteKey) : m_spriteKey(std::move(spriteKey)) {}

    const std::string& SpriteKey() const { return m_spriteKey; }
    void SetSpriteKey(std::string key) { Change(m_spriteKey, key); }
    ImageType Type() const { return m_type; }
    void SetType(ImageType type) { Change(m_type, type); }
    float FillAmount() const { return m_fillAmount; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetFillAmount(float amount) { Change(m_fillAmount, amount > 0.0f ? std::min(amount, 1.0f) : 0.0f); }

    bool CloneInto(GameObject& target) const override {
        auto& c = target.AddComponent<Image>(m_spriteKey);
        CopyGraphicTo(c);
        c.m_type = m_type;
        c.m_fillAmount = m_fillAmount;
        return true;
    }

private:
    std::string m_spriteKey;
    ImageType m_type = ImageType::Simple;
    float m_fillAmount = 1.0f;
};

}  // namespace platform::ui
