#pragma once
// Rich text as the consent texts use it: colour and size spans and links, written as
// <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>, <size=N> ... </size> and
// <link="address"> ... </link>. Parsing gives the plain text and the spans over it (byte
// offsets into the plain text); anything else that looks like a tag stays text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform::ui {

struct RichSpan {
    size_t Begin = 0;  // in the plain text
    size_t End = 0;
    std::optional<glm::vec4> Color;
    std::optional<int> Size;
    std::string Link;
};

struct RichText {
    std::string Plain;
    std::vector<RichSpan> Spans;

    // The link whose text starts on the given line of the plain text (lines split at '\n'),
    // the first one when several do; empty when none.
    std::string LinkOnLine(size_t line) const;
    // The colour and size in force at a byte of the plain text (innermost span wins).
    std::optional<glm::vec4> ColorAt(size_t at) const;
    std::optional<int> SizeAt(size_t at) const;
};

RichText ParseRichText(std::string_view text);

}  // namespace platform::ui
