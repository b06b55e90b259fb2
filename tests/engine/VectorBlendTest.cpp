#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/raster/PixelBlend.h"
#include "engine/raster/VectorBlend.h"

using namespace Engine;

// The rows blended eight pixels at a time must give the one-pixel blends' bytes for every kind of
// texel (clear, opaque, in between) over every kind of pixel, with the groups of eight and the
// pixels past them, on the processor's instructions and without them.
namespace {
constexpr int kTexels = 37;  // in a source row

struct Row {
    std::vector<uint8_t> texels;  // R, G, B, A
    std::vector<int> columns;
    std::vector<uint32_t> pixels;
};

// `magnified`: the steps of a copy scaled up, each texel over two or three pixels, running up to
// the row's end; else texels in any order.
Row RandomRow(int count, uint32_t seed, bool opaqueOnly, bool magnified) {
    std::mt19937 random(seed);
    Row row;
    row.texels.resize(kTexels * 4);
    const uint8_t alphas[] = {0, 255, 128, 254, 37, 1, 200};
    for (int i = 0; i < kTexels; ++i) {
        for (int c = 0; c < 3; ++c) row.texels[i * 4 + c] = static_cast<uint8_t>(random());
        row.texels[i * 4 + 3] = opaqueOnly ? 255 : (i % 3 == 0 ? static_cast<uint8_t>(random()) : alphas[i % 7]);
    }
    for (int k = 0; k < count; ++k)
        row.columns.push_back(magnified ? kTexels - 1 - (count - 1 - k) * 4 / 9 : static_cast<int>(random() % kTexels));
    for (int k = 0; k < count; ++k) row.pixels.push_back(static_cast<uint32_t>(random()));
    return row;
}

struct Blend {
    const char* name;
    Modulation m;
    uint32_t keep;
};

class VectorBlendTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { wasOn = VectorBlend::SetEnabled(GetParam()); }
    void TearDown() override { VectorBlend::SetEnabled(wasOn); }
    bool wasOn = true;
};

TEST_P(VectorBlendTest, RowsGiveTheOnePixelBlendsBytes) {
    const Blend blends[] = {{"plain", {}, 0xffffffffu},
                            {"tinted", {255, 102, 51, 255, true, false}, 0xffffffffu},
                            {"see-through", {255, 255, 255, 77, false, true}, 0xffffffffu},
                            {"tinted and see-through, window", {200, 255, 120, 230, true, true}, 0x00ffffffu}};
    for (const int count : {0, 5, 8, 29, 64}) {
        for (const bool opaqueOnly : {false, true})
            for (const bool magnified : {false, true}) {
                const Row row = RandomRow(count, 7u + count, opaqueOnly, magnified);
                for (const Blend& blend : blends) {
                    const bool plain = !blend.m.colour && !blend.m.alpha;
                    std::vector<uint32_t> want = row.pixels, got = row.pixels;
                    bool allOpaque = true;
                    for (int k = 0; k < count; ++k) {
                        const uint8_t* texel = &row.texels[static_cast<size_t>(row.columns[k]) * 4];
                        allOpaque = allOpaque && texel[3] == 255;
                        if (texel[3] == 0) continue;
                        want[k] = plain ? PixelBlend::OverPlain(texel, want[k], blend.m)
                                        : PixelBlend::Over(texel, want[k], blend.m) & blend.keep;
                    }
                    const bool opaque =
                        plain ? VectorBlend::PlainRow(got.data(), row.texels.data(), kTexels, row.columns.data(), count)
                              : VectorBlend::OverRow(got.data(), row.texels.data(), kTexels, row.columns.data(), count,
                                                     blend.m, blend.keep);
                    const char* kind = opaqueOnly ? (magnified ? "opaque, magnified" : "opaque")
                                                  : (magnified ? "mixed, magnified" : "mixed");
                    EXPECT_TRUE(want == got) << blend.name << ", " << count << " pixels, " << kind;
                    EXPECT_EQ(opaque, allOpaque && !blend.m.alpha)
                        << blend.name << ", " << count << " pixels, " << kind;
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, VectorBlendTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Vector" : "OnePixel"; });
}  // namespace
