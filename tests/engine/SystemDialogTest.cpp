/*
 * Checks how yes/no questions are answered in headless mode: AskYesNo takes the oldest scripted
 * answer, or reports Closed when there is none, and Shown records the call and whether a script
 * answered it. Script and record are static state that outlives a test, so the fixture empties
 * both before and after each one.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/os/SystemDialog.h"
#include "support/EngineFixture.h"

using Engine::DialogChoice;
using Engine::SystemDialog;

namespace {

class SystemDialogTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        SystemDialog::ClearScript();
        SystemDialog::ClearShown();
        SystemDialog::SetHeadless(true);
    }
    void TearDown() override {
        SystemDialog::ClearScript();
        SystemDialog::ClearShown();
        EngineFixture::TearDown();
    }
};

TEST_F(SystemDialogTest, ScriptedAnswersAreUsedInOrder) {
    SystemDialog::ScriptAnswer(DialogChoice::No);
    SystemDialog::ScriptAnswer(DialogChoice::Yes);
    EXPECT_EQ(SystemDialog::ScriptedAnswersLeft(), 2u);
    EXPECT_EQ(SystemDialog::AskYesNo("T1", "M1", "Y", "N"), DialogChoice::No);
    EXPECT_EQ(SystemDialog::AskYesNo("T2", "M2", "Y", "N"), DialogChoice::Yes);
    EXPECT_EQ(SystemDialog::ScriptedAnswersLeft(), 0u);
    ASSERT_EQ(SystemDialog::Shown().size(), 2u);
    EXPECT_EQ(SystemDialog::Shown()[0].title, "T1");
    EXPECT_EQ(SystemDialog::Shown()[1].message, "M2");
    EXPECT_TRUE(SystemDialog::Shown()[1].scripted);
}

TEST_F(SystemDialogTest, HeadlessWithoutAScriptClosesAndLogs) {
    Engine::Log::ClearCaptured();
    // Contains has to find the title even while the log is quiet. Quiet is static state too, hence
    // the reset at the end.
    Engine::Log::SetQuiet(true);
    EXPECT_EQ(SystemDialog::AskYesNo("Exit", "Quit?", "Yes", "No"), DialogChoice::Closed);
    EXPECT_FALSE(SystemDialog::Shown().back().scripted);
    EXPECT_TRUE(Engine::Log::Contains("Exit"));
    Engine::Log::SetQuiet(false);
}

}  // namespace
