#pragma once
// A line (or block) of text. Headless: only the data a renderer will need.

#include <string>

#include "platform/ui/graphic.h"

namespace platform::ui {

enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string text) : m_text(std::move(text)) {}

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { Change(m_text, text); }
    int FontSize() const { return m_fontSize; }
    // At least 1.
    void SetFontSize(int size) { Change(m_fontSize, size < 1 ? 1 : size); }
    TextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { Change(m_alignment, alignment); }
    // The text holds rich-text tags (rich_text.h): the window draws each line in the size
    // and colour its first character has, and shows the tags' text only.
    bool IsRichText() const { return m_richText; }
    void SetRichText(bool rich) { Change(m_richText, rich); }

    bool CloneInto(GameObject& target) const override {
        auto& c = target.AddComponent<Text>(m_text);
        CopyGraphicTo(c);
        c.m_fontSize = m_fontSize;
        c.m_alignment = m_alignment;
        c.m_richText = m_richText;
        return true;
    }

private:
    std::string m_text;
    int m_fontSize = 14;
    TextAlignment m_alignment = TextAlignment::UpperLeft;
    bool m_richText = false;
};

}  // namespace platform::ui
