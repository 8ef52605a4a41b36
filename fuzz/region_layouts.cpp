// The pictures' region layouts (content/pictures/<name>/layout.txt): every layout read
// keeps inside its map, and a picture's region built from it stays on the quad.
#include <memory>
#include <optional>
#include <string>

#include "fuzz_support.h"
#include "game/coloring/picture_template.h"
#include "game/coloring/region_layout.h"
#include "platform/physics/collision_mesh.h"
#include "platform/render/texture2d.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto layouts = game::coloring::ReadRegionLayouts(text);
    for (const auto& layout : layouts)
        for (const auto& r : layout.Rects)
            if (r.X0 < 0 || r.Y0 < 0 || r.X1 > layout.Width || r.Y1 > layout.Height || r.X0 >= r.X1 || r.Y0 >= r.Y1)
                fuzz::Fail("a rectangle outside its map was read");
    if (layouts.empty()) return 0;
    // A coloured image of another size than the map, so both ways of copying are tried.
    auto main = std::make_shared<platform::Texture2D>(16, 8, platform::Color32{9, 8, 7, 255});
    game::coloring::PictureAssets assets([&](const std::string& key) { return key == "main" ? main : nullptr; },
                                         [&](const std::string&) { return std::optional<std::string>(text); });
    for (const auto& layout : layouts) {
        game::coloring::ColoringPartData part;
        part.Main = "main";
        part.Region = "map";
        part.RegionValue = layout.Value;
        part.Layout = "layout";
        const auto& shape = assets.Region(part, {2.0f, 1.0f});
        if (shape.Centre.x < 0.0f || shape.Centre.x > 1.0f || shape.Centre.y < 0.0f || shape.Centre.y > 1.0f)
            fuzz::Fail("a region's centre off its picture");
        if (!assets.RegionImage(part)) fuzz::Fail("no region image over a present coloured image");
    }
    return 0;
}
