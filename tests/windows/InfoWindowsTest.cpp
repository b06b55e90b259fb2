/*
 * Tests the parents' menu and the windows around it: the sign-in form, the two long documents and
 * the message box. The tests boot the game through the shared fixture, open a window by its name,
 * run frames so that it starts and is laid out, and then look at its fields or at the open
 * children. Tables of cases cover screen shapes, menu buttons, ways to close and documents; single
 * tests cover what is special to one window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "windows/ForParents.h"
#include "windows/Message.h"
#include "windows/NoticeWindowsFixture.h"
#include "windows/PrivacyPolicy.h"
#include "windows/SignIn.h"
#include "windows/TermsOfUse.h"

using Engine::GameObject;
using TuvoCore::ForParents;

namespace {

// The about block and the content padding of the parents' menu, by screen shape.
struct ShapeCase {
    // The title becomes the last part of the test's name; the height and padding are the values
    // expected after layout.
    const char* title;
    int width, height;
    float aboutHeight;
    Engine::RectOffset padding;
};

class ForParentsShape : public NoticeWindowsTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ForParentsShape, SetsTheAboutHeightAndTheLandscapePadding) {
    const ShapeCase& c = GetParam();
    Boot();
    // The size is set before the window opens, so the window meets the shape under test from its
    // first frame.
    Engine::Screen::SetSize(c.width, c.height);
    auto* window = Open<ForParents>("ForParents");
    ASSERT_NE(window, nullptr);
    // Taken before the frames run, so that the check below shows whether they changed the width
    // along with the height.
    const float laidOutWidth = window->aboutRect->size().x;
    Frames(2);
    EXPECT_EQ(window->scrollContent.get(), window->scrollView->content.get());
    EXPECT_FLOAT_EQ(window->aboutRect->size().y, c.aboutHeight);
    EXPECT_FLOAT_EQ(window->aboutRect->size().x, laidOutWidth);
    const Engine::RectOffset p =
        window->scrollContent->gameObject()->GetComponent<Engine::VerticalLayoutGroup>()->padding;
    // Compared as plain numbers, so a failure prints the four sides in the order left, right, top,
    // bottom.
    EXPECT_EQ((std::vector<int>{p.left, p.right, p.top, p.bottom}),
              (std::vector<int>{c.padding.left, c.padding.right, c.padding.top, c.padding.bottom}));
}

// Portrait and square screens keep the laid-out padding (20 on every side).
INSTANTIATE_TEST_SUITE_P(Screens, ForParentsShape,
                         ::testing::Values(ShapeCase{"Phone2To1Landscape", 2000, 1000, 548, {137, 137, -24, 0}},
                                           ShapeCase{"VeryWidePhone", 2340, 1080, 555, {137, 137, -24, 0}},
                                           ShapeCase{"Tablet16To10Landscape", 1920, 1200, 524, {77, 77, -14, 0}},
                                           ShapeCase{"Landscape16To9", 1920, 1080, 536, {77, 77, -14, 0}},
                                           ShapeCase{"Tablet4To3Landscape", 1024, 768, 500, {10, 10, 0, 0}},
                                           ShapeCase{"Phone9To16Portrait", 1080, 1920, 536, {20, 20, 20, 20}},
                                           ShapeCase{"Tablet3To4Portrait", 768, 1024, 500, {20, 20, 20, 20}},
                                           ShapeCase{"Square", 1000, 1000, 452, {20, 20, 20, 20}}),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(ForParentsAboutHeight, RoundsToTheNearestWholeUnit) {
    // 9:16 gives 535.736, 4:3 gives 499.99..., 2:1 gives 547.648.
    EXPECT_EQ(ForParents::AboutHeight(1080, 1920), 536.f);
    // Cutting off the fraction would give 499 here, so this case tells rounding from truncation.
    EXPECT_EQ(ForParents::AboutHeight(1024, 768), 500.f);
    // The long side may be either one: 1000 by 2000 gives the same 548 that the table above
    // expects for 2000 by 1000.
    EXPECT_EQ(ForParents::AboutHeight(1000, 2000), 548.f);
}

class ForParentsMenu : public NoticeWindowsTest {
protected:
    // Runs one frame after opening, so that a test clicks on a menu that has already been through
    // a frame.
    ForParents* OpenMenu() {
        auto* window = Open<ForParents>("ForParents");
        Frames(1);
        return window;
    }
    // The window must be open, as its object is used without a check. The order among siblings
    // stands for the order on screen, a higher index being further in front.
    int Sibling(const std::string& name) const { return OpenChild(name)->GetSiblingIndex(); }
};

struct MenuButtonCase {
    const char* button;
    const char* opens;
};

class ForParentsOpens : public ForParentsMenu, public ::testing::WithParamInterface<MenuButtonCase> {};

TEST_P(ForParentsOpens, ItsWindowAboveTheMenuAndBelowTheGate) {
    Boot();
    ForParents* menu = OpenMenu();
    Click(menu->gameObject(), GetParam().button);
    // An assertion that ends the test, because Sibling below needs this window to exist.
    ASSERT_NE(OpenChild(GetParam().opens), nullptr);
    EXPECT_GT(Sibling(GetParam().opens), Sibling("ForParents"));
    EXPECT_LT(Sibling(GetParam().opens), Sibling("ParentalControl"));
    EXPECT_FALSE(gate()->IsShown());  // the menu is behind the gate already
    // The back key takes the window in front away first, then the menu.
    BackKey();
    // The menu must still be there after the first press, which shows that one press closes one
    // window and not the whole stack.
    EXPECT_EQ(OpenChild(GetParam().opens), nullptr);
    EXPECT_NE(OpenChild("ForParents"), nullptr);
    BackKey();
    EXPECT_EQ(OpenChild("ForParents"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ForParentsOpens,
                         ::testing::Values(MenuButtonCase{"SignIn", "SignIn"},
                                           MenuButtonCase{"PrivacyPolicy", "PrivacyPolicy"},
                                           MenuButtonCase{"TermsOfUse", "TermsOfUse"}),
                         [](const auto& info) { return std::string(info.param.opens); });

TEST_F(ForParentsMenu, RateOpensTheStorePageWithoutAnotherGateAndStaysOpen) {
    Boot();
    ForParents* menu = OpenMenu();
    Click(menu->gameObject(), "Rate");
    // Both addresses are expected in this order, the market one with false and the web page with
    // true. The whole list is compared, so an extra or repeated attempt fails too.
    EXPECT_EQ(Opened(), (std::vector<std::pair<std::string, bool>>{
                            {"market://details?id=com.tuvo.dressup", false},
                            {"https://play.google.com/store/apps/details?id=com.tuvo.dressup", true}}));
    EXPECT_FALSE(gate()->IsShown());
    // A frame is run first, so that a close put off until the next frame would be noticed.
    Frames(1);
    EXPECT_NE(OpenChild("ForParents"), nullptr);
}

// Every window here ends at once; a button and the back key in one frame close it once.
struct CloseCase {
    const char* window;
    const char* button;
};

class InstantClose : public NoticeWindowsTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(InstantClose, OnceAndAtOnce) {
    Boot();
    // Opened by name alone, since the rows stand for windows of different types.
    ASSERT_NE(manager()->OpenWindow(GetParam().window), nullptr);
    Frames(1);
    // Drops the sounds made while opening, so that the list below holds just those of closing.
    sounds.clear();
    int closing = 0;
    auto token = TuvoCore::Window::OnWindowCloseEvent().Add([&](TuvoCore::Window*) { ++closing; });
    Click(OpenChild(GetParam().window), GetParam().button);
    BackKey();
    // The handler holds a reference to the local counter, so it is removed before the test can
    // return.
    TuvoCore::Window::OnWindowCloseEvent().Remove(token);
    EXPECT_EQ(closing, 1);
    // One entry in the list means that the back key, coming after the button, did not play the
    // closing sound again.
    EXPECT_EQ(sounds, std::vector<std::string>{kDefaultClose});
    EXPECT_EQ(OpenChild(GetParam().window), nullptr);
    EXPECT_EQ(manager()->GetActiveWindow(), nullptr);
}

// SignIn is listed with two buttons, so the test name joins window and button, as in SignInClose
// and SignInSignInButton; the window's name alone would appear twice.
INSTANTIATE_TEST_SUITE_P(Windows, InstantClose,
                         ::testing::Values(CloseCase{"ForParents", "Close"}, CloseCase{"PrivacyPolicy", "Close"},
                                           CloseCase{"TermsOfUse", "Close"}, CloseCase{"SignIn", "Close"},
                                           CloseCase{"SignIn", "SignInButton"}, CloseCase{"Message", "GotIt"}),
                         [](const auto& info) { return std::string(info.param.window) + info.param.button; });

// Pairs a window with the text resource it should show.
struct DocumentCase {
    const char* window;
    const char* resource;
};

class TextWindows : public NoticeWindowsTest, public ::testing::WithParamInterface<DocumentCase> {};

TEST_P(TextWindows, ShowTheWholePackagedTextUnchanged) {
    Boot();
    auto* window = Open<TuvoCore::TextWindow>(GetParam().window);
    ASSERT_NE(window, nullptr);
    Frames(1);
    // The test loads the resource itself and compares it with what the window shows, so the
    // expected text is not repeated here and the documents can be edited freely.
    Engine::TextAssetPtr document = Engine::Resources::LoadText(GetParam().resource);
    ASSERT_NE(document, nullptr);
    // Guards the comparison below, which an empty or cut-down document would also pass.
    ASSERT_GT(document->text().size(), 200u);
    EXPECT_EQ(window->text->text, document->text());
    // Long enough to scroll: the content grew past the view.
    Frames(1);
    auto* scroll = window->gameObject()->FindDescendant("Scroll");
    EXPECT_GT(scroll->GetComponent<Engine::ScrollRect>()->content->size().y, scroll->transform()->size().y);
}

INSTANTIATE_TEST_SUITE_P(Documents, TextWindows,
                         ::testing::Values(DocumentCase{"PrivacyPolicy", "TuvoCore/Text/privacy"},
                                           DocumentCase{"TermsOfUse", "TuvoCore/Text/tou"}),
                         [](const auto& info) { return std::string(info.param.window); });

// A text window whose document is not packaged.
class MissingDocumentWindow : public TuvoCore::TextWindow {
public:
    // Asks for a resource path that does not exist, to bring about the error that the test below
    // looks for.
    void Start() override { ShowDocument("TuvoCore/Text/nowhere", "nowhere_document"); }
};

TEST_F(NoticeWindowsTest, AMissingDocumentIsAnErrorAndTheWindowStillCloses) {
    Boot();
    TuvoCore::WindowTemplateTable table;
    // The window is built in code: a root with the window component, and a child holding the text.
    // Adding the table to the manager makes it possible to open it by name like the packaged
    // windows.
    table.Add("Missing", Engine::Prefab("Missing", [](GameObject* parent) {
                  GameObject* root = GameObject::Create("Missing", parent);
                  auto* window = root->AddComponent<MissingDocumentWindow>();
                  auto* text = GameObject::Create("Text", root)->AddComponent<Engine::Text>();
                  // A known text to start with, so the test can tell that a failed load leaves the
                  // laid-out text in place.
                  text->text = "laid out";
                  // The window finds its text through this field, which has to be set by hand as
                  // there is no packaged layout.
                  window->text = text;
                  return root;
              }));
    manager()->AddWindows(table);
    auto* window = Open<TuvoCore::TextWindow>("Missing");
    Frames(1);
    EXPECT_TRUE(Engine::Log::Contains("The text [TuvoCore/Text/nowhere] was not found!", Engine::LogLevel::Error));
    EXPECT_EQ(window->text->text, "laid out");
    window->CloseWindow();
    EXPECT_EQ(OpenChild("Missing"), nullptr);
}

TEST_F(NoticeWindowsTest, AMessageShowsWhatTheCallerWritesAndGotItClosesIt) {
    Boot();
    auto* message = Open<TuvoCore::Message>("Message");
    ASSERT_NE(message, nullptr);
    // Set before the first frame and checked after it, so a window that wrote its own texts while
    // starting would fail.
    message->SetMessage("Saved!", "The picture is in your gallery.", "OK");
    Frames(1);
    EXPECT_EQ(message->title->text, "Saved!");
    EXPECT_EQ(message->text->text, "The picture is in your gallery.");
    EXPECT_EQ(message->buttonText->text, "OK");
    // Checks that the field refers to the label inside the GotIt button, and not to some other
    // text that happens to say the same.
    EXPECT_EQ(message->buttonText.get(),
              ButtonNamed(message->gameObject(), "GotIt")->gameObject()->GetComponentInChildren<Engine::Text>());
    // Called directly; the click on the button is covered by the closing cases above.
    message->GotIt();
    EXPECT_EQ(OpenChild("Message"), nullptr);
}

TEST_F(NoticeWindowsTest, SigningInClosesTheFormAndLeavesTheFieldsUnread) {
    Boot();
    auto* form = Open<TuvoCore::SignIn>("SignIn");
    ASSERT_NE(form, nullptr);
    form->emailInputField->SetText("parent@example.com");
    form->passwordInputField->SetText("secret");
    // The field shows one star for each character, so the six letters typed give six stars.
    EXPECT_EQ(form->passwordInputField->gameObject()->FindDescendant("Text")->GetComponent<Engine::Text>()->text,
              "******");
    form->OnTapSignIn();
    EXPECT_EQ(OpenChild("SignIn"), nullptr);
    // Signing in must not open any outside page either.
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
