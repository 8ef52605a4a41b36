/*
 * Reads one document through the checked member reader and compares results, values and collected
 * messages. The reader appends to the caller's error list, so the list can be compared whole at
 * the end.
 */
#include "platform/json/members.h"

#include <gtest/gtest.h>

namespace platform::json::testing {

// Checked member reads: a member of the wrong kind or out of its range keeps the value
// and adds one line naming it; absent and null members are no error; nothing throws.
TEST(Members, WrongKindsAndRangesAreNamedAndKeepTheValue) {
    const nlohmann::json document = nlohmann::json::parse(R"({
        "flag": 1, "name": 3, "count": 2.5, "huge": 1e30, "speed": "fast", "far": -1e9,
        "whole": 3.0, "ok": true, "nothing": null})");
    std::vector<std::string> errors;
    // The last argument is put in front of each message, as the expected lines show.
    Members m(document, errors, "thing: ");
    bool flag = false, ok = false;
    std::string name = "kept";
    // The starting values differ from those in the document, so a wrongly stored value would show.
    int count = 7, huge = 7, whole = 0, nothing = 9, absent = 4;
    float speed = 5.0f, far = 1.0f;
    EXPECT_FALSE(m.Bool("flag", flag));
    EXPECT_FALSE(m.String("name", name));
    EXPECT_FALSE(m.Int("count", count, 0, 10));
    EXPECT_FALSE(m.Int("huge", huge, 0, 10));
    EXPECT_FALSE(m.Float("speed", speed, 0.0f, 10.0f));
    EXPECT_FALSE(m.Float("far", far, -100.0f, 100.0f));
    // 3.0 is stored as a float in JSON but has no fraction, so it counts as the whole number 3;
    // 2.5 above does not.
    EXPECT_TRUE(m.Int("whole", whole, 0, 10));
    EXPECT_TRUE(m.Bool("ok", ok));
    // The range applies to values read, not to the one kept: 9 stays although the range is 0 to 1.
    EXPECT_TRUE(m.Int("nothing", nothing, 0, 1));
    EXPECT_TRUE(m.Int("absent", absent, 0, 1));
    // Absence is an error only through Require; the Int read of the same name just above succeeds.
    EXPECT_FALSE(m.Require("absent"));
    EXPECT_FALSE(m.Ok());

    EXPECT_EQ(std::make_tuple(flag, name, count, huge, speed, far), std::make_tuple(false, std::string("kept"), 7, 7, 5.0f, 1.0f));
    EXPECT_EQ(std::make_tuple(whole, ok, nothing, absent), std::make_tuple(3, true, 9, 4));
    // Messages follow the order of the calls, not the order of members in the document.
    const std::vector<std::string> expected = {
        "thing: \"flag\" must be true or false, not the number 1",
        "thing: \"name\" must be a string, not the number 3",
        "thing: \"count\" must be a whole number from 0 to 10, not the number 2.5",
        "thing: \"huge\" must be a whole number from 0 to 10, not the number 1e+30",
        "thing: \"speed\" must be a number from 0 to 10, not a string",
        "thing: \"far\" must be a number from -100 to 100, not the number -1000000000.0",
        "thing: \"absent\" is missing",
    };
    EXPECT_EQ(errors, expected);

    std::vector<std::string> none;
    const nlohmann::json array = nlohmann::json::array({1, 2});
    // With a root that is not an object, members count as absent: count stays 7 and no message is
    // added.
    Members list(array, none);
    EXPECT_FALSE(list.IsObject());
    EXPECT_TRUE(list.Int("count", count, 0, 10));
    EXPECT_TRUE(none.empty());
}

}  // namespace platform::json::testing
