/*
 * Plays one whole session, from the home screen to a saved photo, by queuing SDL key or
 * controller-button events and stepping the headless app between them. The test steers by state,
 * not by fixed routes: MoveRingTo compares where the focus ring is with where the target lies,
 * presses an arrow, and looks again. The ring and the scene manager are global state, so the
 * stages depend on each other and must run in order: each begins with the scene, category and ring
 * position the last one left. The same body runs for both devices and both reading directions, and
 * branches where those differ.
 */
#include <algorithm>
#include <set>
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "core/ScreenLoader.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/Image.h"
#include "play/items/ItemsInPlay.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/Categories.h"
#include "play/strip/ThumbnailItem.h"
#include "play/studio/SnapshotManager.h"
#include "scenes/SceneBuilders.h"
#include "support/CaseName.h"
#include "support/GameScenario.h"
#include "support/HeadlessApp.h"
#include "support/TempHome.h"
#include "tables/GameIdentity.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

namespace {

namespace fs = std::filesystem;
using Engine::FocusDirection;
using Engine::FocusNavigator;
using Engine::GameObject;

enum class Device { Keyboard, Controller };

// One run of the session. The language number is read when the country is non-empty; with an empty
// country nothing is stored and the 0 is ignored.
struct PlayCase {
    const char* name;
    Device device;
    const char* country;  // "" = English
    int language;
};

// The child's loop without a pointer, with the keyboard or a game controller: every press is
// an SDL event pushed into SDL's queue, as the window hands them over.
class KeyboardScenario : public ::testing::TestWithParam<PlayCase> {
protected:
    // The SDL event subsystem has to be up before PushKey or PushButton can queue anything, and
    // the identity is set before the preferences are reloaded. Clearing the preferences stops a
    // language stored by one case from reaching the next.
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::PlayerPrefs::DeleteAll();
        if (*GetParam().country) {
            Engine::PlayerPrefs::SetString("tuvocore_country", GetParam().country);
            Engine::PlayerPrefs::SetInt("tuvocore_language", GetParam().language);
        }
        // Pictures() counts every .png in the album and the test expects exactly one, so leftovers
        // must go first. The error_code overload keeps a missing album from throwing.
        std::error_code ec;
        fs::remove_all(Album(), ec);
    }
    // SDL counts subsystem initialisations, so this quit pairs with the init in SetUp.
    void TearDown() override {
        Engine::AppPaths::SetIdentity("", "");
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }

    static fs::path Album() { return fs::path(Engine::AppPaths::PicturesDir()) / GameIdentity::kProductName; }
    static int Pictures() {
        int n = 0;
        std::error_code ec;
        // With the error code, an album that does not exist gives an empty range and a count of 0.
        // Each comparison adds 0 or 1; the match is case-sensitive, so ".PNG" would not count.
        for (const auto& entry : fs::directory_iterator(Album(), ec)) n += entry.path().extension() == ".png";
        return n;
    }

    // The zeroed event leaves modifiers and the repeat flag at 0, so this reads as a plain first
    // press. SDL_PushEvent copies the event, so a local is enough.
    static void PushKey(SDL_Keycode key, SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
    static void PushButton(SDL_GameControllerButton button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(button);
        e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    // One press and release, then the frames it takes to show.
    void Press(SDL_Keycode key, SDL_Scancode code, SDL_GameControllerButton button, int frames = 3) {
        // Press and release are both queued before any frame is stepped, so code that polls for a
        // held key between frames would miss them. The comma operator runs its left side first,
        // which keeps down ahead of up.
        if (GetParam().device == Device::Keyboard)
            PushKey(key, code, true), PushKey(key, code, false);
        else
            PushButton(button, true), PushButton(button, false);
        app.Step(frames);
    }
    // The three tables are indexed by the direction's numeric value, so they must share one order:
    // left, right, up, down as 0 to 3. Reordering FocusDirection would silently press the wrong
    // arrows.
    void Arrow(FocusDirection way) {
        static constexpr SDL_Keycode kKeys[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_UP, SDLK_DOWN};
        static constexpr SDL_Scancode kCodes[] = {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT, SDL_SCANCODE_UP,
                                                  SDL_SCANCODE_DOWN};
        static constexpr SDL_GameControllerButton kPad[] = {
            SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_UP,
            SDL_CONTROLLER_BUTTON_DPAD_DOWN};
        const auto i = static_cast<size_t>(way);
        Press(kKeys[i], kCodes[i], kPad[i], 2);
    }
    void Enter(int frames = 3) { Press(SDLK_RETURN, SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_A, frames); }
    void Back() { Press(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_B); }

    // The last return is reached just for a value outside the four directions, which comes back
    // unchanged.
    static FocusDirection Opposite(FocusDirection w) {
        switch (w) {
            case FocusDirection::Left: return FocusDirection::Right;
            case FocusDirection::Right: return FocusDirection::Left;
            case FocusDirection::Up: return FocusDirection::Down;
            case FocusDirection::Down: return FocusDirection::Up;
        }
        return w;
    }
    // Climbs from the focused object through its parents, so focus on a child of the target counts
    // as being on it. With nothing focused, the answer is false.
    static bool IsOn(const GameObject* target) {
        for (const GameObject* g = FocusNavigator::focused(); g; g = g->parent())
            if (g == target) return true;
        return false;
    }
    // The arrows a child would press to bring the ring onto `target`: towards it, the longer
    // way first, then the other ways; an arrow already tried from a stop is not tried there again,
    // so a way that leads round in a circle is given up for another.
    ::testing::AssertionResult MoveRingTo(const GameObject* target) {
        if (!target) return ::testing::AssertionFailure() << "no target";
        std::set<std::pair<const GameObject*, FocusDirection>> tried;
        // The target is tested before each press, so a ring already there costs no press. The cap
        // of 40 bounds the search however many stops the screen has.
        for (int press = 0; press < 40 && !IsOn(target); ++press) {
            const GameObject* from = FocusNavigator::focused();
            if (!from) return ::testing::AssertionFailure() << "the ring is on nothing";
            // World y grows upwards, so a negative d.y means the target lies below and Down is the
            // way to it.
            const Engine::Vector2 d =
                target->transform()->WorldRect().center() - from->transform()->WorldRect().center();
            const FocusDirection horizontal = d.x < 0 ? FocusDirection::Left : FocusDirection::Right;
            const FocusDirection vertical = d.y < 0 ? FocusDirection::Down : FocusDirection::Up;
            const bool wide = std::fabs(d.x) > std::fabs(d.y);
            // For d = (-300, 120) the horizontal gap is the wider, so the order is Left, Up, Down,
            // Right: both ways towards the target come before both ways off it.
            const FocusDirection ways[] = {wide ? horizontal : vertical, wide ? vertical : horizontal,
                                           Opposite(wide ? vertical : horizontal), Opposite(wide ? horizontal : vertical)};
            const FocusDirection* way = std::find_if(std::begin(ways), std::end(ways),
                                                     [&](FocusDirection w) { return !tried.count({from, w}); });
            // All four arrows have been pressed from this stop, so another round could not find
            // anything new.
            if (way == std::end(ways)) break;
            tried.insert({from, *way});
            Arrow(*way);
        }
        // The loop can end by arrival, by the press cap or by running out of arrows, so the
        // position is tested once more to tell them apart.
        if (IsOn(target)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the ring did not reach " << target->name << "; it is on "
               << (FocusNavigator::focused() ? FocusNavigator::focused()->name : "nothing");
    }

    static std::string Scene() { return Engine::SceneManager::GetActiveScene()->name(); }
    static bool Settled() { return !TuvoCore::ScreenLoader::instance()->IsLoadingScreen(); }
    ::testing::AssertionResult ReachScene(const std::string& name) {
        // The name alone is not enough: the new scene can be active while the loading screen is
        // still up. The wait gives up after 600 frames, and 60 more run after success before input
        // goes to the scene.
        if (app.RunUntil([&name] { return Scene() == name && Settled(); }, 600)) {
            app.Step(60);
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "still in " << Scene();
    }

    // Lists the active thumbnails in child order, or nothing when there is no play manager or
    // strip content. The pointers are not owned, so the list is fetched again after the strip may
    // have changed.
    static std::vector<ThumbnailItem*> Thumbnails() {
        std::vector<ThumbnailItem*> out;
        GamePlayManager* play = GamePlayManager::instance().get();
        if (!play || !play->itemsContent) return out;
        for (const auto& child : play->itemsContent->gameObject()->children())
            if (auto* t = child->GetComponent<ThumbnailItem>(); t && child->activeInHierarchy()) out.push_back(t);
        return out;
    }
    // Looks at the focused object itself and not at its parents, so it is stricter than IsOn.
    static ThumbnailItem* FocusedThumbnail() {
        GameObject* g = FocusNavigator::focused();
        return g ? g->GetComponent<ThumbnailItem>() : nullptr;
    }
    static Engine::Image* Layer(const char* name) {
        GameObject* g = GamePlayManager::instance()->character->FindDescendant(name);
        return g ? g->GetComponent<Engine::Image>() : nullptr;
    }
    // Finds the icon by position: the window's first child is the grid, the grid's child at this
    // index is the cell, and the cell's first child is the icon. A window already marked for
    // destruction is skipped, so null also serves as the sign that the choice is closed.
    static GameObject* CategoryIcon(int category) {
        auto* windows = TuvoCore::WindowManager::instance().get();
        for (const auto& child : windows->gameObject()->children()) {
            auto* categories = child->GetComponent<Categories>();
            if (!categories || child->destroyRequested() || !categories->window) continue;
            GameObject* grid = categories->window->GetChild(0);
            return grid && grid->childCount() > category ? grid->GetChild(category)->GetChild(0) : nullptr;
        }
        return nullptr;
    }

    // Members are built in order and destroyed in reverse, so the temporary home exists before the
    // app and outlives it. Keep this order.
    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;
};

TEST_P(KeyboardScenario, HomeToASavedPhotoWithoutAPointer) {
    // The cases that name a country are the Hebrew ones, so a non-empty country stands for right
    // to left. A left-to-right case with a country would need another test here.
    const bool rightToLeft = *GetParam().country != '\0';
    ASSERT_TRUE(GameScenario::BootInto(app, "Home", 720, 1280));
    ASSERT_TRUE(ReachScene("Home"));
    EXPECT_FALSE(FocusNavigator::ringShown()) << "no key was used yet";

    // The first press shows the ring on the big play button; the next presses it.
    Enter();
    ASSERT_TRUE(FocusNavigator::ringShown());
    ASSERT_NE(FocusNavigator::focused(), nullptr);
    EXPECT_EQ(FocusNavigator::focused()->name, "playButton");
    Enter();
    ASSERT_TRUE(ReachScene("CharacterSelect"));
    ASSERT_TRUE(FocusNavigator::ringShown()) << "the ring goes on to the next screen";
    Enter();
    ASSERT_TRUE(ReachScene("Play"));
    GamePlayManager* play = GamePlayManager::instance().get();
    ASSERT_NE(play, nullptr);

    // The strip: its second thumbnail (the first is the sponge), then right and back.
    std::vector<ThumbnailItem*> strip = Thumbnails();
    // The second thumbnail needs a neighbour on both sides, because the arrow below goes to one or
    // the other depending on the reading direction.
    ASSERT_GE(strip.size(), 3u);
    ASSERT_TRUE(MoveRingTo(strip[1]->gameObject()));
    Arrow(FocusDirection::Right);
    ASSERT_NE(FocusedThumbnail(), nullptr);
    // Right to left, the strip runs the other way: right goes back towards the first item.
    EXPECT_EQ(FocusedThumbnail()->ItemNumber(), strip[1]->ItemNumber() + (rightToLeft ? -1 : 1));
    ASSERT_TRUE(MoveRingTo(strip[1]->gameObject()));

    // Mascara: picked up, held, then put on at once by the second press.
    Engine::Image* mascara = Layer("mascara");
    ASSERT_NE(mascara, nullptr);
    // Kept so that the check after the second press proves a change, and not just that the layer
    // was visible all along.
    const float mascaraBefore = mascara->color.a;
    Enter(10);
    EXPECT_TRUE(FocusNavigator::IsHolding());
    EXPECT_NE(ItemsInPlay::ItemInHand(), nullptr) << "the item is in hand";
    Enter(40);
    EXPECT_FALSE(FocusNavigator::IsHolding());
    EXPECT_GT(mascara->color.a, mascaraBefore);
    // Exact comparison is meant: 1 is represented exactly in a float, and an effect stopped part
    // way would fail here.
    EXPECT_EQ(mascara->color.a, 1.f) << "as the tap option puts it on";

    // The category button opens the choice; back closes it, the button opens it again, and the
    // tops are chosen.
    ASSERT_TRUE(MoveRingTo(play->categoryButton->gameObject()));
    Enter(40);
    ASSERT_NE(CategoryIcon(7), nullptr);
    Back();
    // Back has already stepped 3 frames, so the window gets 43 in all to close before its icon is
    // looked up.
    app.Step(40);
    EXPECT_EQ(CategoryIcon(7), nullptr);
    ASSERT_TRUE(MoveRingTo(play->categoryButton->gameObject()));
    Enter(40);
    // The icon is looked up again because the window was closed and reopened; a pointer from the
    // first opening must not be reused.
    ASSERT_TRUE(MoveRingTo(CategoryIcon(7)));
    Enter(60);
    ASSERT_EQ(play->currentCategory, 7);

    // A top: picked up, moved with the arrows, let go over her: she wears it.
    strip = Thumbnails();
    // The list was read again after the category change, so its first entry belongs to the tops
    // and not to the earlier strip.
    ASSERT_FALSE(strip.empty());
    ASSERT_TRUE(MoveRingTo(strip[0]->gameObject()));
    Engine::Image* top = Layer("top");
    ASSERT_NE(top, nullptr);
    Enter(10);
    ASSERT_TRUE(FocusNavigator::IsHolding());
    Arrow(FocusDirection::Up);
    Arrow(FocusDirection::Down);
    Enter(60);
    EXPECT_TRUE(top->enabled() && top->gameObject()->activeInHierarchy()) << "the top is on";
    EXPECT_FALSE(strip[0]->image()->enabled()) << "its thumbnail left the strip";

    // The zoom, the category button beside it in the bottom row, and the girl over the strip are
    // stops too; then the camera.
    ASSERT_TRUE(MoveRingTo(play->zoomInButton->gameObject()));
    // The zoom button's side is measured, not assumed: on a 720-wide screen a centre below 360
    // means left, and the category button is then reached with Right.
    const bool zoomOnTheLeft = play->zoomInButton->transform()->WorldRect().center().x < app.width() / 2.f;
    Arrow(zoomOnTheLeft ? FocusDirection::Right : FocusDirection::Left);
    ASSERT_NE(FocusNavigator::focused(), nullptr);
    EXPECT_EQ(FocusNavigator::focused()->name, "categoryButton");
    strip = Thumbnails();
    ASSERT_FALSE(strip.empty());
    // The thumbnail nearest the middle of the screen, right under her.
    const auto middle = std::min_element(strip.begin(), strip.end(), [this](auto* a, auto* b) {
        // Compares distances from the middle. At width 720, centres at 200, 380 and 560 lie 160,
        // 20 and 200 away, so the second is picked.
        const float mid = app.width() / 2.f;
        return std::fabs(a->transform()->WorldRect().center().x - mid) <
               std::fabs(b->transform()->WorldRect().center().x - mid);
    });
    ASSERT_TRUE(MoveRingTo((*middle)->gameObject()));
    Arrow(FocusDirection::Up);
    ASSERT_NE(FocusNavigator::focused(), nullptr);
    EXPECT_EQ(FocusNavigator::focused()->name, "character") << "she stands over the strip";
    ASSERT_TRUE(MoveRingTo(play->cameraButton.get()));
    Enter();
    ASSERT_TRUE(ReachScene("Snapshot"));
    app.Step(100);
    auto* snapshot = Engine::SceneManager::GetActiveScene()->Find("SnapshotManager")->GetComponent<SnapshotManager>();
    ASSERT_NE(snapshot, nullptr);
    ASSERT_TRUE(MoveRingTo(snapshot->snapshotButton.get()));
    Enter(120);
    // Exactly one: 0 would mean nothing was saved, 2 that one press saved twice. This relies on
    // SetUp having emptied the album.
    EXPECT_EQ(Pictures(), 1) << "the photo is in the album";

    // A pointer takes over: the ring goes.
    app.Press(10, 10);
    // A frame between press and release lets the app see the pointer down before it goes up.
    app.Step();
    app.Release(10, 10);
    app.Step();
    EXPECT_FALSE(FocusNavigator::ringShown());
}

// Two devices times two languages. The name is used as the test's suffix, so it must be unique and
// hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Devices, KeyboardScenario,
                         ::testing::Values(PlayCase{"KeyboardEnglish", Device::Keyboard, "", 0},
                                           PlayCase{"KeyboardHebrew", Device::Keyboard, "Israel", 17},
                                           PlayCase{"ControllerEnglish", Device::Controller, "", 0},
                                           PlayCase{"ControllerHebrew", Device::Controller, "Israel", 17}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
