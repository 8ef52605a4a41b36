/*
 * Checks that a type with its own JSON form can be used inside ordinary records. The adapter turns
 * a colour into a string and back, and the serializer applies it to a direct member and to list
 * elements alike.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/json/serializer.h"

namespace platform::json::testing {

struct Color {
    uint8_t R = 0, G = 0, B = 0;
    bool operator==(const Color&) const = default;
};

struct Theme {
    Color Ink;
    std::vector<Color> Palette;
    template <class V>
    void Visit(V& v) {
        v("Ink", Ink);
        v("Palette", Palette);
    }
};

}  // namespace platform::json::testing

// Colours are saved as "#rrggbb".
template <>
struct platform::json::JsonAdapter<platform::json::testing::Color> {
    static nlohmann::json Write(const testing::Color& c) {
        // Seven characters and the terminating zero: "#", then two digits for each byte.
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", c.R, c.G, c.B);
        return text;
    }
    static bool Read(const nlohmann::json& in, testing::Color& c, std::string& error) {
        unsigned r, g, b;
        // The string check must come first, because get_ref throws on another kind. A short text
        // such as "#ff88" fills two numbers, not 3, and is refused.
        if (!in.is_string() || std::sscanf(in.get_ref<const std::string&>().c_str(), "#%2x%2x%2x", &r, &g, &b) != 3) {
            error = "expected a colour like \"#ff8800\"";
            return false;
        }
        // Assigned only after all three parts were read, so a refused text leaves the colour
        // unchanged.
        c = {uint8_t(r), uint8_t(g), uint8_t(b)};
        return true;
    }
};

namespace platform::json::testing {

TEST(JsonAdapter, CustomFormsTakePartInRecords) {
    Theme theme{{255, 136, 0}, {{1, 2, 3}}};
    const TextResult text = ToText(theme);
    ASSERT_TRUE(text.Ok());
    EXPECT_EQ(text.Text, R"({"Ink":"#ff8800","Palette":["#010203"]})");

    Theme back;
    ASSERT_TRUE(FromText(text.Text, back).Ok());
    EXPECT_EQ(back.Ink, theme.Ink);
    EXPECT_EQ(back.Palette, theme.Palette);

    const Result bad = FromText(R"({"Ink": "orange"})", back);
    EXPECT_NE(bad.Message().find("Ink: expected a colour"), std::string::npos) << bad.Message();
    EXPECT_EQ(back.Ink, theme.Ink);
}

}  // namespace platform::json::testing
