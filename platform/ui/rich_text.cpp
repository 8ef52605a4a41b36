/*
 * Turns tagged markup into plain text plus style spans, and answers questions about them.
 * ParseRichText reads the input once, left to right, adding literal text to Plain and recording
 * each accepted tag as a span measured in bytes of Plain. Spans stay in the order their tags
 * opened, and the lookups by position rely on that: a later match overrides an earlier one.
 */
#include "platform/ui/rich_text.h"

#include <charconv>

namespace platform::ui {

namespace {

// Reads two hex digits per channel; with six digits alpha keeps its initial 1. #FF8000 gives about
// (1, 0.502, 0, 1).
std::optional<glm::vec4> ParseColor(std::string_view hex) {
    if (hex.empty() || hex.front() != '#') return std::nullopt;
    hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    glm::vec4 color{1.0f};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        const auto part = hex.substr(i * 2, 2);
        const auto [end, error] = std::from_chars(part.data(), part.data() + 2, value, 16);
        // from_chars stops without an error after a valid first digit, so the end check is what
        // rejects a pair such as 1G.
        if (error != std::errc() || end != part.data() + 2) return std::nullopt;
        color[static_cast<int>(i)] = float(value) / 255.0f;
    }
    return color;
}

// The whole text must be a number of at least 1: 12px, 0 and a value too large for int all give
// nullopt, and the tag then stays in the text.
std::optional<int> ParseSize(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
    return value;
}

}  // namespace

// For a<size=20>bc</size>d, Plain becomes abcd and the span covers bytes 1 to 3, End excluded.
RichText ParseRichText(std::string_view text) {
    RichText out;
    // Open spans by kind, innermost last.
    std::vector<size_t> open;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            out.Plain += text[i++];
            continue;
        }
        const size_t close = text.find('>', i);
        if (close == std::string_view::npos) {
            out.Plain += text.substr(i);
            break;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        RichSpan span;
        span.Begin = out.Plain.size();
        bool known = false;
        if (tag.starts_with("color=")) {
            span.Color = ParseColor(tag.substr(6));
            known = span.Color.has_value();
        } else if (tag.starts_with("size=")) {
            span.Size = ParseSize(tag.substr(5));
            known = span.Size.has_value();
        } else if (tag.starts_with("link=\"") && tag.size() >= 7 && tag.back() == '"') {
            // Seven is the six characters up to the opening quote plus the closing one: link="ab"
            // has nine, leaving two. The size check above stops a lone quote from counting as
            // both.
            span.Link = std::string(tag.substr(6, tag.size() - 7));
            known = true;
        } else if (tag == "/color" || tag == "/size" || tag == "/link") {
            const std::string_view kind = tag.substr(1);
            for (auto it = open.rbegin(); it != open.rend(); ++it) {
                RichSpan& candidate = out.Spans[*it];
                const bool matches = (kind == "color" && candidate.Color) || (kind == "size" && candidate.Size) ||
                                     (kind == "link" && !candidate.Link.empty());
                if (!matches) continue;
                candidate.End = out.Plain.size();
                // base() of a reverse iterator points one past its element, hence the next(). Just
                // this entry leaves the list, so a size opened inside a closed color stays open.
                open.erase(std::next(it).base());
                break;
            }
            i = close + 1;
            continue;
        }
        if (!known) {
            out.Plain += text.substr(i, close - i + 1);
            i = close + 1;
            continue;
        }
        open.push_back(out.Spans.size());
        out.Spans.push_back(std::move(span));
        i = close + 1;
    }
    // Spans left open run to the end.
    for (size_t index : open) out.Spans[index].End = out.Plain.size();
    return out;
}

std::string RichText::LinkOnLine(size_t line) const {
    size_t begin = 0;
    for (size_t n = 0; n < line; ++n) {
        const size_t next = Plain.find('\n', begin);
        if (next == std::string::npos) return {};
        begin = next + 1;
    }
    // On the last line find returns npos, which min turns into the text's length.
    const size_t end = std::min(Plain.find('\n', begin), Plain.size());
    for (const RichSpan& span : Spans)
        if (!span.Link.empty() && span.Begin >= begin && span.Begin < end) return span.Link;
    return {};
}

std::optional<glm::vec4> RichText::ColorAt(size_t at) const {
    std::optional<glm::vec4> color;
    for (const RichSpan& span : Spans)
        if (span.Color && at >= span.Begin && at < span.End) color = span.Color;
    return color;
}

std::optional<int> RichText::SizeAt(size_t at) const {
    std::optional<int> size;
    for (const RichSpan& span : Spans)
        if (span.Size && at >= span.Begin && at < span.End) size = span.Size;
    return size;
}

}  // namespace platform::ui
