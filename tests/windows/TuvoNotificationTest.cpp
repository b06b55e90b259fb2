/*
 * Follows the notification banner from pop-in to close, whether its own timer or the back key ends
 * it. The banner is one standing object that is switched on and off, so a second message restarts
 * it instead of adding another. Timing is checked by stepping frames to just before a deadline and
 * then just past it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Tween.h"
#include "windows/PopupLayerFixture.h"

using TuvoCore::TuvoNotification;

namespace {
constexpr int kFps = 60;
}

class BannerTest : public PopupLayerTest {
protected:
    TuvoNotification* banner() const { return manager()->notification->GetComponent<TuvoNotification>(); }
    Engine::GameObject* panel() const { return banner()->window.get(); }
    // Stays true through the close animation, so Showing() and IsClosing() can both hold.
    bool Showing() const { return manager()->notification->activeSelf(); }
    std::string Text() const { return banner()->message->text; }
};

TEST_F(BannerTest, PopsInWithTheTextAndThePopUpSound) {
    Boot();
    const Engine::Vector3 laidOut = banner()->startScale;
    manager()->OpenNotification("Saved to your pictures");
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Text(), "Saved to your pictures");
    EXPECT_EQ(sounds, std::vector<std::string>{"gate_popup"});
    EXPECT_EQ(panel()->transform()->localScale, (Engine::Vector3{0, 0, 0}));
    Frames(kFps / 4);
    EXPECT_GT(panel()->transform()->localScale.x, 0.f);
    // 15 + 16 = 31 frames, just over the half second the pop-in takes.
    Frames(kFps / 4 + 1);
    EXPECT_EQ(panel()->transform()->localScale, laidOut);
    EXPECT_EQ(manager()->GetActiveWindow(), banner());
}

TEST_F(BannerTest, ClosesItselfAfterThreeSecondsWithAHalfSecondAnimation) {
    Boot();
    manager()->OpenNotification("Hello");
    // 178 frames stop two short of the three-second mark at 180; the next three pass it by one.
    Frames(3 * kFps - 2);
    EXPECT_FALSE(banner()->IsClosing());
    Frames(3);
    EXPECT_TRUE(banner()->IsClosing());
    EXPECT_TRUE(Showing());
    Frames(kFps / 2 + 2);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(manager()->GetActiveWindow(), nullptr);
}

TEST_F(BannerTest, ASecondMessageRestartsTheBannerWithAFreshThreeSeconds) {
    Boot();
    manager()->OpenNotification("First");
    Frames(2 * kFps);
    manager()->OpenNotification("Second");
    EXPECT_EQ(Text(), "Second");
    EXPECT_EQ(panel()->transform()->localScale, (Engine::Vector3{0, 0, 0}));
    // The first message's timer was due 60 frames into this wait, so a banner that is not closing
    // after 178 shows that the timer was dropped.
    Frames(3 * kFps - 2);  // five seconds after the first message
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(banner()->IsClosing());
    Frames(3);
    EXPECT_TRUE(banner()->IsClosing());
    Frames(kFps / 2 + 2);
    EXPECT_FALSE(Showing());
}

TEST_F(BannerTest, ARestartDuringTheCloseAnimationShowsTheNewMessageWhole) {
    Boot();
    manager()->OpenNotification("First");
    // 190 frames is about ten into the close animation.
    Frames(3 * kFps + 10);
    ASSERT_TRUE(banner()->IsClosing());
    manager()->OpenNotification("Second");
    // 60 frames outlast the interrupted close, which would have hidden the banner by now had it
    // kept running.
    Frames(kFps);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(panel()->transform()->localScale, banner()->startScale);
}

TEST_F(BannerTest, TheBackKeyDuringTheOpeningStartsTheCloseAtOnce) {
    Boot();
    manager()->OpenNotification("Hello");
    Frames(5);
    BackKey();
    EXPECT_TRUE(banner()->IsClosing());
    Frames(kFps / 2 + 2);
    EXPECT_FALSE(Showing());
    // The auto-close timer went with the close: nothing runs when it would have fired.
    manager()->OpenNotification("Again");
    Frames(2 * kFps);
    EXPECT_TRUE(Showing());
    EXPECT_FALSE(banner()->IsClosing());
}
