/*
 * Turns a list of arguments into one edit of mask files. RunMaskTool answers help requests, parses
 * the rest into name and value pairs and hands them, wrapped in a Command, to the function for the
 * named command. That function collects its options, stops on bad usage, loads the images, works
 * on them in memory and saves only once the work has succeeded. Usage errors gather in the Command
 * and give exit code 2, while failures of files or baking return 1 at once.
 */
#include "tools/masktool/cli.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "platform/json/serializer.h"
#include "tools/masktool/mask_baker.h"

namespace tools::masktool {

namespace {

// What create and change write next to the mask: the region's slot count and anchors,
// in the member names of a region in the picture data.
struct AnchorsFile {
    int MaskParts = 0;
    std::vector<game::coloring::PicturePoint> PointsPositions;

    // The quoted names are the JSON keys shown in the help text, so the two must change together.
    template <class V>
    void Visit(V& v) {
        v("MaskParts", MaskParts);
        v("PointsPositions", PointsPositions);
    }
};

// Values are keyed without the leading dashes. A non-empty Error means parsing stopped early and
// Values may be incomplete. Find returns a pointer into the map, valid as long as the Options
// object lives and the entry stays.
struct Options {
    std::map<std::string, std::string> Values;
    std::string Error;

    const std::string* Find(const std::string& name) const {
        auto it = Values.find(name);
        return it == Values.end() ? nullptr : &it->second;
    }
};

Options ParseOptions(const std::vector<std::string>& args, size_t first) {
    Options options;
    for (size_t i = first; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 || arg.size() < 3) {
            options.Error = "unexpected argument '" + arg + "'";
            return options;
        }
        if (i + 1 >= args.size()) {
            options.Error = "option " + arg + " needs a value";
            return options;
        }
        // The next argument is taken as the value whatever it looks like, so "--select -1" gets as
        // far as the range check in ReadSelect. When an option is repeated, the last value wins.
        options.Values[arg.substr(2)] = args[++i];
    }
    return options;
}

std::optional<int> ParseInt(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Comparing ptr with end rejects trailing characters: "12" gives 12, while "12x" stops at the
    // x and gives nothing. Empty text and numbers too large for int are reported through ec.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// Holds references only, so the options and both streams must outlive it. The code starts at 0
// and, once Usage has set it to 2, stays there.
class Command {
public:
    Command(const Options& options, std::ostream& out, std::ostream& err) : m_options(options), m_out(out), m_err(err) {}

    // Returns null when the option is missing, but also records the usage error. Callers can
    // therefore ask for several options in a row and check Bad() once before using any of the
    // pointers.
    const std::string* Required(const std::string& name) {
        const std::string* value = m_options.Find(name);
        if (!value) Usage("missing --" + name);
        return value;
    }
    void Usage(const std::string& message) {
        // Only the first usage error is printed; later ones leave the code at 2 without a message.
        if (m_code == 0) m_err << "masktool: " << message << " (see masktool --help)\n";
        m_code = 2;
    }
    int Fail(const std::string& message) {
        m_err << "masktool: " << message << "\n";
        return 1;
    }
    bool Bad() const { return m_code != 0; }
    int Code() const { return m_code; }
    std::ostream& Out() { return m_out; }
    std::ostream& Err() { return m_err; }
    const Options& Opts() const { return m_options; }

private:
    const Options& m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    int m_code = 0;
};

// Without --select the default RegionSelect is returned, which by the help text means the dark
// opaque texels. An empty result comes only together with a recorded usage error, so callers may
// dereference it once Bad() is false.
std::optional<RegionSelect> ReadSelect(Command& command) {
    RegionSelect select;
    if (const std::string* value = command.Opts().Find("select")) {
        const auto parsed = ParseInt(*value);
        if (!parsed || *parsed < 0 || *parsed > 255) {
            command.Usage("--select takes a value 0..255");
            return std::nullopt;
        }
        select.Value = *parsed;
    }
    return select;
}

bool WriteAnchors(const std::string& path, const BakeResult& result, int n, std::string& error) {
    AnchorsFile file;
    file.MaskParts = n;
    file.PointsPositions = result.Anchors;
    const platform::json::TextResult text = platform::json::ToText(file, 2);
    if (!text.Ok()) {
        error = text.Message();
        return false;
    }
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream << text.Text << "\n";
    // A failed open leaves the stream in a failed state, so this one check covers it as well as a
    // failed write.
    if (!stream) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

// create and change: both assign the slots of a region and write the mask and anchors.
int RunBake(Command& command, bool create) {
    const std::string* regionPath = command.Required("region");
    const std::string* maskPath = command.Required("mask");
    const std::string* typeText = command.Required("type");
    const std::string* partsText = command.Required("parts");
    const auto select = ReadSelect(command);
    // None of the pointers above, nor select, may be dereferenced before this check.
    if (command.Bad()) return command.Code();
    const auto type = ParseMaskType(*typeText);
    if (!type) {
        command.Usage("unknown mask type '" + *typeText + "'");
        return command.Code();
    }
    const auto parts = ParseInt(*partsText);
    if (!parts) {
        command.Usage("--parts takes a whole number");
        return command.Code();
    }

    std::string error;
    const auto region = LoadPng(*regionPath, error);
    if (!region) return command.Fail(error);
    std::optional<Image> mask;
    // An existing mask is loaded even for create, so the regions of one picture can be baked into
    // the same file one after another. If that file cannot be read, the command fails and does not
    // replace it with a white one.
    if (std::filesystem::exists(*maskPath)) {
        mask = LoadPng(*maskPath, error);
        if (!mask) return command.Fail(error);
    } else if (create) {
        mask = Image::Filled(region->Width, region->Height, kWhite);
    } else {
        return command.Fail("change needs an existing mask: " + *maskPath);
    }
    // The texels found in the region image are used as positions in the mask, so both need the
    // same grid.
    if (mask->Width != region->Width || mask->Height != region->Height)
        return command.Fail(platform::Str("the region (", region->Width, "x", region->Height, ") and the mask (", mask->Width,
                                          "x", mask->Height, ") differ in size"));

    const std::vector<Texel> hits = ScanRegion(*region, *select);
    const BakeResult result = create ? CreateMask(*mask, hits, *type, *parts) : ChangeMask(*mask, hits, *type, *parts);
    // Nothing has been saved yet, so a failed bake leaves the mask file as it was.
    if (!result.Ok) return command.Fail(result.Error);
    for (const std::string& warning : result.Warnings) command.Err() << "masktool: warning: " << warning << "\n";
    if (!SavePng(*maskPath, *mask, error)) return command.Fail(error);
    // The mask is already on disk here: when the anchors cannot be written, the command returns 1
    // but the new mask stays.
    if (const std::string* anchorsPath = command.Opts().Find("anchors"))
        if (!WriteAnchors(*anchorsPath, result, *parts, error)) return command.Fail(error);

    command.Out() << (create ? "created " : "changed ") << *maskPath << ": " << hits.size() << " texels, " << *parts << " slots ("
                  << ToString(*type) << ")\n";
    for (const auto& anchor : result.Anchors)
        command.Out() << "  " << anchor.Name << " at (" << anchor.X << ", " << anchor.Y << ")\n";
    return 0;
}

int RunClear(Command& command) {
    const std::string* regionPath = command.Required("region");
    const std::string* maskPath = command.Required("mask");
    const auto select = ReadSelect(command);
    if (command.Bad()) return command.Code();
    std::string error;
    const auto region = LoadPng(*regionPath, error);
    if (!region) return command.Fail(error);
    auto mask = LoadPng(*maskPath, error);
    if (!mask) return command.Fail(error);
    if (mask->Width != region->Width || mask->Height != region->Height)
        return command.Fail("the region and the mask differ in size");
    const std::vector<Texel> hits = ScanRegion(*region, *select);
    ClearMask(*mask, hits);
    if (!SavePng(*maskPath, *mask, error)) return command.Fail(error);
    command.Out() << "cleared " << hits.size() << " texels of " << *maskPath << "\n";
    return 0;
}

int RunMerge(Command& command) {
    // Braced initialisers run from left to right, so with several options missing the message
    // names the first of r, g and b.
    const std::string* paths[] = {command.Required("r"), command.Required("g"), command.Required("b")};
    const std::string* outPath = command.Required("out");
    if (command.Bad()) return command.Code();
    std::string error;
    std::optional<Image> sources[3];
    for (int i = 0; i < 3; ++i) {
        sources[i] = LoadPng(*paths[i], error);
        if (!sources[i]) return command.Fail(error);
    }
    // Sizes are compared inside MergeMaskChannels, which reports through error. All three sources
    // are in memory by now, so the output path may name one of the inputs.
    const auto merged = MergeMaskChannels(*sources[0], *sources[1], *sources[2], error);
    if (!merged) return command.Fail(error);
    if (!SavePng(*outPath, *merged, error)) return command.Fail(error);
    command.Out() << "merged into " << *outPath << "\n";
    return 0;
}

}  // namespace

// The option names in this text have to match the strings the Run functions ask for. Inside the
// raw string, a closing parenthesis directly followed by a double quote would end it early.
std::string HelpText() {
    // The formulas below with numbers: for N = 5 the grey levels are 0, 64, 128, 191 and 255, and
    // 64 reads back as 64 / 255 * 4 = 1.004, slot 1. A band place of a = 0.2 gives ceil(1) - 1 =
    // 0, so a border belongs to the lower slot, and a = 0 gives -1, clamped to 0. A grid for N = 7
    // grows to 3x3 with rows of 3, 2 and 2 cells. Sectors over 12 texels start at 0, 2, 4, 7 and
    // 9.
    return R"(masktool: slot masks for the regions of a picture to colour

Usage: masktool <command> [--option value ...]

Commands
  create  --region FILE [--select V] --mask FILE --type TYPE --parts N [--anchors FILE]
          Finds the region's texels, paints them black in the mask (a new white mask
          of the region's size when the file does not exist; other texels keep their
          values), then assigns the slots as change does.
  change  --region FILE [--select V] --mask FILE --type TYPE --parts N [--anchors FILE]
          Assigns the region's texels to N slots and paints slot k with the grey level
          round(255 k / (N-1)) (0 when N is 1); the mask must exist. Writes the mask
          and, with --anchors, the region's slot count and anchors as JSON:
          {"MaskParts": N, "PointsPositions": [{"Name": "part_0", "X": x, "Y": y}, ...]}
  clear   --region FILE [--select V] --mask FILE
          Paints the region's texels white.
  merge   --r FILE --g FILE --b FILE --out FILE
          Writes (red of r, green of g, blue of b, opaque) for every texel; the three
          masks must have one size. A picture then reads its masks through one channel.
  --help  This text.

Region
  The texels of the region are those of the region image whose first channel equals
  V (--select V, for a map of several regions), else its dark opaque texels (first
  channel below 128, alpha at least 128). Region image and mask have one size.

Scan order
  The region image is scanned row by row from the top row (y = 0) down, each row
  from left (x = 0) to right. The texels are kept in that order: the band and block
  types list each slot's texels in it, the sectors seed from it, and a slot's anchor
  is the middle texel (index count/2) of its list.

Mask types (a and b: a texel's place between the region's smallest and largest x and
y, 0..1; a = 0 when they are equal)
  horizontal (0)         bands along x: slot = clamp(ceil(a N) - 1, 0, N-1)
  vertical (1)           the same along y with b
  horizontal-blocks (2)  a near-square grid: C columns and R rows grown rows first
                         (0x1, 1x1, 1x2, 2x2, 2x3, ...) until C R >= N; the last
                         C R - N rows hold C - 1 cells. Row = band of b among R, cell
                         = band of a among the row's cells, slot = cells of earlier
                         rows + cell. N = 5: rows of 2, 2 and 1 cells.
  vertical-blocks (3)    the same grid with a and b exchanged
  sectors (4)            flood fill: slot k starts at texel number trunc(count k / N)
                         of the scan; in waves, slot 0 first, each slot takes the
                         unassigned texels of its front and their unassigned
                         neighbours (y-1, y+1, x-1, x+1) form its next front. A
                         texel stays with the first slot that takes it; texels no
                         front reaches keep create's black (slot 0).

Reading
  The game reads a texel of colour c as v = c . channel, x = v (N-1), slot = the
  nearest whole number to x with an exact half rounding down; every texel is slot 0
  when N is 1. At most 256 slots fit an 8-bit mask.

Anchors
  One per slot, named "part_" + k, in texels of the image (row 0 at the top). A slot
  that gets no texel (bands over a region with a gap) takes the region's middle texel
  and a warning is printed.
)";
}

int RunMaskTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << HelpText();
        return 2;
    }
    const std::string& name = args[0];
    for (const std::string& arg : args) {
        // Help wins over everything else, even after a wrong command or in the place of a value.
        // The bare word "help" counts only as the first argument; comparing addresses tests the
        // position, which works because arg is a reference into args.
        if (arg == "--help" || arg == "-h" || (arg == "help" && &arg == &args[0])) {
            out << HelpText();
            return 0;
        }
    }
    const Options options = ParseOptions(args, 1);
    Command command(options, out, err);
    // Malformed options are reported before the command name is looked at, so an unknown command
    // with a bad option gets the message about the option.
    if (!options.Error.empty()) {
        command.Usage(options.Error);
        return command.Code();
    }
    if (name == "create") return RunBake(command, true);
    if (name == "change") return RunBake(command, false);
    if (name == "clear") return RunClear(command);
    if (name == "merge") return RunMerge(command);
    command.Usage("unknown command '" + name + "'");
    return command.Code();
}

}  // namespace tools::masktool
