// Checks the game's window screenshots against what the content says should be on
// screen. Test-only; the window run that writes the pictures is tests/sdl/level_screenshots.sh.
//
//   png_probe level <level.png> <content dir> <level id> <track colour #RRGGBB>
//     The picture is not blank, the lower-middle band is mostly the track's colour, and
//     pencil colours of the level (its start pencils and the pencils lying on the track,
//     through the colour table) show around the squad's place on screen.
//   png_probe track <track.png> <content dir> <level id>
//     A frame of play reads as a track: no one colour (4 bits a channel) covers more than
//     80% of it, and the top band is sky, shades between the level's skyBottom and skyTop.
//   png_probe coloured <coloured.png> <uncoloured.png> <content dir> <picture name>
//     The picture's region colours (as its paint image has them) fill a good part of the
//     picture band of the coloured shot, clearly more than before it was coloured.
//   png_probe result|gallery|consent|gift <shot.png> ...
//     The named screen's own colours in their bands (see each probe below).
//
// Bands are fractions of the image (top-left origin), so the window's size does not
// matter. The scene is lit, so a lit colour counts as the expected one when it is a
// darker or lighter shade of it; the picture is drawn unlit and is matched closely.
// Exit 0 when every check passes; 1 with one line per failed check; 2 on bad input.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

using Json = nlohmann::json;

struct Rgb {
    double R = 0, G = 0, B = 0;
};

std::string Hex(const Rgb& c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", int(std::lround(c.R)), int(std::lround(c.G)), int(std::lround(c.B)));
    return text;
}

std::optional<Rgb> ParseHex(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    const std::string digits = text.substr(1, 6);
    char* end = nullptr;
    const unsigned long value = std::strtoul(digits.c_str(), &end, 16);
    if (*end) return std::nullopt;
    return Rgb{double((value >> 16) & 0xFF), double((value >> 8) & 0xFF), double(value & 0xFF)};
}

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<unsigned char> Pixels;  // RGBA, top row first

    Rgb At(int x, int y) const {
        const unsigned char* p = &Pixels[(size_t(y) * size_t(Width) + size_t(x)) * 4];
        return {double(p[0]), double(p[1]), double(p[2])};
    }
};

std::optional<Image> Load(const std::string& path) {
    Image image;
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &image.Width, &image.Height, &channels, 4);
    if (!data) return std::nullopt;
    image.Pixels.assign(data, data + size_t(image.Width) * size_t(image.Height) * 4);
    stbi_image_free(data);
    return image;
}

std::optional<Json> ReadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    return doc;
}

// A colour with its name, as the messages show it.
struct Expected {
    std::string Name;
    Rgb Colour;
};

// How close a pixel must be: a shade of the colour scaled by a factor in [MinScale,
// MaxScale], within Tolerance (0-255 units, straight-line distance).
struct Match {
    double MinScale = 1.0;
    double MaxScale = 1.0;
    double Tolerance = 10.0;

    bool Accepts(const Rgb& pixel, const Rgb& want) const {
        const double norm = want.R * want.R + want.G * want.G + want.B * want.B;
        if (norm <= 0.0) return std::hypot(pixel.R, pixel.G, pixel.B) <= Tolerance;
        const double scale = std::clamp((pixel.R * want.R + pixel.G * want.G + pixel.B * want.B) / norm, MinScale, MaxScale);
        return std::hypot(pixel.R - scale * want.R, pixel.G - scale * want.G, pixel.B - scale * want.B) <= Tolerance;
    }
};

// The scene under its light: the ambient alone darkens colours to about 0.4 of
// themselves, a light straight on brightens them a little.
constexpr Match kLit{0.25, 1.3, 24.0};
// The picture is drawn as its texture is; filtering at edges stays under this.
constexpr Match kUnlit{0.9, 1.1, 14.0};

struct Band {
    std::string Name;
    double X0, Y0, X1, Y1;  // fractions of width and height, top-left origin

    std::string Describe() const {
        char text[96];
        std::snprintf(text, sizeof text, "%s (x %.0f%%-%.0f%%, y %.0f%%-%.0f%% from the top)", Name.c_str(), X0 * 100,
                      X1 * 100, Y0 * 100, Y1 * 100);
        return text;
    }
};

struct BandCount {
    long Pixels = 0;
    std::vector<long> PerColour;  // pixels matching each expected colour (first match wins)
    std::map<int, long> Quantised;  // 4 bits a channel, for the "found" colours

    long Matched() const {
        long n = 0;
        for (long c : PerColour) n += c;
        return n;
    }
    double Share(long n) const { return Pixels ? double(n) / double(Pixels) : 0.0; }
    // The most common colours found, for a failure message.
    std::string Found(size_t top = 3) const {
        std::vector<std::pair<long, int>> order;
        for (const auto& [key, count] : Quantised) order.emplace_back(count, key);
        std::sort(order.rbegin(), order.rend());
        std::string text;
        for (size_t i = 0; i < order.size() && i < top; ++i) {
            const int key = order[i].second;
            const Rgb c{double(((key >> 8) & 0xF) * 17), double(((key >> 4) & 0xF) * 17), double((key & 0xF) * 17)};
            char part[48];
            std::snprintf(part, sizeof part, "%s%s %.0f%%", text.empty() ? "" : ", ", Hex(c).c_str(),
                          Share(order[i].first) * 100);
            text += part;
        }
        return text.empty() ? "nothing" : text;
    }
};

BandCount Count(const Image& image, const Band& band, const std::vector<Expected>& colours, const Match& match) {
    BandCount count;
    count.PerColour.assign(colours.size(), 0);
    const int x0 = int(band.X0 * image.Width), x1 = int(band.X1 * image.Width);
    const int y0 = int(band.Y0 * image.Height), y1 = int(band.Y1 * image.Height);
    for (int y = std::max(y0, 0); y < std::min(y1, image.Height); ++y) {
        for (int x = std::max(x0, 0); x < std::min(x1, image.Width); ++x) {
            const Rgb pixel = image.At(x, y);
            ++count.Pixels;
            ++count.Quantised[(int(pixel.R) >> 4) << 8 | (int(pixel.G) >> 4) << 4 | (int(pixel.B) >> 4)];
            for (size_t i = 0; i < colours.size(); ++i) {
                if (match.Accepts(pixel, colours[i].Colour)) {
                    ++count.PerColour[i];
                    break;
                }
            }
        }
    }
    return count;
}

std::string Names(const std::vector<Expected>& colours) {
    std::string text;
    for (const auto& c : colours) text += (text.empty() ? "" : ", ") + c.Name + " " + Hex(c.Colour);
    return text;
}

std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

class Report {
public:
    void Pass(const std::string& line) { std::printf("ok: %s\n", line.c_str()); }
    void Fail(const std::string& line) {
        std::printf("FAILED: %s\n", line.c_str());
        m_failed = true;
    }
    int Exit() const { return m_failed ? 1 : 0; }

private:
    bool m_failed = false;
};

// A picture of one flat colour (or nearly) is what a dead pipeline leaves.
void CheckNotBlank(Report& report, const Image& image, const std::string& what) {
    const BandCount all = Count(image, {"the whole picture", 0, 0, 1, 1}, {}, kUnlit);
    long top = 0;
    for (const auto& [key, count] : all.Quantised) top = std::max(top, count);
    const std::string line = what + " " + std::to_string(image.Width) + "x" + std::to_string(image.Height) + ": " +
                             std::to_string(all.Quantised.size()) + " colours, the commonest covers " +
                             Percent(all.Share(top));
    if (all.Quantised.size() >= 8 && all.Share(top) < 0.97) report.Pass(line);
    else report.Fail(line + " (expected at least 8 colours and none over 97%): looks blank; found " + all.Found());
}

// ColorType numbers by the names the level documents use.
const std::map<std::string, int> kColourTypes = {{"Red", 1},    {"Green", 2},  {"Blue", 3},  {"Orange", 4}, {"Pink", 5},
                                                 {"Yellow", 6}, {"Violet", 7}, {"White", 8}, {"Grey", 9}};

std::string ColourName(int type) {
    for (const auto& [name, value] : kColourTypes)
        if (value == type) return name;
    return "colour " + std::to_string(type);
}

// The colour table's entries by ColorType (ColorsConfig in GameConfigs.json).
std::map<int, Json> ColourTable(const Json& gameConfigs) {
    std::map<int, Json> table;
    for (const auto& config : gameConfigs.value("Configs", Json::array()))
        if (config.value("$type", "") == "ColorsConfig")
            for (const auto& entry : config.value("m_settings", Json::array())) table[entry.value("type", 0)] = entry;
    return table;
}

int ProbeLevel(const std::string& shotPath, const std::string& content, const std::string& levelId, const std::string& trackHex) {
    const auto shot = Load(shotPath);
    const auto level = ReadJson(content + "/levels/" + levelId + ".json");
    const auto configs = ReadJson(content + "/resources/GameConfigs.json");
    const auto track = ParseHex(trackHex);
    if (!shot || !level || !configs || !track) {
        std::fprintf(stderr, "png_probe: cannot read %s\n",
                     !shot ? shotPath.c_str() : !level ? (levelId + ".json").c_str() : !configs ? "GameConfigs.json" : trackHex.c_str());
        return 2;
    }
    const auto table = ColourTable(*configs);

    // The squad starts with these and picks up the ones lying on the track.
    std::vector<int> types;
    auto add = [&](const std::string& name) {
        if (name == "Random") {
            for (const auto& [type, entry] : table)
                if (entry.value("available", false)) types.push_back(type);
        } else if (const auto it = kColourTypes.find(name); it != kColourTypes.end()) {
            types.push_back(it->second);
        }
    };
    for (const auto& name : level->value("startPencils", Json::array())) add(name.get<std::string>());
    for (const auto& item : level->value("items", Json::array()))
        if (item.value("type", "") == "pencils" || item.value("type", "") == "epic") add(item.value("color", ""));
    std::sort(types.begin(), types.end());
    types.erase(std::unique(types.begin(), types.end()), types.end());

    std::vector<Expected> pencils;
    for (int type : types) {
        const auto it = table.find(type);
        if (it == table.end()) continue;
        for (const auto& material : it->second.value("pencilMaterials", Json::array()))
            for (const char* key : {"FrontColor", "BackColor"})
                if (const auto c = ParseHex(material.value(key, ""))) pencils.push_back({ColourName(type), *c});
        if (const auto c = ParseHex(it->second.value("trailColor", ""))) pencils.push_back({ColourName(type), *c});
    }
    // A material's front colour is often its trail's too.
    std::vector<Expected> distinct;
    for (const auto& c : pencils)
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const Expected& d) { return d.Name == c.Name && Hex(d.Colour) == Hex(c.Colour); }))
            distinct.push_back(c);
    pencils = std::move(distinct);
    if (pencils.empty()) {
        std::fprintf(stderr, "png_probe: no pencil colours found for %s\n", levelId.c_str());
        return 2;
    }

    Report report;
    CheckNotBlank(report, *shot, shotPath);

    // The camera looks down the track from behind the squad: the ground fills the
    // bottom of the screen, below the squad.
    const Band ground{"track, lower-middle band", 0.25, 0.75, 0.75, 0.95};
    const BandCount groundCount = Count(*shot, ground, {{"track", *track}}, kLit);
    const std::string groundLine = ground.Describe() + ": expected at least 50% shades of the track's " + Hex(*track) +
                                   ", found " + Percent(groundCount.Share(groundCount.Matched()));
    if (groundCount.Share(groundCount.Matched()) >= 0.5) report.Pass(groundLine);
    else report.Fail(groundLine + "; commonest colours there: " + groundCount.Found());

    // The squad keeps to the same place on screen, the camera following it.
    const Band squad{"squad", 0.1, 0.55, 0.9, 0.8};
    const BandCount squadCount = Count(*shot, squad, pencils, kLit);
    std::string perColour;
    std::map<std::string, long> byName;
    for (size_t i = 0; i < pencils.size(); ++i) byName[pencils[i].Name] += squadCount.PerColour[i];
    for (const auto& [name, n] : byName)
        if (n) perColour += (perColour.empty() ? "" : ", ") + name + " " + Percent(squadCount.Share(n));
    const std::string squadLine = squad.Describe() + ": expected at least 1% pencil colours of " + levelId + " (" +
                                  Names(pencils) + "), found " + Percent(squadCount.Share(squadCount.Matched())) +
                                  (perColour.empty() ? "" : " (" + perColour + ")");
    if (squadCount.Share(squadCount.Matched()) >= 0.01) report.Pass(squadLine);
    else report.Fail(squadLine + "; commonest colours there: " + squadCount.Found());
    return report.Exit();
}

// The distance from a pixel to the nearest shade (the vignette darkens the view's edges)
// of a colour between two colours.
double FromGradient(const Rgb& pixel, const Rgb& a, const Rgb& b) {
    double best = 1e9;
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const Rgb c{a.R + t * (b.R - a.R), a.G + t * (b.G - a.G), a.B + t * (b.B - a.B)};
        const double norm = c.R * c.R + c.G * c.G + c.B * c.B;
        const double scale = norm > 0.0 ? std::clamp((pixel.R * c.R + pixel.G * c.G + pixel.B * c.B) / norm, 0.55, 1.1) : 1.0;
        best = std::min(best, std::hypot(pixel.R - scale * c.R, pixel.G - scale * c.G, pixel.B - scale * c.B));
    }
    return best;
}

int ProbeTrack(const std::string& shotPath, const std::string& content, const std::string& levelId) {
    const auto shot = Load(shotPath);
    const auto level = ReadJson(content + "/levels/" + levelId + ".json");
    if (!shot || !level) {
        std::fprintf(stderr, "png_probe: cannot read %s\n", !shot ? shotPath.c_str() : (levelId + ".json").c_str());
        return 2;
    }
    auto colour = [&](const char* key, Rgb fallback) {
        const Json c = level->value(key, Json::array());
        if (!c.is_array() || c.size() < 3) return fallback;
        return Rgb{c[0].get<double>() * 255.0, c[1].get<double>() * 255.0, c[2].get<double>() * 255.0};
    };
    // The level builder's defaults when a document leaves them out.
    const Rgb top = colour("skyTop", {0.45 * 255, 0.70 * 255, 0.95 * 255});
    const Rgb bottom = colour("skyBottom", {0.95 * 255, 0.90 * 255, 0.80 * 255});

    Report report;
    const BandCount all = Count(*shot, {"the whole frame", 0, 0, 1, 1}, {}, kUnlit);
    long commonest = 0;
    for (const auto& [key, count] : all.Quantised) commonest = std::max(commonest, count);
    constexpr double kMostOfOneColour = 0.8;
    const std::string allLine = "the whole frame: the commonest colour (4 bits a channel) covers " +
                                Percent(all.Share(commonest)) + ", expected at most " + Percent(kMostOfOneColour);
    if (all.Share(commonest) <= kMostOfOneColour) report.Pass(allLine);
    else report.Fail(allLine + "; commonest colours: " + all.Found());

    // Left of the pause button at the top of the HUD: the sky over the horizon.
    const Band sky{"sky", 0.0, 0.0, 0.8, 0.06};
    constexpr double kSkyTolerance = 28.0, kSkyShare = 0.6;
    long skyPixels = 0, total = 0;
    const int y1 = int(sky.Y1 * shot->Height), x1 = int(sky.X1 * shot->Width);
    for (int y = 0; y < y1; ++y)
        for (int x = 0; x < x1; ++x) {
            ++total;
            skyPixels += FromGradient(shot->At(x, y), bottom, top) <= kSkyTolerance;
        }
    const double share = total ? double(skyPixels) / double(total) : 0.0;
    const std::string skyLine = sky.Describe() + ": expected at least " + Percent(kSkyShare) + " sky between " +
                                Hex(bottom) + " and " + Hex(top) + ", found " + Percent(share);
    if (share >= kSkyShare) report.Pass(skyLine);
    else report.Fail(skyLine + "; commonest colours there: " + Count(*shot, sky, {}, kUnlit).Found());
    return report.Exit();
}

// A picture's region colours as its paint image has them: the commonest colour of each
// region's texels (a region's texels also hold the line art's strokes over it).
std::vector<Expected> RegionColours(const Json& config, const Image& paint, const Image& regions,
                                    const std::string& pictureName) {
    std::vector<Expected> colours;
    for (const auto& item : config.value("m_items", Json::array())) {
        const Json picture = item.value("Picture", Json::object());
        if (picture.value("Name", "") != pictureName) continue;
        for (const auto& part : picture.value("Parts", Json::array())) {
            const int value = part.value("RegionValue", 0);
            std::map<long, long> counts;
            for (int y = 0; y < regions.Height; ++y)
                for (int x = 0; x < regions.Width; ++x)
                    if (int(regions.At(x, y).R) == value) {
                        const Rgb c = paint.At(x, y);
                        ++counts[long(c.R) << 16 | long(c.G) << 8 | long(c.B)];
                    }
            const auto top = std::max_element(counts.begin(), counts.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; });
            if (top == counts.end()) continue;
            const long rgb = top->first;
            colours.push_back({ColourName(part.value("Color", 0)) + " region",
                               {double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)}});
        }
    }
    return colours;
}

// The gallery's first room with its pictures revealed: the middle frame shows the picture
// coloured in (at least three of its regions' colours), not its cover.
int ProbeGallery(const std::string& shotPath, const std::string& content, const std::string& pictureName) {
    const auto shot = Load(shotPath);
    const auto config = ReadJson(content + "/pictures/coloring_config.json");
    const auto paint = Load(content + "/pictures/" + pictureName + "/paint.png");
    const auto regions = Load(content + "/pictures/" + pictureName + "/regions.png");
    if (!shot || !config || !paint || !regions) {
        std::fprintf(stderr, "png_probe: cannot read %s or the picture %s\n", shotPath.c_str(), pictureName.c_str());
        return 2;
    }
    const std::vector<Expected> colours = RegionColours(*config, *paint, *regions, pictureName);
    Report report;
    CheckNotBlank(report, *shot, shotPath);
    // The room's camera frames the back wall; its middle frame sits at the screen's centre.
    const Band frame{"middle frame", 0.4, 0.43, 0.6, 0.56};
    const BandCount count = Count(*shot, frame, colours, kLit);
    constexpr double kRegionShare = 0.01;
    size_t shown = 0;
    std::string perRegion;
    for (size_t i = 0; i < colours.size(); ++i) {
        shown += count.Share(count.PerColour[i]) >= kRegionShare;
        perRegion += (perRegion.empty() ? "" : ", ") + colours[i].Name + " " + Hex(colours[i].Colour) + " " +
                     Percent(count.Share(count.PerColour[i]));
    }
    const std::string line = frame.Describe() + ": " + std::to_string(shown) + " of the " + pictureName +
                             "'s region colours at " + Percent(kRegionShare) + " or more (" + perRegion + ")";
    if (shown >= 3 || (shown == colours.size() && shown > 0)) report.Pass(line);
    else report.Fail(line + "; commonest colours there: " + count.Found());
    return report.Exit();
}

int ProbeColoured(const std::string& colouredPath, const std::string& beforePath, const std::string& content,
                  const std::string& pictureName) {
    const auto coloured = Load(colouredPath);
    const auto before = Load(beforePath);
    const auto config = ReadJson(content + "/pictures/coloring_config.json");
    const auto paint = Load(content + "/pictures/" + pictureName + "/paint.png");
    const auto regions = Load(content + "/pictures/" + pictureName + "/regions.png");
    if (!coloured || !before || !config || !paint || !regions || paint->Width != regions->Width ||
        paint->Height != regions->Height) {
        std::fprintf(stderr, "png_probe: cannot read %s\n",
                     !coloured ? colouredPath.c_str()
                     : !before ? beforePath.c_str()
                               : ("the picture " + pictureName + " under " + content + "/pictures").c_str());
        return 2;
    }

    // Each region's colour as the paint image has it: the commonest colour of its texels
    // (a region's texels also hold the line art's strokes over it).
    std::vector<Expected> colours;
    for (const auto& item : config->value("m_items", Json::array())) {
        const Json picture = item.value("Picture", Json::object());
        if (picture.value("Name", "") != pictureName) continue;
        for (const auto& part : picture.value("Parts", Json::array())) {
            const int value = part.value("RegionValue", 0);
            std::map<long, long> counts;
            for (int y = 0; y < regions->Height; ++y)
                for (int x = 0; x < regions->Width; ++x)
                    if (int(regions->At(x, y).R) == value) {
                        const Rgb c = paint->At(x, y);
                        ++counts[long(c.R) << 16 | long(c.G) << 8 | long(c.B)];
                    }
            const auto top = std::max_element(counts.begin(), counts.end(),
                                              [](const auto& a, const auto& b) { return a.second < b.second; });
            if (top == counts.end()) continue;
            const long rgb = top->first;
            colours.push_back({ColourName(part.value("Color", 0)) + " region",
                               {double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF)}});
        }
    }
    if (colours.empty()) {
        std::fprintf(stderr, "png_probe: the picture %s has no regions in coloring_config.json\n", pictureName.c_str());
        return 2;
    }

    Report report;
    CheckNotBlank(report, *coloured, colouredPath);

    // The colouring camera frames the picture in the middle of the screen.
    const Band picture{"picture", 0.05, 0.3, 0.95, 0.82};
    const BandCount after = Count(*coloured, picture, colours, kUnlit);
    const BandCount was = Count(*before, picture, colours, kUnlit);
    constexpr double kRegionShare = 0.01;
    constexpr size_t kRegionsShown = 3;
    size_t shown = 0;
    std::string perRegion;
    for (size_t i = 0; i < colours.size(); ++i) {
        shown += after.Share(after.PerColour[i]) >= kRegionShare;
        perRegion += (perRegion.empty() ? "" : ", ") + colours[i].Name + " " + Hex(colours[i].Colour) + " " +
                     Percent(after.Share(after.PerColour[i]));
    }
    const std::string regionLine = picture.Describe() + " of " + colouredPath + ": expected at least " +
                                   std::to_string(kRegionsShown) + " of " + pictureName + "'s region colours over " +
                                   Percent(kRegionShare) + " each, found " + std::to_string(shown) + " (" + perRegion + ")";
    if (shown >= kRegionsShown) report.Pass(regionLine);
    else report.Fail(regionLine + "; commonest colours there: " + after.Found());

    constexpr double kMoreColoured = 0.15;
    const double gained = after.Share(after.Matched()) - was.Share(was.Matched());
    const std::string gainLine = "picture: region colours cover " + Percent(after.Share(after.Matched())) +
                                 " of the band once coloured against " + Percent(was.Share(was.Matched())) + " in " +
                                 beforePath + ", expected at least " + Percent(kMoreColoured) + " more";
    if (gained >= kMoreColoured) report.Pass(gainLine);
    else report.Fail(gainLine + "; commonest colours of the coloured band: " + after.Found());
    return report.Exit();
}

struct BandCheck {
    Band Where;
    Expected Colour;
    double Share;
    const Match* How = nullptr;  // the probe's match when not set
};

// Each band of the shot must be covered at least to its share by its colour.
int ProbeBands(const std::string& shotPath, const std::vector<BandCheck>& checks, const Match& match = kUnlit) {
    const auto shot = Load(shotPath);
    if (!shot) {
        std::fprintf(stderr, "png_probe: cannot read %s\n", shotPath.c_str());
        return 2;
    }
    Report report;
    CheckNotBlank(report, *shot, shotPath);
    for (const BandCheck& check : checks) {
        const BandCount count = Count(*shot, check.Where, {check.Colour}, check.How ? *check.How : match);
        const std::string line = check.Where.Describe() + ": expected at least " + Percent(check.Share) + " " +
                                 check.Colour.Name + " " + Hex(check.Colour.Colour) + ", found " +
                                 Percent(count.Share(count.Matched()));
        if (count.Share(count.Matched()) >= check.Share) report.Pass(line);
        else report.Fail(line + "; commonest colours there: " + count.Found());
    }
    return report.Exit();
}

// The result panel after a won level with the coins counter over it: the counter's coin
// at the top, the title in gold, the coins widget's green button (the templates' colours,
// core/ui/panels/stock_panel_templates.cpp and gamecore/result/result_panel_templates.cpp).
int ProbeResult(const std::string& shotPath) {
    return ProbeBands(shotPath, {
        {{"coins counter", 0.33, 0.11, 0.43, 0.17}, {"coin gold", {255, 204, 51}}, 0.3},
        {{"title", 0.2, 0.19, 0.8, 0.25}, {"title gold", {255, 217, 64}}, 0.03},
        {{"coins widget's button", 0.26, 0.545, 0.74, 0.595}, {"button green", {64, 179, 77}}, 0.5},
    });
}

// The privacy popup of a first start: its card, the game's name in green in the welcome,
// and the accept button greyed while the toggle is off (services/consent/gdpr_views.cpp).
int ProbeConsent(const std::string& shotPath) {
    return ProbeBands(shotPath, {
        {{"card", 0.1, 0.38, 0.9, 0.44}, {"card blue", {31, 36, 56}}, 0.6},
        {{"game name", 0.3, 0.195, 0.7, 0.23}, {"welcome green", {77, 217, 99}}, 0.08},
        {{"accept button", 0.27, 0.765, 0.73, 0.825}, {"button grey", {102, 107, 122}}, 0.5},
    });
}

// The game's gift panel after a level: its 3D gift box, lit, in the middle of the screen
// over the panel's dark blue shade (meta/gifts/gifts_templates.cpp: the box's red).
// Lit faces only: the dark red of a picture's roof behind another panel does not count.
int ProbeGift(const std::string& shotPath) {
    constexpr Match kLitFaces{0.6, 1.3, 30.0};
    return ProbeBands(shotPath, {{{"gift box", 0.4, 0.4, 0.6, 0.5}, {"box red", {230, 64, 89}}, 0.25}}, kLitFaces);
}

// The gun finale: the cannon's red barrel at the lower right, and the picture's paper
// above it with the shot pencils crossing it.
int ProbeGun(const std::string& shotPath) {
    // The barrel's and the paper's colours in the gun's pieces and the picture template.
    return ProbeBands(shotPath, {{{"cannon", 0.7, 0.8, 1.0, 1.0}, {"barrel red", {217, 89, 64}}, 0.04, &kLit},
                                 {{"picture", 0.05, 0.3, 0.95, 0.8}, {"paper white", {255, 255, 255}}, 0.2, &kUnlit}});
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 5 && args[0] == "level") return ProbeLevel(args[1], args[2], args[3], args[4]);
    if (args.size() == 4 && args[0] == "track") return ProbeTrack(args[1], args[2], args[3]);
    if (args.size() == 5 && args[0] == "coloured") return ProbeColoured(args[1], args[2], args[3], args[4]);
    if (args.size() == 2 && args[0] == "result") return ProbeResult(args[1]);
    if (args.size() == 4 && args[0] == "gallery") return ProbeGallery(args[1], args[2], args[3]);
    if (args.size() == 2 && args[0] == "consent") return ProbeConsent(args[1]);
    if (args.size() == 2 && args[0] == "gift") return ProbeGift(args[1]);
    if (args.size() == 2 && args[0] == "gun") return ProbeGun(args[1]);
    std::fprintf(stderr,
                 "usage: png_probe level <level.png> <content dir> <level id> <track #RRGGBB>\n"
                 "       png_probe track <track.png> <content dir> <level id>\n"
                 "       png_probe coloured <coloured.png> <uncoloured.png> <content dir> <picture name>\n"
                 "       png_probe result <result.png>\n"
                 "       png_probe gallery <gallery.png> <content dir> <picture name>\n"

                 "       png_probe consent <consent.png>\n"
                 "       png_probe gift <gift.png>\n");
    return 2;
}
