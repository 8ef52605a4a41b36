#pragma once
// Draws the canvas UI over the frame: every enabled root canvas (and nested canvas
// that sorts on its own) in ascending sort order, equal orders in the order they were
// enabled, each one's elements in hierarchy order (later siblings and children on top),
// the same order the UI event system hit-tests in reverse. Images show their sprite
// when the sprite source knows its key, else their colour; filled images show their
// fill amount from the left; text is laid out by the Font; a slider without a graphic
// of its own shows a track and its fill. Colours are multiplied by the canvas groups'
// alpha. Every canvas is drawn as a screen overlay; an ICanvasOverlay draws over the
// canvases it covers, under the ones above them.

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/sdl/font.h"
#include "platform/sdl/gl_resources.h"
#include "platform/sdl/ui_batch.h"

namespace platform {
class Engine;
class GameObject;
}  // namespace platform
namespace platform::ui {
class Canvas;
}

namespace platform::sdl {

class ISpriteSource {
public:
    virtual ~ISpriteSource() = default;
    // The sprite's pixels, or null when there is none under that key.
    virtual std::shared_ptr<const TextureData> FindSprite(const std::string& key) = 0;
};

// Draws over one canvas before the canvases above it (the UI camera's models).
class ICanvasOverlay {
public:
    virtual ~ICanvasOverlay() = default;
    virtual bool Covers(const ui::Canvas& canvas) const = 0;
    // Draws into the current frame buffer; the canvases' GL state is set again after it.
    virtual void DrawOver(const ui::Canvas& canvas) = 0;
};

class CanvasRenderer {
public:
    static constexpr glm::vec4 kSliderTrack{0.2f, 0.2f, 0.2f, 0.6f};
    static constexpr glm::vec4 kSliderFill{1.0f, 1.0f, 1.0f, 1.0f};

    CanvasRenderer(UiBatch& batch, TextureCache& textures, Font& font) : m_batch(batch), m_textures(textures), m_font(font) {}

    void SetSprites(ISpriteSource* sprites) { m_sprites = sprites; }
    // Null: canvases only.
    void SetOverlay(ICanvasOverlay* overlay) { m_overlay = overlay; }
    ICanvasOverlay* Overlay() const { return m_overlay; }
    // Draws into the current frame buffer at the engine's screen size.
    void Draw(Engine& engine);

    size_t ElementsDrawn() const { return m_elements; }

private:
    void DrawCanvas(const ui::Canvas& canvas);
    void DrawObject(const GameObject& object, const ui::Canvas& root, glm::vec2 pixelsPerUnit);
    // Line by line, each in the size and colour of its first character.
    void DrawRichText(const ui::Text& text, glm::vec2 min, glm::vec2 max, glm::vec2 pixelsPerUnit, glm::vec4 colour);

    UiBatch& m_batch;
    TextureCache& m_textures;
    Font& m_font;
    ISpriteSource* m_sprites = nullptr;
    ICanvasOverlay* m_overlay = nullptr;
    size_t m_elements = 0;
};

}  // namespace platform::sdl
