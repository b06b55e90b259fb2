// Undo: the curved arrow takes the girl's last change back, a press-to-release gesture at a
// time, up to twenty changes; the look it makes is kept like any other.
#include <functional>

#include "play/looks/LookHistory.h"
#include "play/looks/LookKeeper.h"
#include "play/looks/LookStore.h"
#include "scenarios/DressUpFixture.h"

using namespace TuvoCore;

using Engine::Vector2;

namespace {

// Fixture for the undo tests: gestures from the dress-up fixture, plus the two readings a test
// compares, the look on the girl (Now) and the look in the store (Kept).
class Undo : public DressUpScenario {
protected:
    void SetUp() override { DressUpScenario::SetUp(); }
    void TearDown() override {
        app.Restart();
        DressUpScenario::TearDown();
    }
    Engine::GameObject* Button(const char* name) const { return manager()->gameObject()->FindDescendant(name); }
    Vector2 Centre(const char* name) const {
        const auto p = Button(name)->transform()->position();
        return {p.x, p.y};
    }
    // Frames pass after the press and again after the release, so the game handles them as two
    // separate events.
    void Tap(Vector2 at) {
        Press(at);
        app.Step(2);
        Release(at);
        app.Step(2);
    }
    void TapUndo() { Tap(Centre("undoButton")); }
    bool UndoLit() const { return Button("undoButton")->GetComponent<Engine::Button>()->interactable(); }
    Look Now() const { return LookKeeper::instance()->Capture(); }
    // Pending writes are finished and the store is read again, so the result comes from what was
    // saved and not from memory. When nothing is stored, the caller gets an empty Look.
    Look Kept() const {
        LookStore::FinishWriting();
        LookStore::Reload();
        return LookStore::Get(1).value_or(Look{});
    }
    // `at` is asked once the item is out: the stage zooms for it.
    void Wear(int category, int thumbnail, const std::function<Vector2()>& at) {
        // `thumbnail` counts from zero, so 0 in category 4 is hair 1.
        Category(category);
        PullOut(thumbnail);
        GlideTo(at());
        LetGo();
        Wait(0.5);
    }
    void Rub(int thumbnail, const char* layer) {
        Category(2);
        PullOut(thumbnail);
        // The layer is looked up again for the rubbing, because the stage may have moved during
        // the glide. The base class must be named here: Undo's own Now() hides the function that
        // takes a layer.
        GlideTo(DressUpScenario::Now(layer));
        RubAround(DressUpScenario::Now(layer), 20);
        LetGo();
        Wait(0.6);
    }
    std::function<Vector2()> Top() const {
        // Returns a function and not a point, so Wear can ask for the position after the zoom has
        // begun.
        return [this] { return OnCharacter(ArtCatalog::Slot::kTop); };
    }
    std::function<Vector2()> Hair() const {
        return [this] { return DressUpScenario::Now("hair"); };
    }
};

// Each kind of change, made on top of a girl in a top and taken back by one tap.
enum class Kind { PutOn, TakenOff, Swapped, MakeupStroke, Colour };
struct Change {
    const char* name;
    Kind kind;
};

class UndoEachKind : public Undo, public ::testing::WithParamInterface<Change> {
protected:
    // Relies on the test having dressed her in thumbnail 5 of category 7 first: TakenOff needs a
    // top to drag away, and Swapped needs one that differs from thumbnail 2.
    void Make(Kind kind) {
        switch (kind) {
            case Kind::PutOn: return Wear(8, 3, [this] { return OnCharacter(ArtCatalog::Slot::kBottom); });
            case Kind::TakenOff: return TakeOffTop();
            case Kind::Swapped: return Wear(7, 2, Top());
            case Kind::MakeupStroke: return Rub(3, "blush");
            case Kind::Colour: return Wear(4, 0, Hair());  // hair 1; her own is 3
        }
    }
    void TakeOffTop() {
        // This drag starts on the girl and not in the strip, so PullOut cannot begin it; both drag
        // points are set to the pressed position by hand.
        from_ = DressUpScenario::Now("top");
        last_ = from_;
        Press(from_);
        app.Step(2);
        // World y grows upwards, so this drops the top near the upper left corner, away from the
        // girl.
        GlideTo({20, app.height() - 40.f});
        LetGo();
        Wait(0.5);
    }
};

TEST_P(UndoEachKind, OneTapTakesTheWholeChangeBackAndKeepsTheLook) {
    OpenPlay();
    EXPECT_FALSE(UndoLit()) << "nothing to take back yet";
    // This first top is an undo step too. The look is captured after it, so one tap must return to
    // it and a second must empty the girl.
    Wear(7, 5, Top());
    const Look before = Now();
    ASSERT_EQ(before.parts.count("top"), 1u);
    Make(GetParam().kind);
    // If the gesture missed, the undo below would take off the first top instead, so the test
    // stops here.
    ASSERT_NE(Now(), before) << "the change happened";
    EXPECT_TRUE(UndoLit());
    TapUndo();
    EXPECT_EQ(Now(), before);
    app.Step(2);
    EXPECT_EQ(Kept(), before) << "the undone look is kept";
    TapUndo();
    EXPECT_TRUE(Now().parts.empty()) << "the next tap takes the first top off";
    EXPECT_TRUE(thumbItem(5)->image()->enabled()) << "its thumbnail is back in the strip";
    EXPECT_FALSE(UndoLit());
}

INSTANTIATE_TEST_SUITE_P(Kinds, UndoEachKind,
                         ::testing::Values(Change{"PutOn", Kind::PutOn}, Change{"TakenOff", Kind::TakenOff},
                                           Change{"Swapped", Kind::Swapped}, Change{"MakeupStroke", Kind::MakeupStroke},
                                           Change{"Colour", Kind::Colour}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Undo, AfterStartAgainTheFirstTapBringsTheWholeLookBack) {
    OpenPlay();
    Wear(7, 5, Top());
    Rub(3, "blush");
    const Look dressed = Now();
    ASSERT_EQ(dressed.parts.size(), 2u);
    const Vector2 again = Centre("startAgainButton");
    Press(again);
    // The button works by being held, so the press lasts over a second before the release.
    Wait(1.1);
    EXPECT_FALSE(UndoLit()) << "not while the finger is still down";
    Release(again);
    app.Step(2);
    ASSERT_TRUE(Now().parts.empty());
    // Two changes were made, yet a single tap must restore both, as the reset counts as one step.
    TapUndo();
    EXPECT_EQ(Now(), dressed);
    EXPECT_EQ(Kept(), dressed);
}

TEST_F(Undo, TwentyChangesAtMostAreTakenBack) {
    OpenPlay();
    Category(7);
    // Tops 1 and 2 in turn: 22 changes, each one a swap.
    for (int i = 0; i < 22; ++i) {
        // Thumbnails 1 and 2 alternate: i = 1 and i = 21 both pull number 2, which makes the look
        // after the second change equal to the last one.
        PullOut(1 + i % 2);
        GlideTo(Top()());
        LetGo();
        Wait(0.4);
    }
    // The twentieth tap reaches the look after the second change, which wears the last top.
    const Look last = Now();
    int taken = 0;
    // The limit of 30 ends the loop should the button stay lit; the count below then fails.
    while (UndoLit() && taken < 30) {
        TapUndo();
        ++taken;
    }
    EXPECT_EQ(taken, static_cast<int>(LookHistory::kMaxSteps));
    EXPECT_EQ(Now(), last);
}

}  // namespace
