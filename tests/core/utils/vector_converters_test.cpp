/*
 * Pins the JSON form of two-, three- and four-part vectors in both directions. Writing is compared
 * as exact text, while reading is tested for tolerance of missing, extra and badly typed members.
 */
#include "core/utils/vector_converters.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"

namespace core {
namespace {

using platform::LogLevel;
using platform::ScopedLogCapture;

TEST(VectorConverters, WriteInOrderAndRoundTrip) {
    // Widened to double, 0.1f would print as 0.10000000149011612, so the short form has to be
    // produced on purpose.
    EXPECT_EQ(Vector2Converter::Write({1.0f, 0.1f}).dump(), R"({"x":1.0,"y":0.1})");
    EXPECT_EQ(Vector3Converter::Write({1.5f, -2.0f, 3.0f}).dump(), R"({"x":1.5,"y":-2.0,"z":3.0})");
    EXPECT_EQ(Vector4Converter::Write({0.0f, 1.0f, 2.0f, 3.0f}).dump(), R"({"x":0.0,"y":1.0,"z":2.0,"w":3.0})");

    const glm::vec4 v(0.1f, -1e-7f, 3.4e38f, 123.456f);
    EXPECT_EQ(Vector4Converter::Read(Vector4Converter::Write(v)), v);
    // Through text and the unordered json type as well.
    const auto parsed = nlohmann::json::parse(Vector3Converter::Write(glm::vec3(v)).dump());
    // This json type keeps its keys sorted, so Read has to go by name and not by position.
    EXPECT_EQ(Vector3Converter::Read(parsed), glm::vec3(v));
}

TEST(VectorConverters, ReadIsLenient) {
    EXPECT_EQ(Vector3Converter::Read(nlohmann::json::parse(R"({"z":2,"x":1})")), glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_EQ(Vector2Converter::Read(nlohmann::json::parse(R"({"x":1,"y":2,"z":3})")), glm::vec2(1.0f, 2.0f));
    EXPECT_EQ(Vector2Converter::Read(nlohmann::json::object()), glm::vec2(0.0f));

    ScopedLogCapture capture;
    EXPECT_EQ(Vector2Converter::Read(nlohmann::json::parse("[1,2]")), glm::vec2(0.0f));
    EXPECT_EQ(Vector4Converter::Read(nlohmann::json()), glm::vec4(0.0f));
    EXPECT_EQ(Vector2Converter::Read(nlohmann::json::parse(R"({"x":"1","y":2})")), glm::vec2(0.0f, 2.0f));
    // The array, the null and the string "x" log one error each; the bad "x" becomes 0 while "y"
    // is still read.
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 3u);
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error, "Vector2Converter"), 2u);
}

}  // namespace
}  // namespace core
