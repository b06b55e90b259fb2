/*
 * Parses JSON text and writes it back, checking that member order and values survive, and that bad
 * input comes back as a result with ok false, a reason and a null value instead of an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Json.h"

using Engine::Json;

namespace {

// Nested(3) gives [[[]]], three container levels with nothing inside.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTest, KeepsMemberOrder) {
    auto r = Json::Parse(R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[1,2]})");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Json::Dump(r.value), R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[1,2]})");
}

TEST(JsonTest, MalformedDocumentsComeBackAsErrors) {
    const char* cases[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1}}", "\"unterminated",
                           "{'single':1}", "[1,]", "\xff\xfe"};
    for (const char* text : cases) {
        auto r = Json::Parse(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.error.empty()) << text;
        EXPECT_TRUE(r.value.is_null()) << text;
    }
}

// The limit is inclusive: 64 levels pass at 64 and 65 fail. Objects and arrays count alike, so
// {"a":{"b":[1]}} has three levels, and an object in place of the 1 makes a fourth.
TEST(JsonTest, DepthLimitCountsContainerLevels) {
    struct Case { int depth; int limit; bool ok; };
    const Case cases[] = {{1, 1, true}, {2, 1, false}, {64, 64, true}, {65, 64, false},
                          {3, 3, true}, {4, 3, false}};
    for (const auto& c : cases) {
        auto r = Json::Parse(Nested(c.depth), c.limit);
        EXPECT_EQ(r.ok, c.ok) << c.depth << " / " << c.limit << ": " << r.error;
        if (!c.ok) {
            EXPECT_NE(r.error.find("deeper"), std::string::npos) << r.error;
        }
    }
    EXPECT_TRUE(Json::Parse(R"({"a":{"b":[1]}})", 3).ok);
    EXPECT_FALSE(Json::Parse(R"({"a":{"b":[{}]}})", 3).ok);
}

TEST(JsonTest, HostileDepthIsRefusedWithoutCrashing) {
    // Passes no limit, so the default one must stop this before the nesting can exhaust the stack.
    auto r = Json::Parse(Nested(200000));
    EXPECT_FALSE(r.ok);
}

TEST(JsonTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    // The literal is split because a hex escape takes in all hex digits that follow, and b is one.
    nlohmann::ordered_json v = {{"name", std::string("a\xff" "b")}};
    std::string out = Json::Dump(v);
    EXPECT_NE(out.find("\"name\""), std::string::npos);
    EXPECT_EQ(out.find('\xff'), std::string::npos);
}

TEST(JsonTest, IndentedDumpParsesBackEqual) {
    auto r = Json::Parse(R"({"list":["x","y"],"n":1.5,"t":true,"z":null})");
    ASSERT_TRUE(r.ok);
    auto back = Json::Parse(Json::Dump(r.value, 2));
    ASSERT_TRUE(back.ok);
    EXPECT_EQ(back.value, r.value);
}

}  // namespace
