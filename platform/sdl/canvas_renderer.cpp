/*
 * Turns the canvas hierarchy into textured quads for the shared batch. Draw collects and sorts the
 * canvases that sort on their own, then walks each one's objects recursively, converting world
 * rectangles to pixels and choosing a texture for each graphic. Submission order is the only depth
 * there is: whatever is added later covers what came before. An overlay interrupts the batch
 * between two canvases, so the batch has to be ended before it and resumed after.
 */
#include "platform/sdl/canvas_renderer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace platform::sdl {

void CanvasRenderer::Draw(Engine& engine) {
    m_elements = 0;
    const Screen& screen = engine.GetScreen();
    std::vector<const ui::Canvas*> roots;
    for (const ui::Canvas* c : ui::Canvas::ActiveCanvases())
        if (c->IsActiveAndEnabled() && c->IsSortingRoot()) roots.push_back(c);
    // The sort has to be stable, or canvases with equal orders could swap places.
    std::stable_sort(roots.begin(), roots.end(), [](const ui::Canvas* a, const ui::Canvas* b) {
        return a->EffectiveSortOrder() < b->EffectiveSortOrder();
    });
    m_batch.Begin({screen.Width(), screen.Height()});
    for (const ui::Canvas* canvas : roots) {
        DrawCanvas(*canvas);
        if (!m_overlay || !m_overlay->Covers(*canvas)) continue;
        // Ending the batch first puts the quads gathered so far beneath the overlay; Resume then
        // carries on for the canvases above it.
        m_batch.End();
        m_overlay->DrawOver(*canvas);
        m_batch.Resume();
    }
    m_batch.End();
}

void CanvasRenderer::DrawCanvas(const ui::Canvas& canvas) {
    DrawObject(canvas.GetGameObject(), canvas, canvas.PixelsPerUnit());
}

// Draws the object's own graphics before its children, which puts the children on top. An inactive
// object ends the walk for its whole subtree.
void CanvasRenderer::DrawObject(const GameObject& object, const ui::Canvas& root, glm::vec2 ppu) {
    if (!object.ActiveInHierarchy()) return;
    // A nested canvas that sorts on its own is already in the list of roots, so walking into it
    // here would draw it twice, the second time in the wrong order.
    for (const ui::Canvas* c : object.GetComponents<ui::Canvas>())
        if (c != &root && c->Enabled() && c->IsSortingRoot()) return;  // drawn in its own pass

    const ui::RectTransform* rectTransform = object.GetComponent<ui::RectTransform>();
    // An object without a rectangle draws nothing itself, but its children are still visited
    // below.
    if (rectTransform) {
        const Rect r = rectTransform->GetWorldRect();
        const glm::vec2 min = r.Min() * ppu, max = r.Max() * ppu;
        const float groupAlpha = ui::CanvasGroup::EffectiveAlpha(object);
        const std::vector<ui::Graphic*> graphics = object.GetComponents<ui::Graphic>();

        const ui::Slider* slider = object.GetComponent<ui::Slider>();
        if (slider && slider->IsActiveAndEnabled() && graphics.empty()) {
            const GLuint white = m_textures.White();
            glm::vec4 track = kSliderTrack, fill = kSliderFill;
            track.a *= groupAlpha;
            fill.a *= groupAlpha;
            m_batch.Quad(min, max, {0, 0}, {1, 1}, track, white);
            // With edges at 100 and 300 and a value of 0.25, the fill ends at 150.
            const float t = slider->NormalizedValue();
            m_batch.Quad(min, {min.x + (max.x - min.x) * t, max.y}, {0, 0}, {1, 1}, fill, white);
            ++m_elements;
        }

        for (const ui::Graphic* g : graphics) {
            if (!g->IsActiveAndEnabled()) continue;
            glm::vec4 colour = g->Color();
            colour.a *= groupAlpha;
            if (colour.a <= 0.0f) continue;
            if (const auto* image = dynamic_cast<const ui::Image*>(g)) {
                std::shared_ptr<const TextureData> sprite;
                if (m_sprites && !image->SpriteKey().empty()) sprite = m_sprites->FindSprite(image->SpriteKey());
                const GLuint texture = sprite ? m_textures.Get(sprite) : m_textures.White();
                glm::vec2 drawMax = max, uvMax{1.0f, 1.0f};
                // Quad and texture range are cut by the same fraction, so a sprite at 0.4 shows
                // its left 40 percent uncropped in height and unsqueezed in width.
                if (image->Type() == ui::ImageType::Filled) {
                    const float f = image->FillAmount();
                    drawMax.x = min.x + (max.x - min.x) * f;
                    uvMax.x = f;
                }
                m_batch.Quad(min, drawMax, {0.0f, 0.0f}, uvMax, colour, texture);
                ++m_elements;
            } else if (const auto* text = dynamic_cast<const ui::Text*>(g); text && text->IsRichText()) {
                DrawRichText(*text, min, max, ppu, colour);
            } else if (const auto* text = dynamic_cast<const ui::Text*>(g)) {
                // Font sizes are in canvas units; the vertical scale turns them into pixels, so
                // size 20 at 1.5 pixels per unit is laid out at 30.
                const float pixelSize = float(text->FontSize()) * ppu.y;
                const Rect pixels{min.x, min.y, max.x - min.x, max.y - min.y};
                const auto quads = m_font.Layout(text->GetText(), pixelSize, pixels, text->Alignment());
                if (quads.empty()) continue;
                const GLuint atlas = m_font.AtlasTexture(pixelSize);
                for (const GlyphQuad& q : quads) m_batch.Quad(q.Min, q.Max, q.UvMin, q.UvMax, colour, atlas, UiSampling::Coverage);
                ++m_elements;
            }
        }
    }
    for (const Transform* child : object.GetTransform().Children()) DrawObject(child->GetGameObject(), root, ppu);
}

void CanvasRenderer::DrawRichText(const ui::Text& text, glm::vec2 min, glm::vec2 max, glm::vec2 ppu,
                                  glm::vec4 colour) {
    const ui::RichText rich = ui::ParseRichText(text.GetText());
    struct Line {
        std::string Text;
        float Pixels;
        glm::vec4 Colour;
    };
    std::vector<Line> lines;
    float total = 0.0f;
    // The bound includes the text's size so that a trailing newline yields a last empty line:
    // "a\n" gives "a" and "", and empty text gives one empty line.
    for (size_t begin = 0; begin <= rich.Plain.size();) {
        size_t end = rich.Plain.find('\n', begin);
        if (end == std::string::npos) end = rich.Plain.size();
        const float pixels = float(rich.SizeAt(begin).value_or(text.FontSize())) * ppu.y;
        glm::vec4 lineColour = colour;
        // A colour tag replaces the graphic's RGB, but its alpha is multiplied by the alpha passed
        // in, which already holds the group's fade: 0.5 in a half-faded group becomes 0.25.
        if (auto c = rich.ColorAt(begin)) lineColour = glm::vec4(glm::vec3(*c), c->a * colour.a);
        lines.push_back({rich.Plain.substr(begin, end - begin), pixels, lineColour});
        total += m_font.LineHeight(pixels);
        begin = end + 1;
    }
    // Alignments are numbered row by row, three to a row: 5 gives row 1 and column 2, the middle
    // right.
    const int row = int(text.Alignment()) / 3;  // upper, middle, lower
    const int column = int(text.Alignment()) % 3;
    // For a box from 100 to 200 and 40 pixels of lines, the block's top is 200 for upper, 170 for
    // middle and 140 for lower.
    const float height = max.y - min.y;
    // Screen pixels have their origin at the bottom: the block's top edge first.
    float top = row == 0 ? max.y : row == 1 ? max.y - (height - total) * 0.5f : min.y + total;
    for (const Line& line : lines) {
        const float lineHeight = m_font.LineHeight(line.Pixels);
        const Rect pixels{min.x, top - lineHeight, max.x - min.x, lineHeight};
        top -= lineHeight;
        // Skipped only after the top has moved down, so blank lines keep their height.
        if (line.Text.empty()) continue;
        // The rectangle is exactly one line high, so only the column of the alignment is kept,
        // combined with the middle row.
        const auto quads = m_font.Layout(line.Text, line.Pixels, pixels, ui::TextAlignment(3 + column));
        if (quads.empty()) continue;
        const GLuint atlas = m_font.AtlasTexture(line.Pixels);
        for (const GlyphQuad& q : quads)
            m_batch.Quad(q.Min, q.Max, q.UvMin, q.UvMax, line.Colour, atlas, UiSampling::Coverage);
    }
    // The whole text counts as one element, however many lines it has.
    ++m_elements;
}

}  // namespace platform::sdl
