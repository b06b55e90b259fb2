/*
 * Checks that the installed fonts cover the scripts in the table, that a missing glyph is looked
 * for in fallback fonts, and that a rendered line agrees with its measured advance. The
 * parameterised cases ask each family directly and then the default font; the single tests cover
 * size, unknown families and glyphs found nowhere.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/raster/FontLibrary.h"
#include "support/CaseName.h"

using namespace Engine;

namespace {
struct GlyphCase {
    const char* family;
    char32_t codepoint;
};

class FontLibraryGlyphs : public ::testing::TestWithParam<GlyphCase> {};

TEST_P(FontLibraryGlyphs, AdvanceIsPositiveInItsOwnFamilyAndThroughTheDefaultsFallbacks) {
    const auto& c = GetParam();
    // Get answers an unknown family with the default font, so without this check a missing family
    // would be tested as the wrong font.
    ASSERT_TRUE(FontLibrary::IsInstalled(c.family)) << c.family;
    FontPtr own = FontLibrary::Get(c.family);
    EXPECT_TRUE(own->HasGlyph(c.codepoint));
    for (FontStyle style : {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldAndItalic}) {
        auto advance = own->GlyphAdvance(c.codepoint, 24, style);
        ASSERT_TRUE(advance.has_value());
        EXPECT_GT(*advance, 0);
    }
    auto viaDefault = FontLibrary::Default()->GlyphAdvance(c.codepoint, 24, FontStyle::Normal);
    ASSERT_TRUE(viaDefault.has_value());
    EXPECT_GT(*viaDefault, 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, FontLibraryGlyphs,
                         ::testing::Values(GlyphCase{"Andika", U'a'}, GlyphCase{"Andika", U'Ж'},
                                           GlyphCase{"Noto Sans Hebrew", U'ש'}, GlyphCase{"Noto Sans Arabic", U'ب'},
                                           GlyphCase{"Noto Sans Arabic", 0xFE91},  // presentation form
                                           GlyphCase{"Noto Sans Thai", U'ก'}, GlyphCase{"Noto Sans CJK JP", U'語'}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // character is written as its hex code: U'a' ends in _U61.
                             std::ostringstream hex;
                             hex << std::hex << std::uppercase << static_cast<uint32_t>(info.param.codepoint);
                             return TestSupport::CaseName(info.param.family) + "_U" + hex.str();
                         });

TEST(FontLibrary, AdvanceGrowsWithSize) {
    FontPtr f = FontLibrary::Default();
    EXPECT_LT(*f->GlyphAdvance(U'W', 12, FontStyle::Normal), *f->GlyphAdvance(U'W', 48, FontStyle::Normal));
}

TEST(FontLibrary, DefaultHasNoHebrewButFallsBackForIt) {
    FontPtr andika = FontLibrary::Get("Andika");
    // HasGlyph looks at the font itself, while GlyphAdvance also searches the fallbacks, so the
    // two may disagree.
    EXPECT_FALSE(andika->HasGlyph(U'ש'));
    EXPECT_TRUE(andika->GlyphAdvance(U'ש', 20, FontStyle::Normal).has_value());
}

TEST(FontLibrary, GlyphNoFontHasGivesNone) {
    EXPECT_FALSE(FontLibrary::Default()->GlyphAdvance(0x10FFFD, 20, FontStyle::Normal).has_value());
}

TEST(FontLibrary, UnknownFamilyFallsBackToTheDefaultWithAWarning) {
    // Drops earlier messages, so that the warning found below comes from this Get.
    Log::ClearCaptured();
    FontPtr f = FontLibrary::Get("No Such Family 123");
    EXPECT_EQ(f, FontLibrary::Default());
    EXPECT_TRUE(Log::Contains("No Such Family 123", LogLevel::Warning));
}

TEST(FontLibrary, RenderedLineIsAsWideAsItsAdvancesAndHasInk) {
    FontPtr f = FontLibrary::Default();
    Bitmap b = f->RenderLine(U"Hello שלום", 24, FontStyle::Normal);
    ASSERT_FALSE(b.empty());
    int advance = f->MeasureAdvance(U"Hello שלום", 24, FontStyle::Normal);
    // Ink may overhang or fall short of the advances, hence the 10% margin: an advance of 120
    // allows 108 to 132.
    EXPECT_NEAR(b.width, advance, advance * 0.1);
    // Counts the pixels that are more than half opaque; each comparison adds 0 or 1.
    int inked = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) inked += b.at(x, y)[3] > 128;
    EXPECT_GT(inked, 50);
}

}  // namespace
