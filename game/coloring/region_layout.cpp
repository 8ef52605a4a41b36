/*
 * Reduces the texels holding one value to rectangles, stores rectangle lists as lines of text and
 * averages them into a centre. ComputeRegionRects sweeps the map row by row, carrying open runs
 * from one row to the next. FormatRegionLayouts and ReadRegionLayouts share one line format, so
 * the order of the numbers has to change in both together. The reader checks each line by itself
 * and drops a bad one without giving up the rest. No state outlives a call.
 */
#include "game/coloring/region_layout.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <set>
#include <utility>

#include "platform/log/log.h"

namespace game::coloring {

// For value 1 in a 3x3 map with rows 1 1 0, 1 1 0 and 1 0 0 from the bottom, run (0, 2) opens at
// row 0 and is carried through row 1. Row 2 has run (0, 1) instead, so {0, 0, 2, 2} closes there
// and {0, 2, 1, 3} closes after the last row.
std::vector<RegionRect> ComputeRegionRects(std::span<const std::uint8_t> values, int width, int height, int value) {
    std::vector<RegionRect> rects;
    // The factors are widened before multiplying so that a large map cannot overflow int; too few
    // values give an empty list instead of a read past the end.
    if (width <= 0 || height <= 0 || values.size() < static_cast<size_t>(width) * static_cast<size_t>(height)) return rects;
    const auto in = [&](int x, int y) {
        return static_cast<int>(values[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]) == value;
    };
    std::map<std::pair<int, int>, int> open;  // (x0, x1) -> first row
    // The extra pass at y == height reads no texels and leaves next empty, which closes the runs
    // that reach the top row.
    for (int y = 0; y <= height; ++y) {
        std::map<std::pair<int, int>, int> next;
        if (y < height) {
            for (int x = 0; x < width;) {
                if (!in(x, y)) {
                    ++x;
                    continue;
                }
                const int x0 = x;
                while (x < width && in(x, y)) ++x;
                const auto run = std::make_pair(x0, x);
                // A run carries on only when both of its ends match; one texel more or less starts
                // a new rectangle.
                const auto found = open.find(run);
                next[run] = found != open.end() ? found->second : y;
                // Carried runs leave open, so whatever remains there after the row has ended and
                // can be closed.
                if (found != open.end()) open.erase(found);
            }
        }
        for (const auto& [run, firstRow] : open) rects.push_back({run.first, firstRow, run.second, y});
        open = std::move(next);
    }
    return rects;
}

// The comment has to be a single line, since only its start gets the '#'.
std::string FormatRegionLayouts(const std::vector<RegionLayout>& layouts, std::string_view comment) {
    std::string text;
    if (!comment.empty()) text += platform::Str("# ", comment, "\n");
    for (const RegionLayout& layout : layouts) {
        text += platform::Str(layout.Value, " ", layout.Width, " ", layout.Height);
        for (const RegionRect& r : layout.Rects) text += platform::Str(" ", r.X0, " ", r.Y0, " ", r.X1, " ", r.Y1);
        text += '\n';
    }
    return text;
}

namespace {

// The whole numbers of a line; false when anything else is in it.
bool Numbers(std::string_view line, std::vector<int>& out) {
    out.clear();
    const char* at = line.data();
    const char* end = at + line.size();
    while (at < end) {
        if (*at == ' ' || *at == '\t' || *at == '\r') {
            ++at;
            continue;
        }
        int number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        // from_chars stops at the first character it cannot use, so "12a" parses as 12 and is
        // refused for the 'a' that follows; a number too big for int is refused through error.
        if (error != std::errc() || (next < end && *next != ' ' && *next != '\t' && *next != '\r')) return false;
        out.push_back(number);
        at = next;
    }
    return true;
}

}  // namespace

std::vector<RegionLayout> ReadRegionLayouts(std::string_view text, std::vector<std::string>* problems) {
    std::vector<RegionLayout> layouts;
    std::set<int> seen;
    std::vector<int> numbers;
    int lineNumber = 0;
    const auto refuse = [&](std::string why) {
        if (problems) problems->push_back(platform::Str("line ", lineNumber, ": ", why));
    };
    while (!text.empty()) {
        // Without a final newline find returns npos; both min calls keep the cut inside the text,
        // as remove_prefix past the end is undefined.
        const size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        ++lineNumber;
        // Skipped lines are already counted, so reported line numbers match the text. A '#' counts
        // only in the first column; after a space the line is parsed as numbers and refused.
        if (line.find_first_not_of(" \t\r") == std::string_view::npos || line.front() == '#') continue;
        if (!Numbers(line, numbers)) {
            refuse("not whole numbers");
            continue;
        }
        // The size is tested first because the unsigned subtraction would wrap below 3. Two
        // rectangles make 3 + 2 * 4 = 11 numbers.
        if (numbers.size() < 3 || (numbers.size() - 3) % 4 != 0) {
            refuse(platform::Str(numbers.size(), " numbers are not a value, a size and rectangles of four"));
            continue;
        }
        RegionLayout layout{numbers[0], numbers[1], numbers[2], {}};
        if (layout.Width <= 0 || layout.Height <= 0) {
            refuse(platform::Str("size ", layout.Width, "x", layout.Height, " is not positive"));
            continue;
        }
        bool ok = true;
        for (size_t i = 3; i < numbers.size() && ok; i += 4) {
            const RegionRect r{numbers[i], numbers[i + 1], numbers[i + 2], numbers[i + 3]};
            ok = r.X0 >= 0 && r.Y0 >= 0 && r.X1 <= layout.Width && r.Y1 <= layout.Height && r.X0 < r.X1 && r.Y0 < r.Y1;
            if (!ok) refuse(platform::Str("rectangle ", (i - 3) / 4, " (", r.X0, " ", r.Y0, " ", r.X1, " ", r.Y1,
                                          ") is empty or leaves the map"));
            else layout.Rects.push_back(r);
        }
        if (!ok) continue;
        // A value is recorded only once its line has passed the other checks, so a refused line
        // does not block a later good one with the same value.
        if (!seen.insert(layout.Value).second) {
            refuse(platform::Str("value ", layout.Value, " again"));
            continue;
        }
        layouts.push_back(std::move(layout));
    }
    return layouts;
}

// The rectangles must not overlap, or shared texels weigh twice. {0, 0, 2, 2} and {0, 2, 1, 3} on
// a 3x3 map sum to x = 4 + 0.5 over 5 texels, so the centre's x is 0.9 / 3 = 0.3.
glm::vec2 RegionRectsCentre(const std::vector<RegionRect>& rects, int width, int height) {
    // The sums of the texels' middles, exact in doubles (halves far below 2^52): the same
    // value a texel-by-texel scan adds up.
    double sumX = 0.0, sumY = 0.0;
    long long count = 0;
    for (const RegionRect& r : rects) {
        const long long w = r.X1 - r.X0, h = r.Y1 - r.Y0;
        sumX += static_cast<double>(h) * static_cast<double>(w) * static_cast<double>(r.X0 + r.X1) / 2.0;
        sumY += static_cast<double>(w) * static_cast<double>(h) * static_cast<double>(r.Y0 + r.Y1) / 2.0;
        count += w * h;
    }
    if (count == 0 || width <= 0 || height <= 0) return glm::vec2(0.5f);
    return {static_cast<float>(sumX / static_cast<double>(count) / width),
            static_cast<float>(sumY / static_cast<double>(count) / height)};
}

}  // namespace game::coloring
