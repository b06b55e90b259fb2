/*
 * Checks when overlapping colliders report stay and exit to the components beside them. Two boxes
 * of 100 by 100, lips and tool, each carry a ContactLog that appends its calls to the shared
 * gContacts. Frame empties that list, runs one step and returns what was added, so a test moves or
 * changes a box and then compares a frame's calls. The boxes start out overlapping.
 */
#include "engine/ui/TriggerSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestFixture.h"
#include "engine/ui/Collider2D.h"
#include "engine/ui/ITriggerHandler.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace {
std::vector<std::string> gContacts;

// Writes "self.stay(other)" and "self.exit(other)"; remembers whether the other side carried
// an image (a tagged area is found by its image).
class ContactLog : public Component, public ITriggerHandler {
public:
    void OnTriggerStay2D(Collider2D* other) override {
        gContacts.push_back(name + ".stay(" + other->tag() + ")");
        sawImage = other->GetComponent<Image>() != nullptr;
    }
    void OnTriggerExit2D(Collider2D* other) override { gContacts.push_back(name + ".exit(" + other->tag() + ")"); }
    bool sawImage = false;
};

class TriggerSystemTest : public UiTestFixture {
protected:
    void SetUp() override {
        UiTestFixture::SetUp();
        gContacts.clear();
        lips = Make("lips", "Lips", {500, 500});
        lips->gameObject()->AddComponent<Image>();
        tool = Make("tool", "Tool", {540, 500});
    }
    RectTransform* Make(const char* name, const char* tag, Vector2 at) {
        RectTransform* t = Box(name, canvasObject, {100, 100}, at, {0, 0});
        t->gameObject()->tag = tag;
        t->gameObject()->AddComponent<Collider2D>();
        t->gameObject()->AddComponent<ContactLog>();
        return t;
    }
    // Calls made between frames are lost to the next Frame, so a test that expects some must read
    // gContacts itself first.
    std::vector<std::string> Frame() {
        gContacts.clear();
        Runtime::Step();
        return gContacts;
    }
    RectTransform* lips = nullptr;
    RectTransform* tool = nullptr;
};

// Vectors compare in order, so the call on lips has to come before the one on tool.
const std::vector<std::string> kBothStay{"lips.stay(Tool)", "tool.stay(Lips)"};
const std::vector<std::string> kBothExit{"lips.exit(Tool)", "tool.exit(Lips)"};
}  // namespace

TEST_F(TriggerSystemTest, OverlappingTriggersBothStayEveryFrameAndExitOnceWhenMovedApart) {
    EXPECT_EQ(Frame(), kBothStay);
    EXPECT_EQ(Frame(), kBothStay);
    EXPECT_TRUE(tool->GetComponent<ContactLog>()->sawImage);
    tool->anchoredPosition = {700, 500};
    EXPECT_EQ(Frame(), kBothExit);
    EXPECT_TRUE(Frame().empty());
    // The boxes are centred on their positions: lips covers 450 to 550 and tool 510 to 610 on both
    // axes, an overlap of 40 by 40.
    tool->anchoredPosition = {560, 560};  // back again, corner over corner
    EXPECT_EQ(Frame(), kBothStay);
}

TEST_F(TriggerSystemTest, DeactivationEndsTheContactAtOnce) {
    // The contact has to exist before it can end. The log is then cleared, so the exits seen below
    // come from SetActive itself, without a step.
    Frame();
    gContacts.clear();
    tool->gameObject()->SetActive(false);
    EXPECT_EQ(gContacts, kBothExit);
    EXPECT_TRUE(Frame().empty());
    tool->gameObject()->SetActive(true);
    EXPECT_EQ(Frame(), kBothStay);
}

TEST_F(TriggerSystemTest, DestructionTellsTheSurvivorAndNothingAfterwards) {
    Frame();
    // The object lives on until the end of the next step, which is why that frame still reports
    // both stays.
    Destroy(tool->gameObject());
    const auto calls = Frame();  // stays of this frame, then the exits at destruction
    const std::vector<std::string> expected{"lips.stay(Tool)", "tool.stay(Lips)", "lips.exit(Tool)", "tool.exit(Lips)"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(TriggerSystem::ContactCount(), 0);
}

TEST_F(TriggerSystemTest, NonTriggersAndTouchingEdgesMakeNoContact) {
    tool->GetComponent<Collider2D>()->isTrigger = false;
    lips->GetComponent<Collider2D>()->isTrigger = false;
    EXPECT_TRUE(Frame().empty());
    tool->GetComponent<Collider2D>()->isTrigger = true;
    // Tool now begins at x 550, just where lips ends. A shared edge has no area and makes no
    // contact.
    tool->anchoredPosition = {600, 500};  // edge to edge
    EXPECT_TRUE(Frame().empty());
}

TEST_F(TriggerSystemTest, ExplicitSizeAndOffsetAreInLocalSpace) {
    auto* c = tool->GetComponent<Collider2D>();
    c->useRectTransformRect = false;
    c->size = {10, 10};
    c->offset = {100, 0};                 // centred 100 to the right of the tool's pivot
    tool->anchoredPosition = {360, 500};  // the small box at x 455..465, inside the lips
    EXPECT_EQ(Frame(), kBothStay);
    // Scaled by half, the offset is 50 and the size 5: the box now covers x 407.5 to 412.5, left
    // of the lips, which begin at 450.
    tool->localScale = {0.5f, 0.5f, 1};  // the offset shrinks with the object
    EXPECT_EQ(Frame(), kBothExit);
}
