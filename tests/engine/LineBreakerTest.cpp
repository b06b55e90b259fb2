#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/raster/LineBreaker.h"

using Engine::LineBreaker;

namespace {

// Where a new line may start, as character positions.
std::vector<size_t> LineStarts(const std::string& utf8) {
    const std::vector<bool> breaks = LineBreaker::BreakOpportunities(Engine::Utf8::Decode(utf8));
    std::vector<size_t> starts;
    for (size_t i = 0; i < breaks.size(); ++i)
        if (breaks[i]) starts.push_back(i);
    return starts;
}

struct BreakCase {
    const char* name;
    const char* text;
    std::vector<size_t> starts;
};

// The rules of ICU's line break iterator, and the two of the game's own: Thai words before the
// repetition mark stay whole, a number keeps its unit.
const BreakCase kBreakCases[] = {
    {"AfterSpaces", "aa bb  cc", {3, 7}},
    {"ThaiDictionaryWords", "เกมสำหรับเด็ก", {3, 9}},
    {"ThaiWordBeforeTheRepetitionMark", "เกมอื่นๆ", {3}},
    {"ThaiRepetitionMarkThenASpace", "แสดงเกมอื่นๆ ของเรา", {4, 7, 13, 16}},
    {"TheRepetitionMarkNeverStartsALine", "อื่นๆของ", {5}},
    {"BytesKeepTheirUnit", "size 0 B", {5}},
    {"KilobytesKeepTheirUnit", "12.5 KB left", {8}},
    {"APercentKeepsItsNumber", "50 % done", {5}},
    {"ACountIsNotAUnit", "3 files", {2}},
    {"AUnitWithoutANumberMayStartALine", "big B", {4}},
};

class LineBreaks : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, StartWhereTheRulesAllow) { EXPECT_EQ(LineStarts(GetParam().text), GetParam().starts); }

INSTANTIATE_TEST_SUITE_P(Table, LineBreaks, ::testing::ValuesIn(kBreakCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
