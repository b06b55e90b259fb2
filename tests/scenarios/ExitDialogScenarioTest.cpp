/*
 * Boots the game to its home scene without a window, opens the exit question and checks how it
 * looks and what each answer does. The parameterised test stores a language before the boot, opens
 * the dialog with the back key, compares texts, fonts and captured pixels, then answers and checks
 * the quit request and the active scene. A second test puts the question over the parental gate to
 * see which of them takes the back key. Preferences, the app identity and the system dialog's
 * records are reached through static calls, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

#include "engine/base/Utf8.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/os/SystemDialog.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "localization/LocalizationManager.h"
#include "support/GameScenario.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/GameIdentity.h"
#include "windows/AndroidDialog.h"
#include "windows/ExitDialog.h"
#include "windows/ParentalControl.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace {

enum class Answer { Yes, No, BackKey };

// The exit question at home, drawn by the game: its texts in the stored language, laid out by
// the engine's text, and what each answer does.
struct ExitCase {
    // Becomes the test's name suffix, so it must be unique among the cases and hold only letters,
    // digits and underscores, as googletest requires.
    const char* title;
    const char* country;  // stored choice; empty for the first run's default
    // Stored only together with a country; with an empty country this value is not used.
    int language;
    const char* dialogTitle;  // logical order, as in the text files
    const char* message;
    const char* yes;
    const char* no;
    const char* fontFamily;  // of the language's font type
    Answer answer;
};

class ExitDialogScenario : public ::testing::TestWithParam<ExitCase> {
protected:
    // Runs after home and app are constructed and before a test boots the game, so a case starts
    // with no stored language and no system dialogs recorded from an earlier one.
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        Engine::SystemDialog::ClearScript();
        Engine::SystemDialog::ClearShown();
    }
    void TearDown() override { Engine::AppPaths::SetIdentity("", ""); }

    // Looks the dialog up through the window manager on each call, so call it only after the game
    // has booted.
    static TuvoCore::ExitDialog* Dialog() {
        return TuvoCore::WindowManager::instance()->androidDialog->exitDialog.get();
    }
    // World positions count y from the bottom while the pointer calls count it from the top, hence
    // the flip: in a view 1000 high, a target at y 200 is pressed at 800. A step follows the press
    // and the release, so the game handles them in separate frames.
    void Tap(const Engine::GameObject* target) {
        ASSERT_NE(target, nullptr);
        const Engine::Vector3 p = target->transform()->position();
        app.Press(p.x, app.height() - p.y);
        app.Step();
        app.Release(p.x, app.height() - p.y);
        app.Step();
    }

    // Declared before app, so the temporary home exists before the app is built and outlives it.
    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
};

// The share of the pixels of a button's picture (its child "Picture") close to a colour.
double ShareOfPictureNear(const Engine::Bitmap& shot, const Engine::Button& button, std::array<int, 3> colour) {
    const Engine::GameObject* picture = button.gameObject()->FindDescendant("Picture");
    // A missing picture counts as a share of 0, which fails the caller's minimum instead of
    // crashing.
    if (!picture) return 0;
    const Engine::Rect r = picture->transform()->WorldRect();
    int near = 0, all = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            // Bitmap rows run from the top, world y from the bottom: y 0 is the last row.
            const int row = shot.height - 1 - y;
            // Pixels outside the capture are left out of both counts, so a picture partly off the
            // screen is judged by its visible part.
            if (x < 0 || row < 0 || x >= shot.width || row >= shot.height) continue;
            const uint8_t* p = shot.at(x, row);
            ++all;
            // The three channel differences are summed. Against white, a pixel of 240, 240, 240
            // differs by 45 and counts; one of 235, 235, 235 differs by 60 and does not.
            near += std::abs(p[0] - colour[0]) + std::abs(p[1] - colour[1]) + std::abs(p[2] - colour[2]) < 60;
        }
    return all ? static_cast<double>(near) / all : 0;
}

// Every character of the laid-out text has a glyph in the label's font (or its fallbacks).
void ExpectCovered(const Engine::Text& label) {
    for (char32_t c : Engine::Utf8::Decode(label.text))
        EXPECT_TRUE(label.ResolvedFont()->GlyphAdvance(c, label.fontSize, label.fontStyle).has_value())
            << "no glyph for U+" << std::hex << static_cast<uint32_t>(c) << " in " << label.text;
}

TEST_P(ExitDialogScenario, ShowsTheLanguageAboveEverythingAndAnswers) {
    const ExitCase& c = GetParam();
    // Must happen before the boot, so that the game finds the choice when it starts. SetUp has
    // emptied the preferences, so skipping this leaves a first run.
    if (*c.country) {
        Engine::PlayerPrefs::SetString("tuvocore_country", c.country);
        Engine::PlayerPrefs::SetInt("tuvocore_language", c.language);
        Engine::PlayerPrefs::Save();
    }
    ASSERT_TRUE(GameScenario::BootInto(app, "Home"));
    TuvoCore::WindowManager* windows = TuvoCore::WindowManager::instance().get();
    app.Back();
    app.Step(2);
    TuvoCore::ExitDialog* dialog = Dialog();
    ASSERT_TRUE(dialog->IsShown());
    EXPECT_TRUE(Engine::SystemDialog::Shown().empty()) << "the system box was used although the game can draw";
    EXPECT_EQ(windows->GetActiveWindow(), dialog);
    // The last sibling is drawn on top of the others.
    EXPECT_EQ(dialog->gameObject()->GetSiblingIndex(), windows->gameObject()->childCount() - 1) << "not in front";

    // The sentences as the text files give them, in the language's font, in the order to draw.
    auto* manager = TuvoCore::LocalizationManager::instance().get();
    const Engine::Text* labels[] = {dialog->title.get(), dialog->message.get(), dialog->yesText.get(),
                                    dialog->noText.get()};
    // Same order as the labels above; the loop pairs them by index.
    const std::string logical[] = {c.dialogTitle, c.message, c.yes, c.no};
    const bool rtl = manager->currentLanguage.isRTL;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(logical[i]);
        EXPECT_EQ(labels[i]->font->family(), c.fontFamily);
        ExpectCovered(*labels[i]);
        std::u32string shown = Engine::Utf8::Decode(labels[i]->text);
        std::u32string expected = Engine::Utf8::Decode(logical[i]);
        if (rtl) {
            // Right to left: the first letter is drawn at the right end, the name keeps its order.
            const char32_t first = expected.front();
            EXPECT_EQ(shown.back(), first) << labels[i]->text;
        } else {
            EXPECT_EQ(shown, expected);
        }
    }
    if (rtl) {
        const std::string drawn = dialog->message->text;
        // The escapes spell a word of the Hebrew message with its letters reversed. In reading
        // order it comes before the game's name; in drawing order the name lies further left and
        // so has the lower index. A name that was reversed too would not be found, and the check
        // would fail.
        EXPECT_LT(drawn.find(GameIdentity::kProductName), drawn.find("\u05E8\u05D5\u05D2\u05E1\u05DC")) << drawn;
    }
    // Drawn: the message's lines have pixels.
    ASSERT_FALSE(dialog->message->LaidOutLines().empty());
    EXPECT_GT(dialog->message->LaidOutLines().front().size(), 0u);
    EXPECT_EQ(dialog->title->LaidOutLines().size(), 1u) << "the title fits on one line";

    // For a child who cannot read: "no" is the bigger button and shows the white disc of the
    // play sign, "yes" shows the wooden door.
    const Engine::Rect no = dialog->noButton->transform()->WorldRect();
    const Engine::Rect yes = dialog->yesButton->transform()->WorldRect();
    EXPECT_GT(no.width * no.height, 1.5f * yes.width * yes.height);
    app.Step(20);  // the dialog has popped in
    const Engine::Bitmap shot = app.Capture();
    EXPECT_GT(ShareOfPictureNear(shot, *dialog->noButton, {255, 255, 255}), 0.3) << "no play sign on no";
    EXPECT_GT(ShareOfPictureNear(shot, *dialog->yesButton, {0xc9, 0x8a, 0x4b}), 0.15) << "no door on yes";

    switch (c.answer) {
        case Answer::Yes: Tap(dialog->yesButton->gameObject()); break;
        case Answer::No: Tap(dialog->noButton->gameObject()); break;
        case Answer::BackKey:
            app.Back();
            app.Step(2);
            break;
    }
    // Only yes asks to quit; no and the back key both just close the dialog.
    EXPECT_EQ(Engine::Application::quitRequested(), c.answer == Answer::Yes);
    EXPECT_FALSE(dialog->IsShown());
    // Leaves time for a wrongly started scene change or system box to show. Home must stay active
    // after yes as well, since the quit is only a recorded request here.
    app.Step(2);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "Home");
    EXPECT_TRUE(Engine::SystemDialog::Shown().empty());
}

// Each answer is covered twice, and Hebrew is the language that takes the right-to-left branch.
// The cases with an empty country store no choice and expect the English texts.
INSTANTIATE_TEST_SUITE_P(
    Languages, ExitDialogScenario,
    ::testing::Values(ExitCase{"EnglishYes", "", 0, "Leave the game?", "Do you want to close Tuvo Dress Up?", "Yes",
                               "No", "Andika", Answer::Yes},
                      ExitCase{"EnglishBack", "", 0, "Leave the game?", "Do you want to close Tuvo Dress Up?", "Yes",
                               "No", "Andika", Answer::BackKey},
                      ExitCase{"HebrewYes", "Israel", 17, "לצאת מהמשחק?", "האם לסגור את Tuvo Dress Up?", "כן", "לא",
                               "Noto Sans Hebrew", Answer::Yes},
                      ExitCase{"HebrewNo", "Israel", 17, "לצאת מהמשחק?", "האם לסגור את Tuvo Dress Up?", "כן", "לא",
                               "Noto Sans Hebrew", Answer::No},
                      ExitCase{"ThaiNo", "Thailand", 36, "ออกจากเกมไหม", "ต้องการปิด Tuvo Dress Up ไหม", "ใช่", "ไม่",
                               "Noto Sans Thai", Answer::No},
                      ExitCase{"GermanBack", "Switzerland", 15, "Spiel verlassen?",
                               "Möchtest du Tuvo Dress Up schließen?", "Ja", "Nein", "Andika", Answer::BackKey}),
    [](const auto& info) { return std::string(info.param.title); });

// Runs once, outside the list of cases, so it must not call GetParam, which googletest allows only
// in parameterised tests.
TEST_F(ExitDialogScenario, StandsInFrontOfTheGateAndTheBackKeyAnswersItFirst) {
    ASSERT_TRUE(GameScenario::BootInto(app, "Home"));
    TuvoCore::WindowManager* windows = TuvoCore::WindowManager::instance().get();
    windows->OpenParentalControlWithAction([] {});
    // Gives the gate time to open before it is checked and covered.
    app.Step(30);
    ASSERT_TRUE(windows->parentalControl->IsShown());
    windows->ShowAndroidDialog();
    app.Step();
    EXPECT_EQ(windows->GetActiveWindow(), Dialog());
    EXPECT_GT(Dialog()->gameObject()->GetSiblingIndex(), windows->parentalControl->gameObject()->GetSiblingIndex());
    // One press may close only the front window: the question goes, the gate stays, and nothing
    // asks to quit.
    app.Back();
    app.Step(2);
    EXPECT_FALSE(Dialog()->IsShown());
    EXPECT_TRUE(windows->parentalControl->IsShown()) << "the back key went past the exit question";
    EXPECT_FALSE(Engine::Application::quitRequested());
}

}  // namespace
