/*
 * Checks how a LocalizedText fills the Text beside it: sentence, font, style, right-to-left order
 * and alignment. MakeLabel builds both components from a LabelSpec, and the label takes its
 * sentence from the manager on creation. The manager loads its files at the first frame, so most
 * tests step once before making a label; one leaves the step out on purpose and another loads
 * through SetLanguage.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/raster/FontLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationTestWorld.h"
#include "localization/LocalizedText.h"

using namespace Engine;
using namespace TuvoCore;

namespace {

// Hebrew letters as macros, to be joined with other literals and written in reverse order where
// visual order is expected.
#define H1 "\u05D0"
#define H2 "\u05D1"

// What a template sets on a label before it is created. The defaults give a left-aligned, normal
// label that reorders right-to-left text but leaves the alignment alone.
struct LabelSpec {
    std::string key;
    FontStyle style = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool ignoreRTL = false;
    bool align = false;
};

class LocalizedTextTest : public LocalizationTestWorld {
protected:
    // Runs no frame, so each test decides whether texts are loaded. Hebrew is the only font type
    // configured, with Italic as its style.
    void SetUp() override {
        LocalizationTestWorld::SetUp();
        WriteText("TuvoCore/Localization/localizedText_en", Items({{"hello", "Hello there"}}));
        WriteText("TuvoCore/Localization/localizedText_he", Items({{"hello", H1 H2 " ab"}}));
        SetDeviceLocale("he_IL.UTF-8");
        manager = MakeManager(Table());
        hebrewFont = FontLibrary::Get("Noto Sans Hebrew");
        manager->localizationFonts()->push_back({LocalizationFontType::Hebrew, hebrewFont, FontStyle::Italic});
    }
    // A text element with its component, made as a screen's template makes it.
    LocalizedText* MakeLabel(const LabelSpec& spec) {
        // Key, style and flags are set within the template, so they are in place when the created
        // label first fills its text.
        Prefab prefab("label", [spec](GameObject* parent) {
            auto* go = GameObject::Create("label", parent);
            go->transform()->sizeDelta = {2000, 100};
            auto* text = go->AddComponent<Text>();
            text->fontStyle = spec.style;
            text->alignment = spec.alignment;
            auto* localized = go->AddComponent<LocalizedText>();
            localized->key = spec.key;
            localized->ignoreRTL = spec.ignoreRTL;
            localized->rtlData.align = spec.align;
            return go;
        });
        return Instantiate<LocalizedText>(prefab);
    }
    LocalizationManager* manager = nullptr;
    FontPtr hebrewFont;
};

// An unloaded key comes back as itself with the English font type, for which no font is
// configured, so the font stays null.
TEST_F(LocalizedTextTest, BeforeTheServicesFirstFrameShowsItsKey) {
    LocalizedText* label = MakeLabel({"hello"});
    EXPECT_EQ(label->text->text, "hello");
    EXPECT_EQ(label->text->font, nullptr);
}

struct HebrewCase {
    const char* name;
    FontStyle templateStyle;
    FontStyle styleAfter;
};

// One Hebrew label shows every effect at once: new font, style, reordered text, and MiddleLeft
// turned into MiddleRight because align is set.
TEST_F(LocalizedTextTest, HebrewSentenceTakesTheHebrewFontAndIsReordered) {
    Runtime::Step();
    const HebrewCase cases[] = {
        {"normal takes the font's style", FontStyle::Normal, FontStyle::Italic},
        {"bold stays bold", FontStyle::Bold, FontStyle::Bold},
    };
    for (const HebrewCase& c : cases) {
        LabelSpec spec{"hello", c.templateStyle, TextAnchor::MiddleLeft, false, true};
        LocalizedText* label = MakeLabel(spec);
        EXPECT_EQ(label->text->font, hebrewFont) << c.name;
        EXPECT_EQ(label->text->fontStyle, c.styleAfter) << c.name;
        EXPECT_EQ(label->text->text, "ab " H2 H1) << c.name;
        EXPECT_EQ(label->text->alignment, TextAnchor::MiddleRight) << c.name;
        EXPECT_EQ(label->fontType, LocalizationFontType::Hebrew);
        // Keeps the template's style even when the element now shows Italic, so a later font
        // change can start from it.
        EXPECT_EQ(label->defaultFontStyle, c.templateStyle);
    }
}

// SetLanguage loads the English files itself, so no frame is needed. With align set, left-to-right
// text turns UpperRight into UpperLeft.
TEST_F(LocalizedTextTest, EnglishSentenceKeepsTheTemplatesFont) {
    manager->SetLanguage(manager->projectDefaultCountry, manager->projectDefaultLanguage);
    LocalizedText* label = MakeLabel({"hello", FontStyle::Normal, TextAnchor::UpperRight, false, true});
    EXPECT_EQ(label->text->font, nullptr);
    EXPECT_EQ(label->text->fontStyle, FontStyle::Normal);
    EXPECT_EQ(label->text->text, "Hello there");  // wider box than the text: unchanged
    EXPECT_EQ(label->text->alignment, TextAnchor::UpperLeft);
}

// A font put in by hand acts as a marker: had the second Hebrew text applied the font again,
// hebrewFont would have replaced it.
TEST_F(LocalizedTextTest, TheSameFontTypeTwiceChangesTheFontOnce) {
    Runtime::Step();
    LocalizedText* label = MakeLabel({"hello"});
    ASSERT_EQ(label->text->font, hebrewFont);
    const FontPtr other = FontLibrary::Get("Andika");
    label->text->font = other;
    label->ChangeText(H1, LocalizationFontType::Hebrew);
    EXPECT_EQ(label->text->font, other);
    EXPECT_EQ(label->text->text, H1);
}

// Thai differs from the label's Hebrew type, so the style returns from Italic to the template's
// Normal. No Thai font exists to replace the Hebrew one, which therefore stays.
TEST_F(LocalizedTextTest, ANewFontTypeResetsTheStyleFirst) {
    Runtime::Step();
    LocalizedText* label = MakeLabel({"hello"});
    ASSERT_EQ(label->text->fontStyle, FontStyle::Italic);
    label->ChangeText("plain", LocalizationFontType::Thai);  // no Thai font configured
    EXPECT_EQ(label->text->font, hebrewFont);
    EXPECT_EQ(label->text->fontStyle, FontStyle::Normal);
}

struct IgnoreCase {
    const char* name;
    SystemLanguage language;
    TextAnchor before;
    TextAnchor after;
};

// With ignoreRTL set the sentence is left as written, but align still moves it: right for Arabic
// and Hebrew, left for English and Russian. Centred anchors stay as they are.
TEST_F(LocalizedTextTest, IgnoringRightToLeftStillFlipsAlignmentByLanguage) {
    Runtime::Step();
    const IgnoreCase cases[] = {
        {"Arabic upper left", SystemLanguage::Arabic, TextAnchor::UpperLeft, TextAnchor::UpperRight},
        {"Hebrew lower left", SystemLanguage::Hebrew, TextAnchor::LowerLeft, TextAnchor::LowerRight},
        {"English lower right", SystemLanguage::English, TextAnchor::LowerRight, TextAnchor::LowerLeft},
        {"Russian middle right", SystemLanguage::Russian, TextAnchor::MiddleRight, TextAnchor::MiddleLeft},
        {"Arabic centred", SystemLanguage::Arabic, TextAnchor::MiddleCenter, TextAnchor::MiddleCenter},
        {"English centred", SystemLanguage::English, TextAnchor::UpperCenter, TextAnchor::UpperCenter},
    };
    for (const IgnoreCase& c : cases) {
        // Changes only the language number. The loaded texts and isRTL remain those of Hebrew, so
        // every case shows the same sentence and the side can depend on the number alone.
        manager->currentLanguage.systemLanguage = c.language;
        LocalizedText* label = MakeLabel({"hello", FontStyle::Normal, c.before, true, true});
        EXPECT_EQ(label->text->text, H1 H2 " ab") << c.name;  // as written
        EXPECT_EQ(label->text->alignment, c.after) << c.name;
    }
}

// Even with Hebrew current, an unknown key counts as English, so the label does not get the Hebrew
// font.
TEST_F(LocalizedTextTest, AKeyNoFileDefinesShowsTheKey) {
    Runtime::Step();
    LocalizedText* label = MakeLabel({"no_such_key"});
    EXPECT_EQ(label->text->text, "no_such_key");
    EXPECT_EQ(label->text->font, nullptr);
}

TEST_F(LocalizedTextTest, ChangeTextBeforeCreationTakesTheElement) {
    auto* go = GameObject::Create("late");
    auto* text = go->AddComponent<Text>();
    text->fontStyle = FontStyle::Bold;
    auto* label = go->AddComponent<LocalizedText>();  // created at once, with no key
    // Clears the reference to mimic a label that has not been created yet. ChangeText must then
    // find the Text on the same object and still have its Bold as the default style.
    label->text = nullptr;
    label->ChangeText("abc", LocalizationFontType::English);
    EXPECT_EQ(label->text.get(), text);
    EXPECT_EQ(label->defaultFontStyle, FontStyle::Bold);
    EXPECT_EQ(text->text, "abc");
}

}  // namespace
