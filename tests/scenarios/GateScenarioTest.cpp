// The parental gate in the real game, as a grown-up meets it: the padlock on Home, the task in
// digits and words, the number pad read from the picture, the answer typed and confirmed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "localization/LocalizationManager.h"
#include "scenes/OverlayTemplates.h"
#include "support/GameScenario.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/ArtCatalog.h"
#include "tables/GameIdentity.h"
#include "windows/ParentalControl.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace {

using Engine::GameObject;

struct GateCase {
    const char* title;
    const char* country;
    int systemLanguage;
    int width, height;
};

class GateScenario : public ::testing::TestWithParam<GateCase> {
protected:
    void SetUp() override { GameScenario::FreshPrefsInLanguage(GetParam().country, GetParam().systemLanguage); }
    void TearDown() override { Engine::AppPaths::SetIdentity("", ""); }

    static TuvoCore::ParentalControl* Gate() { return TuvoCore::WindowManager::instance()->parentalControl.get(); }
    // Screen pixel (origin top left) of an object's middle.
    Engine::Vector2 OnScreen(const GameObject* g) const {
        const Engine::Vector3 p = g->transform()->position();
        return {p.x, static_cast<float>(app.height()) - p.y};
    }
    void Tap(const GameObject* g) {
        const Engine::Vector2 p = OnScreen(g);
        app.Press(p.x, p.y);
        app.Step();
        app.Release(p.x, p.y);
        app.Step();
    }
    GameObject* InScene(const std::string& name) const {
        for (GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects())
            if (GameObject* found = root->name == name ? root : root->FindDescendant(name)) return found;
        return nullptr;
    }
    // The pixel a little below the top edge of a key, beside its label: the tile's own colour.
    std::vector<int> TileColour(const Engine::Bitmap& shot, const Engine::Button* key) const {
        const Engine::Rect r = key->transform()->WorldRect();
        const int x = static_cast<int>(r.x + r.width * 0.2f);
        const int y = app.height() - static_cast<int>(r.y + r.height * 0.8f);
        const uint8_t* p = shot.at(x, y);
        return {p[0], p[1], p[2]};
    }

    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
};

TEST_P(GateScenario, TheAnswerIsTypedOnAPadInPhoneOrder) {
    ASSERT_TRUE(GameScenario::BootInto(app, "Home", GetParam().width, GetParam().height));
    Tap(InScene(OverlayTemplates::kForParentsButtonName));
    ASSERT_TRUE(app.RunUntil([] { return Gate()->IsShown(); }, 10));
    app.Step(30);
    TuvoCore::ParentalControl* gate = Gate();

    // The task in the language's words: "{0} times {1}" with the factors' names put in.
    int a = 0, b = 0;
    ASSERT_EQ(std::sscanf(gate->TaskText().c_str(), "%dx%d=", &a, &b), 2) << gate->TaskText();
    const std::string words = TuvoCore::ParentalControl::DrillInWords(a, b);
    EXPECT_EQ(words.find("parental_gate"), std::string::npos) << words;
    EXPECT_EQ(words.find('{'), std::string::npos) << words;
    const auto sorted = [](const std::string& s) {
        std::u32string u = Engine::Utf8::Decode(s);
        std::sort(u.begin(), u.end());
        return u;
    };
    EXPECT_EQ(sorted(gate->TaskWords()), sorted(words)) << "the words shown are the task's";

    // 1 2 3 / 4 5 6 / 7 8 9 / delete 0 answer, left to right and top to bottom whatever the
    // language's direction, as a phone's pad.
    const std::vector<const Engine::Button*> rows[] = {
        {gate->digitButtons[1].get(), gate->digitButtons[2].get(), gate->digitButtons[3].get()},
        {gate->digitButtons[4].get(), gate->digitButtons[5].get(), gate->digitButtons[6].get()},
        {gate->digitButtons[7].get(), gate->digitButtons[8].get(), gate->digitButtons[9].get()},
        {gate->deleteButton.get(), gate->digitButtons[0].get(), gate->submitButton.get()}};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const Engine::Vector2 at = OnScreen(rows[row][static_cast<size_t>(column)]->gameObject());
            if (column > 0) {
                EXPECT_GT(at.x, OnScreen(rows[row][column - 1]->gameObject()).x) << row << column;
            }
            if (row > 0) {
                EXPECT_GT(at.y, OnScreen(rows[row - 1][column]->gameObject()).y) << row << column;
            }
        }

    // In the picture no key looks pressed: every digit tile shows the same colour.
    const Engine::Bitmap shot = app.Capture();
    const std::vector<int> plain = TileColour(shot, gate->digitButtons[0].get());
    for (const auto& key : gate->digitButtons) EXPECT_EQ(TileColour(shot, key.get()), plain) << key->gameObject()->name;

    // Typed by taps, the digits show in the order typed; the answer key lets the parent in.
    const int answer = a * b;
    const std::vector<Engine::Button*> keys = gate->KeysFor(answer);
    for (size_t i = 0; i + 1 < keys.size(); ++i) Tap(keys[i]->gameObject());
    EXPECT_EQ(gate->answerText->text, std::to_string(answer));
    const Engine::Bitmap typed = app.Capture();
    for (const auto& key : gate->digitButtons)
        EXPECT_EQ(TileColour(typed, key.get()), plain) << key->gameObject()->name << " after it was tapped";
    Tap(keys.back()->gameObject());
    EXPECT_FALSE(gate->IsShown());
    app.Step(5);
    bool open = false;
    for (const auto& child : TuvoCore::WindowManager::instance()->gameObject()->children())
        open |= child->name == "ForParents" && !child->destroyRequested();
    EXPECT_TRUE(open);
}

INSTANTIATE_TEST_SUITE_P(Languages, GateScenario,
                         ::testing::Values(GateCase{"EnglishPortrait", "United States", 10, 1080, 1920},
                                           GateCase{"HebrewPortrait", "Israel", 17, 1080, 1920},
                                           GateCase{"HebrewLandscape", "Israel", 17, 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.title); });

}  // namespace
