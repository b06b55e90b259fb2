#include <gtest/gtest.h>

#include <string>

#include "engine/os/SystemDialog.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "localization/LocalizationTestWorld.h"
#include "windows/AndroidDialog.h"

using namespace TuvoCore;

namespace {

// Where the game cannot draw (no renderer) the exit question falls back to the system's box,
// which lays text out left to right only: it is handed the texts in the order to draw them.
class ExitDialogSystemBox : public LocalizationTestWorld {
protected:
    void SetUp() override {
        LocalizationTestWorld::SetUp();
        Engine::SystemDialog::ClearScript();
        Engine::SystemDialog::ClearShown();
        WriteText("TuvoCore/Localization/localizedText_he", Items({{"android_dialog_title", "\u05D0\u05D1?"},
                                                                   {"android_dialog_message", "Tuvo \u05D2\u05D3?"},
                                                                   {"yes", "\u05DB\u05DF"},
                                                                   {"no", "\u05DC\u05D0"}}));
        SetDeviceLocale("he_IL.UTF-8");
        MakeManager(Table());
        Engine::Runtime::Step();
    }
    void TearDown() override {
        Engine::SystemDialog::ClearScript();
        LocalizationTestWorld::TearDown();
    }
};

TEST_F(ExitDialogSystemBox, GetsHebrewInVisualOrderAnchoredRightToLeft) {
    ASSERT_EQ(Engine::Renderer::sdlRenderer(), nullptr);
    ASSERT_TRUE(LocalizationManager::instance()->currentLanguage.isRTL);
    auto* dialog = Engine::GameObject::Create("Dialog")->AddComponent<AndroidDialog>();
    Engine::SystemDialog::ScriptAnswer(Engine::DialogChoice::No);
    dialog->ShowDialog();
    ASSERT_EQ(Engine::SystemDialog::Shown().size(), 1u);
    const Engine::DialogRecord& shown = Engine::SystemDialog::Shown()[0];
    EXPECT_EQ(shown.title, "?\u05D1\u05D0");
    // The message starts with a Latin name, yet reads right to left.
    EXPECT_EQ(shown.message, "?\u05D3\u05D2 Tuvo");
    EXPECT_EQ(shown.yesText, "\u05DF\u05DB");
    EXPECT_EQ(shown.noText, "\u05D0\u05DC");
}

}  // namespace
