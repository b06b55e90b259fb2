/*
 * Checks parsing and dumping of JSON: member order, error results, the depth limit, invalid UTF-8
 * and repeated keys. Parse reports failure through ok and error in its result, so the tests look
 * at ok before they rely on the value.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "engine/data/Json.h"

using Engine::Json;

namespace {

// Nested(2) gives "[[]]", so the depth is the number of arrays inside one another.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonTest, KeepsMemberOrder) {
    auto r = Json::Parse(R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[1,2]})");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(Json::Dump(r.value), R"({"zeta":1,"alpha":{"b":2,"a":3},"mid":[1,2]})");
}

TEST(JsonTest, MalformedDocumentsComeBackAsErrors) {
    const char* cases[] = {"",     "{",       "{\"a\":}", "[1,2", "nul", "{\"a\":1}}", "\"unterminated", "{'single':1}",
                           "[1,]", "\xff\xfe"};
    for (const char* text : cases) {
        auto r = Json::Parse(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.error.empty()) << text;
        // The text [1,2 already holds two complete elements, so a null value shows that no partial
        // result gets out.
        EXPECT_TRUE(r.value.is_null()) << text;
    }
}

TEST(JsonTest, DepthLimitCountsContainerLevels) {
    struct Case {
        int depth;
        int limit;
        bool ok;
    };
    // The cases sit on both sides of a limit: a depth equal to it passes and one level more fails.
    const Case cases[] = {{1, 1, true}, {2, 1, false}, {64, 64, true}, {65, 64, false}, {3, 3, true}, {4, 3, false}};
    for (const auto& c : cases) {
        auto r = Json::Parse(Nested(c.depth), c.limit);
        EXPECT_EQ(r.ok, c.ok) << c.depth << " / " << c.limit << ": " << r.error;
        if (!c.ok) {
            EXPECT_NE(r.error.find("deeper"), std::string::npos) << r.error;
        }
    }
    // Object, object and array make three levels and the number adds none; the {} in the next line
    // is a fourth level.
    EXPECT_TRUE(Json::Parse(R"({"a":{"b":[1]}})", 3).ok);
    EXPECT_FALSE(Json::Parse(R"({"a":{"b":[{}]}})", 3).ok);
}

TEST(JsonTest, HostileDepthIsRefusedWithoutCrashing) {
    // No limit is passed, so the default has to stop this; code that recursed once per level could
    // run out of stack.
    auto r = Json::Parse(Nested(200000));
    EXPECT_FALSE(r.ok);
}

TEST(JsonTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    // The literal is split because a hex escape takes in each hex digit that follows, and b is
    // one.
    nlohmann::ordered_json v = {{"name", std::string("a\xff"
                                                     "b")}};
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

// 80,000 members side by side took seconds when each insert searched the members before it
// (minutes under the sanitizers); member order and the library's duplicate rule stay.
TEST(JsonTest, AWideObjectParsesWholeInOrder) {
    constexpr int kMembers = 80000;
    std::string text = "{";
    for (int i = 0; i < kMembers; ++i) text += "\"m" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    // The loop leaves a trailing comma, so these two members can follow directly. They repeat an
    // early key and the last one, which is why the size stays at 80000.
    text += "\"m5\":\"again\",\"m79999\":true}";
    auto r = Json::Parse(text);
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.value.size(), size_t(kMembers));
    EXPECT_EQ(r.value.begin().key(), "m0");
    EXPECT_EQ(std::next(r.value.begin(), 5).key(), "m5");
    EXPECT_EQ(r.value["m5"], "again") << "a repeated key takes the last value in its first place";
    EXPECT_EQ(std::prev(r.value.end()).key(), "m79999");
    EXPECT_EQ(r.value["m79999"], true);
    EXPECT_EQ(r.value["m40000"], 40000);
}

TEST(JsonTest, RepeatedKeysInNarrowObjectsFollowTheSameRule) {
    auto r = Json::Parse(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(Json::Dump(r.value), R"({"a":3,"b":2})");
}

}  // namespace
