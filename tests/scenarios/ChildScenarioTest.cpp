// The whole game played by a seeded child: bursts of taps, pulls out of the strip with rubbing,
// clothes dragged on and off the girl, quick re-pulls, buttons pressed mid-motion, back keys and
// taps during every scene change. The invariants are checked after every frame; a failure names
// the seed and the frame and writes the input script that replays the run.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "audio/BackgroundMusic.h"
#include "audio/SoundManager.h"
#include "core/ScreenLoader.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AndroidBridge.h"
#include "engine/os/AppPaths.h"
#include "engine/os/SystemDialog.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "localization/LocalizationManager.h"
#include "play/items/ItemUser.h"
#include "play/items/ItemsInPlay.h"
#include "play/looks/LookKeeper.h"
#include "play/looks/LookStore.h"
#include "play/stage/GamePlayManager.h"
#include "play/strip/ThumbnailItem.h"
#include "play/studio/SnapshotManager.h"
#include "play/studio/StickerPiece.h"
#include "play/studio/StickerSource.h"
#include "play/studio/StudioManager.h"
#include "scenes/SceneBuilders.h"
#include "support/GameScenario.h"
#include "support/HeadlessApp.h"
#include "support/Pictures.h"
#include "support/TempHome.h"
#include "tables/GameIdentity.h"
#include "windows/ParentalControl.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

using Engine::GameObject;
using Engine::Vector2;

namespace {

// Small screen: the layout is the same and the software renderer draws a ninth of the pixels.
constexpr int kWidth = 360;
// Also the mirror line between the two coordinate systems: input counts y from the top, world
// positions from the bottom, so a conversion is kHeight minus y.
constexpr int kHeight = 640;
// How far a later face zoom may land from the first one of the same play visit.
constexpr float kFaceTolerance = 3.f;  // screen pixels
// A third of a second at 60 frames a second.
constexpr int kAnswerWindow = 20;      // frames from the right answer to its window
constexpr int kBlushCategory = 2;

// One input of the script, handled at the start of its frame.
struct Input {
    // The position belongs to Press, Move and Release; Back ignores it.
    enum Kind { Press, Move, Release, Back } kind;
    Vector2 at;  // screen pixels, origin top left
};

// The verbs of the input script. Back is "key" because Feed appends the key's name, giving a line
// such as "at 12 key back".
const char* KindName(Input::Kind k) {
    switch (k) {
        case Input::Press: return "press";
        case Input::Move: return "move";
        case Input::Release: return "release";
        case Input::Back: return "key";
    }
    return "";
}

// An object whose destruction has been requested can still be listed among its parent's children,
// so it has to be ruled out here.
bool Alive(const GameObject* g) { return g && g->activeInHierarchy() && !g->destroyRequested(); }

Vector2 ScreenCentre(const GameObject* g) {
    const Engine::Rect r = g->transform()->WorldRect();
    // A rect at 100, 500 of size 40 by 60 has its world centre at 120, 530 and gives the screen
    // point 120, 110.
    return {r.x + r.width / 2, kHeight - (r.y + r.height / 2)};
}

Vector2 ScreenPoint(Engine::Vector3 world) { return {world.x, kHeight - world.y}; }

// The point is flipped into world space, not the rect, and the edges count as inside.
bool Contains(const GameObject* g, Vector2 screen) {
    const Engine::Rect r = g->transform()->WorldRect();
    const float y = kHeight - screen.y;
    return screen.x >= r.x && screen.x <= r.x + r.width && y >= r.y && y <= r.y + r.height;
}

std::string ActiveScene() {
    Engine::Scene* s = Engine::SceneManager::GetActiveScene();
    // With no active scene the name is empty, so comparisons with a scene name just fail.
    return s ? s->name() : "";
}

bool Changing() {
    auto* loader = TuvoCore::ScreenLoader::instance().get();
    return loader && loader->IsLoadingScreen();
}

// The pressable buttons in view, in every loaded scene and the popup layer.
std::vector<GameObject*> PressableButtons() {
    std::vector<GameObject*> out;
    for (Engine::Scene* scene : Engine::SceneManager::AllScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (Engine::Button* b : root->GetComponentsInChildren<Engine::Button>(false)) {
                if (!b->interactable() || !Alive(b->gameObject())) continue;
                const Vector2 c = ScreenCentre(b->gameObject());
                // The centre has to be on the screen, with the far edges excluded: at x = 360
                // there is no pixel left to press.
                if (c.x >= 0 && c.x < kWidth && c.y >= 0 && c.y < kHeight) out.push_back(b->gameObject());
            }
    return out;
}

// The thumbnail whose item is worn now, of every wearable kind.
bool Worn(const ThumbnailItem* t) {
    ItemsInPlay* items = ItemsInPlay::Current();
    if (!items) return false;
    // Compared by pointer, kind by kind. Without an ItemsInPlay nothing counts as worn.
    for (size_t kind = 0; kind < kWearKindCount; ++kind)
        if (items->worn(static_cast<WearKind>(kind)).get() == t) return true;
    return false;
}

// Covers both ways a thumbnail can be in use during a pull: it is dragged itself, or the item in
// hand points back to it.
bool Held(const ThumbnailItem* t) {
    const ItemUser* item = ItemsInPlay::ItemInHand();
    return t->isDragged() || (item && item->thumbnailItem.get() == t);
}

// The child: plans one gesture at a time from what the screen shows, as a list of inputs by
// frame. Its own generator (not the game's), so the game's draws are the same in a replay.
class Child {
public:
    explicit Child(uint64_t seed) : random_(seed) {}

    // The inputs for `frame`, planning the next gesture when the last one is done.
    std::vector<Input> InputsFor(int frame) {
        // Inputs are removed as they are handed out, so the plan runs empty after its last one and
        // the next call makes a new one. A frame without an entry returns an empty list: the
        // finger holds still.
        if (planned_.empty() || planned_.rbegin()->first < frame) Plan(frame);
        std::vector<Input> now;
        auto it = planned_.find(frame);
        if (it != planned_.end()) {
            now = std::move(it->second);
            planned_.erase(it);
        }
        return now;
    }

private:
    // Both ends are included. The generator's sequence is fixed by the C++ standard but the
    // distributions are not, so a seed repeats its gestures only with the same standard library.
    // The written script does not depend on this.
    int Roll(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    float Jitter(float r) { return std::uniform_real_distribution<float>(-r, r)(random_); }
    // Chance(35) is true for the rolls 1 to 35 out of 100.
    bool Chance(int percent) { return Roll(1, 100) <= percent; }
    // Appends, so several inputs planned for one frame keep the order in which they were planned.
    void At(int frame, Input::Kind k, Vector2 p = {}) { planned_[frame].push_back({k, p}); }

    // One roll serves all the branches. On the play screen 1 to 45 play with the strip, 46 to 75
    // tap a button, 76 to 83 tap anywhere, 84 to 88 swipe, 89 to 92 press back, and the rest
    // pause. During a scene change the first two branches are closed, so low rolls go to the
    // buttons. Positions are fixed now; if the screen changes halfway, the remaining inputs land
    // on whatever is there.
    void Plan(int frame) {
        const std::string scene = ActiveScene();
        GamePlayManager* play = GamePlayManager::instance().get();
        const int r = Roll(1, 100);
        if (scene == "Play" && play && !Changing() && r <= 45) return PlanPlay(frame, play);
        if (scene == "Snapshot" && !Changing() && r <= 30) return PlanSticker(frame);
        if (r <= 75) return PlanButtonTaps(frame);
        if (r <= 83) return (void)Tap(frame, {Roll(0, kWidth - 1) * 1.f, Roll(0, kHeight - 1) * 1.f});
        if (r <= 88) return Swipe(frame);
        if (r <= 92) return At(frame + Roll(0, 3), Input::Back);
        // A move without a press serves as a pause: nothing new is planned until its frame has
        // come.
        At(frame + Roll(5, 40), Input::Move, {Roll(0, kWidth - 1) * 1.f, Roll(0, kHeight - 1) * 1.f});
    }

    // One button, sometimes tapped again and again.
    void PlanButtonTaps(int frame) {
        const std::vector<GameObject*> buttons = PressableButtons();
        if (buttons.empty()) return At(frame + Roll(1, 10), Input::Move, {kWidth / 2.f, kHeight / 2.f});
        const Vector2 c = ScreenCentre(buttons[Roll(0, static_cast<int>(buttons.size()) - 1)]);
        const int taps = Chance(25) ? Roll(2, 5) : 1;
        int f = frame;
        // Tap returns the frame after its release. A tap pressed at 10 and held 3 frames is
        // released at 13, and the next press falls on 15 to 18.
        for (int i = 0; i < taps; ++i) f = Tap(f, {c.x + Jitter(6), c.y + Jitter(6)}) + Roll(1, 4);
    }

    // Returns the frame after the release.
    int Tap(int frame, Vector2 p) {
        // At least one frame, so a press and its release do not share a frame.
        const int hold = Roll(1, 4);
        At(frame, Input::Press, p);
        At(frame + hold, Input::Release, p);
        return frame + hold + 1;
    }

    void Swipe(int frame) {
        // Starts in the lower half of the screen. The step stays the same throughout, so twelve
        // moves can carry the finger up to 480 pixels along an axis, beyond the edge of the
        // screen.
        Vector2 p{Roll(0, kWidth - 1) * 1.f, Roll(kHeight / 2, kHeight - 1) * 1.f};
        const Vector2 step{Jitter(40), Jitter(40)};
        At(frame, Input::Press, p);
        const int n = Roll(3, 12);
        for (int i = 1; i <= n; ++i) At(frame + i, Input::Move, p = p + step);
        At(frame + n + 1, Input::Release, p);
    }

    // Rolls 1 to 10 tap the zoom button, 11 to 14 the camera, 15 to 22 the category button, 23 to
    // 32 undo, and the rest pull a thumbnail. If a button is missing, its roll falls through to
    // the next branch that has one.
    void PlanPlay(int frame, GamePlayManager* play) {
        const int r = Roll(1, 100);
        if (r <= 10 && play->zoomInButton) return (void)Tap(frame, ScreenCentre(play->zoomInButton->gameObject()));
        if (r <= 14 && play->cameraButton) return (void)Tap(frame, ScreenCentre(play->cameraButton.get()));
        if (r <= 22 && play->categoryButton) return (void)Tap(frame, ScreenCentre(play->categoryButton->gameObject()));
        // Undo, often several times in a row: down to the look she came with and on.
        if (GameObject* undo = play->gameObject()->FindDescendant("undoButton"); r <= 32 && undo) {
            int f = frame;
            // The gap may be 0, so the next press can come on the frame right after a release.
            for (int taps = Roll(1, 4); taps > 0; --taps) f = Tap(f, ScreenCentre(undo)) + Roll(0, 6);
            return;
        }
        // The chain is planned in one go from the strip as it stands now. Each further pull has a
        // 35 percent chance, so two more follow about 12 times in 100.
        int f = Pull(frame, play);
        // A quick re-pull while the stage still flies home.
        while (Chance(35)) f = Pull(f + Roll(1, 20), play);
    }

    // A sticker pulled out of the strip to somewhere on the screen, or a placed one dragged.
    void PlanSticker(int frame) {
        // Needs an active scene; the caller has checked that it is the Snapshot scene.
        std::vector<GameObject*> shown;
        for (GameObject* root : Engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
            for (StickerSource* s : root->GetComponentsInChildren<StickerSource>(false))
                shown.push_back(s->gameObject());
            for (StickerPiece* s : root->GetComponentsInChildren<StickerPiece>(false)) shown.push_back(s->gameObject());
        }
        std::vector<GameObject*> reachable;
        for (GameObject* g : shown) {
            const Vector2 c = ScreenCentre(g);
            // The centre must lie more than 5 pixels inside each edge, so the press has room to
            // land on the sticker.
            if (Alive(g) && c.x > 5 && c.x < kWidth - 5 && c.y > 5 && c.y < kHeight - 5) reachable.push_back(g);
        }
        if (reachable.empty()) return At(frame + 1, Input::Move, {kWidth / 2.f, kHeight / 2.f});
        Vector2 p = ScreenCentre(reachable[Roll(0, static_cast<int>(reachable.size()) - 1)]);
        const Vector2 to{Roll(0, kWidth - 1) * 1.f, Roll(0, kHeight - 1) * 1.f};
        At(frame, Input::Press, p);
        const int steps = Roll(2, 14);
        const Vector2 from = p;
        // Equal parts of the way: from 100 to 200 in 4 steps gives 125, 150, 175, 200. The last
        // step is the target itself, and p keeps it for the release.
        for (int i = 1; i <= steps; ++i) At(frame + i, Input::Move, p = from + (to - from) * (float(i) / steps));
        At(frame + steps + 1, Input::Release, p);
    }

    // Pulls a thumbnail up out of the strip, takes it to the girl (or beside her), rubs and
    // sometimes holds still, and lets go. Returns the frame after the release.
    int Pull(int frame, GamePlayManager* play) {
        std::vector<GameObject*> shown;
        if (play->itemsContent)
            for (const auto& child : play->itemsContent->gameObject()->children()) {
                // Only x is tested, to leave out thumbnails whose centre is beyond or almost at
                // the sides of the screen.
                const Vector2 c = ScreenCentre(child.get());
                if (Alive(child.get()) && c.x > 10 && c.x < kWidth - 10) shown.push_back(child.get());
            }
        // Plans no input at all; the returned frame still lets a chain of pulls go on.
        if (shown.empty() || !play->character) return frame + 1;
        Vector2 p = ScreenCentre(shown[Roll(0, static_cast<int>(shown.size()) - 1)]);
        At(frame, Input::Press, p);
        int f = frame;
        const int up = Roll(3, 7);
        // Screen y shrinks upwards, so this climbs 45 to 280 pixels in 3 to 7 moves, clear of a
        // plain tap.
        for (int i = 0; i < up; ++i) At(++f, Input::Move, p = {p.x + Jitter(4), p.y - Roll(15, 40)});
        // Where the girl's face settles, or any point of her body, or beside her.
        Vector2 target = ScreenCentre(play->character.get());
        // With the roll below, the finger heads for the screen's start position about 40 times in
        // 100, for the centre of the character 40 times, and for a random point in the upper half
        // 20 times.
        if (Chance(50) && play->screen) target = ScreenPoint(play->screenStartPos);
        if (Chance(20)) target = {Roll(0, kWidth - 1) * 1.f, Roll(0, kHeight / 2) * 1.f};
        target = {target.x + Jitter(60), target.y + Jitter(80)};
        const int travel = Roll(2, 12);
        const Vector2 from = p;
        for (int i = 1; i <= travel; ++i) At(++f, Input::Move, p = from + (target - from) * (float(i) / travel));
        const int rubs = Chance(70) ? Roll(4, 40) : 0;
        // p is left alone here, so rubbing stays within 12 pixels of the point of arrival, and the
        // release happens there too.
        for (int i = 0; i < rubs; ++i) {
            if (Chance(10)) f += Roll(1, 6);  // the finger holds still a moment
            At(++f, Input::Move, {p.x + Jitter(12), p.y + Jitter(12)});
        }
        At(++f, Input::Release, p);
        return f + 1;
    }

    std::mt19937_64 random_;
    std::map<int, std::vector<Input>> planned_;
};

// What the invariants remember from frame to frame.
struct Watch {
    const GamePlayManager* play = nullptr;  // the play visit the face point belongs to
    // Armed while the zoom is anything but Face and cleared by the first settled face frame, so a
    // landing is measured once.
    bool faceZoomPending = false;
    bool facePointKnown = false;
    Vector2 facePoint;
    // Far enough back that a window opening on the first frames is outside the answer window: 1 -
    // (-1000) is well over 20.
    int answerFrame = -1000;
    // Last frame's state, so that only the change from closed to open is judged.
    bool forParentsOpen = false;
    // Consecutive frames in which the shown and the kept look differ.
    int lookUnkeptFrames = 0;
};

class ChildScenario : public ::testing::TestWithParam<uint64_t> {
protected:
    void SetUp() override {
        Engine::AppPaths::SetIdentity(GameIdentity::kCompanyName, GameIdentity::kProductName);
        Engine::PlayerPrefs::Reload();
        Engine::SystemDialog::ClearScript();
        Engine::SystemDialog::ClearShown();
        // The runner is handed the address of a fixture member, so TearDown has to install another
        // one before the fixture is destroyed.
        Engine::AndroidBridge::SetRunner(GameScenario::BrowserOnlyDesktop(&launches));
    }
    void TearDown() override {
        Engine::AndroidBridge::SetRunner(Engine::AndroidSystemRunner{});
        Engine::SystemDialog::ClearScript();
        Engine::AppPaths::SetIdentity("", "");
    }

    void Feed(int frame, const std::vector<Input>& inputs) {
        for (const Input& in : inputs) {
            std::ostringstream line;
            line << "at " << frame << " " << KindName(in.kind);
            if (in.kind == Input::Back) {
                line << " back";
                app.Back();
            } else {
                line << " " << std::lround(in.at.x) << " " << std::lround(in.at.y);
                // The app receives the same rounded coordinates that go into the script. With
                // unrounded ones a replay could hit a different pixel and drift away from the
                // recorded run.
                const float x = static_cast<float>(std::lround(in.at.x)), y = static_cast<float>(std::lround(in.at.y));
                if (in.kind == Input::Press) app.Press(x, y);
                if (in.kind == Input::Move) app.Move(x, y);
                if (in.kind == Input::Release) {
                    app.Release(x, y);
                    // Done while the inputs are fed, before the frame is stepped, so the gate is
                    // still on screen when the point is compared with its button.
                    NoteGateAnswer(frame, {x, y});
                }
            }
            script.push_back(line.str());
        }
    }

    // An answer reaches the gate only through its submit key: the parents' window may open
    // only just after a release there (whether the typed digits were right, the gate decides).
    void NoteGateAnswer(int frame, Vector2 at) {
        auto* windows = TuvoCore::WindowManager::instance().get();
        TuvoCore::ParentalControl* gate = windows ? windows->parentalControl.get() : nullptr;
        if (!gate || !gate->IsShown() || !gate->submitButton) return;
        if (Contains(gate->submitButton->gameObject(), at)) watch.answerFrame = frame;
    }

    // The first broken invariant after `frame`, or "".
    std::string Check(int frame) {
        // The first broken rule wins. The services come first because CheckGate uses the
        // WindowManager without testing for null.
        if (std::string e = CheckServices(); !e.empty()) return e;
        if (std::string e = CheckLog(); !e.empty()) return e;
        if (std::string e = CheckStrip(); !e.empty()) return e;
        if (std::string e = CheckFace(); !e.empty()) return e;
        if (std::string e = CheckSnapshot(); !e.empty()) return e;
        if (std::string e = CheckKeptLook(); !e.empty()) return e;
        return CheckGate(frame);
    }

    static std::string CheckServices() {
        std::map<std::string, int> count;
        // Roots already marked for destruction are not counted, so a duplicate that is being
        // removed in the same frame passes. Canvas is the one name allowed more than once.
        for (GameObject* root : Engine::SceneManager::PersistentScene()->GetRootGameObjects())
            if (!root->destroyRequested()) ++count[root->name];
        for (const auto& [name, n] : count)
            if (n > 1 && name != "Canvas") return "the persistent " + name + " exists " + std::to_string(n) + " times";
        if (!TuvoCore::WindowManager::instance() || !TuvoCore::ScreenLoader::instance() ||
            !TuvoCore::SoundManager::instance() || !TuvoCore::BackgroundMusic::instance() ||
            !TuvoCore::LocalizationManager::instance())
            return "a persistent service is missing";
        return "";
    }

    std::string CheckLog() {
        const auto& log = Engine::Log::Captured();
        // logSeen keeps its place between frames, so a message is looked at once and the cost per
        // frame does not grow with the log.
        for (; logSeen < log.size(); ++logSeen)
            if (log[logSeen].level == Engine::LogLevel::Error) return "error logged: " + log[logSeen].message;
        return "";
    }

    static std::string CheckStrip() {
        GamePlayManager* play = GamePlayManager::instance().get();
        if (!play || !play->itemsContent) return "";
        for (const auto& child : play->itemsContent->gameObject()->children()) {
            auto* thumb = child->GetComponent<ThumbnailItem>();
            // Children on their way out or without a picture say nothing about the rule. For the
            // others a hidden picture needs a reason: held or worn.
            if (!thumb || child->destroyRequested() || !thumb->image()) continue;
            if (!thumb->image()->enabled() && !Held(thumb) && !Worn(thumb))
                return "thumbnail " + std::to_string(thumb->ItemNumber()) + " of category " +
                       std::to_string(play->currentCategory) + " is hidden but neither held nor worn";
        }
        return "";
    }

    std::string CheckFace() {
        GamePlayManager* play = GamePlayManager::instance().get();
        // A different manager means a new play visit, whose face point may lie elsewhere. The face
        // fields and the count of unkept frames start afresh, while the two gate fields carry over
        // because the gate is independent of the visit.
        if (play != watch.play) watch = {play, false, false, {}, watch.answerFrame, watch.forParentsOpen};
        if (!play || !play->screen || !play->faceZoomTarget) return "";
        if (play->lastZoomMode != ZoomMode::Face) {
            watch.faceZoomPending = true;
            return "";
        }
        // The face is measured only when the screen has stopped moving; until then the pending
        // flag stays set and the next frame tries again.
        if (!watch.faceZoomPending || Engine::Tweens::IsTweening(play->screen.get()) || Changing()) return "";
        watch.faceZoomPending = false;
        const Vector2 face = ScreenPoint(play->faceZoomTarget->transform()->position());
        // The first landing of a visit becomes the reference for all later ones. Comparing with
        // the first and not the previous one catches slow drift: landings 0, 2 and 4 pixels away
        // fail at the third, though each step is only 2.
        if (!watch.facePointKnown) {
            watch.facePointKnown = true;
            watch.facePoint = face;
            return "";
        }
        if (Vector2::Distance(face, watch.facePoint) <= kFaceTolerance) return "";
        std::ostringstream out;
        out << "the face landed at (" << face.x << ", " << face.y << "), not at (" << watch.facePoint.x << ", "
            << watch.facePoint.y << ")";
        return out.str();
    }

    // What she shows is what is kept, after undos too (a change made after the keeper's turn in
    // a frame is kept in the next).
    std::string CheckKeptLook() {
        const LookKeeper* keeper = LookKeeper::instance().get();
        if (!keeper || Changing() || ActiveScene() != "Play") return "";
        const std::optional<Look> kept = LookStore::Get(keeper->character());
        const Look shown = keeper->Capture();
        // Nothing kept counts as an empty look, so an untouched girl passes without a stored
        // entry.
        const bool same = shown == kept.value_or(Look{});
        watch.lookUnkeptFrames = same ? 0 : watch.lookUnkeptFrames + 1;
        // One differing frame is allowed and the second in a row fails. Frames skipped by the
        // early return leave the count as it was.
        if (watch.lookUnkeptFrames > 1) {
            std::string e = "the kept look is not the one she shows:";
            for (const auto& [part, p] : shown.parts) e += " " + part + "=" + std::to_string(p.item);
            e += " kept:";
            for (const auto& [part, p] : kept.value_or(Look{}).parts) e += " " + part + "=" + std::to_string(p.item);
            return e;
        }
        return "";
    }

    static std::string CheckSnapshot() {
        if (ActiveScene() != "Snapshot" || Changing()) return "";
        GameObject* root = Engine::SceneManager::GetActiveScene()->Find("SnapshotManager");
        auto* snapshot = root ? root->GetComponent<SnapshotManager>() : nullptr;
        if (!snapshot || !snapshot->frameMask || snapshot->frameMask->childCount() == 0) return "";
        // She arrives beside the backdrop and under the stickers.
        GameObject* girl = nullptr;
        for (const auto& child : snapshot->frameMask->children())
            if (child->name == "character") girl = child.get();
        // Without a child named character there is nothing to measure yet, so the frame passes.
        if (!girl) return "";
        const Engine::Vector3 s = girl->transform()->localScale;
        if (std::fabs(s.x - 0.26f) > 1e-4f || std::fabs(s.y - 0.26f) > 1e-4f)
            return "the girl is framed at scale " + std::to_string(s.x) + ", not 0.26";
        // The studio shows what is kept for her photo.
        if (const StudioManager* studio = snapshot->studio.get();
            studio && LookStore::GetStudio(studio->character).value_or(Studio{}) != studio->studio())
            return "the studio choices shown are not the kept ones";
        return "";
    }

    std::string CheckGate(int frame) {
        auto* windows = TuvoCore::WindowManager::instance().get();
        bool open = false;
        for (const auto& child : windows->gameObject()->children())
            open |= child->name == "ForParents" && !child->destroyRequested();
        // True only on the frame where the window goes from closed to open. After a release on the
        // submit key at frame 100, opening at 120 passes and at 121 fails.
        const bool opened = open && !watch.forParentsOpen;
        watch.forParentsOpen = open;
        if (opened && frame - watch.answerFrame > kAnswerWindow)
            return "the parents' window opened without an answer at the gate";
        return "";
    }

    std::string WriteScript(uint64_t seed, int frame) const {
        const std::string path = ::testing::TempDir() + "child-seed-" + std::to_string(seed) + ".script";
        std::ofstream out(path);
        // The comment lines at the top hold the command for the replay, with the same size and
        // seed, since the game's own random draws must match as well as the inputs.
        out << "# The child of seed " << seed << "; broke an invariant at frame " << frame << ".\n";
        out << "# HOME=$(mktemp -d) build/release/bin/tuvo --headless --size " << kWidth << "x" << kHeight << " --seed "
            << seed << " --script " << path << "\n";
        for (const std::string& line : script) out << line << "\n";
        // Ends the replay on the broken frame with a picture of it.
        out << "at " << frame << " screenshot child-seed-" << seed << ".png\n";
        out << "at " << frame << " quit\n";
        return path;
    }

    // Declared before app: members are built in order and destroyed in reverse, so the temporary
    // home is there before the app and outlives it.
    TestSupport::TempHome home;
    TestSupport::HeadlessApp app;

    std::vector<std::string> script;
    size_t logSeen = 0;
    Watch watch;
    // Filled by the runner installed in SetUp, through the pointer it was given.
    std::vector<std::vector<std::string>> launches;
};

int FramesPerSeed() {
    const char* env = std::getenv("TUVO_CHILD_FRAMES");
    // Text that is not a number reads as 0 and is raised to 1. The default of 2400 frames is 40
    // seconds of play at 60 frames a second.
    return env ? std::max(1, std::atoi(env)) : 2400;
}

TEST_P(ChildScenario, PlaysEveryScreenWithoutBreakingAnInvariant) {
    const uint64_t seed = GetParam();
    // Set before the boot, so random draws made while the scenes are built repeat too.
    Engine::Random::SetSeed(seed);
    SceneBuilders::RegisterScenes();
    ASSERT_TRUE(app.Boot(SceneBuilders::BuildList(), kWidth, kHeight));
    Child child(seed);
    std::map<std::string, int> framesIn;
    const int frames = FramesPerSeed();
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 1; frame <= frames; ++frame) {
        // The order matters: inputs first, then the frame that reacts to them, then the checks on
        // the result. The script therefore already holds the inputs of the frame that fails.
        Feed(frame, child.InputsFor(frame));
        app.Step();
        ++framesIn[ActiveScene()];
        if (const std::string broken = Check(frame); !broken.empty()) {
            const std::string path = WriteScript(seed, frame);
            FAIL() << "seed " << seed << ", frame " << frame << ": " << broken << "\nreplay: HOME=$(mktemp -d) "
                   << "build/release/bin/tuvo --headless --size " << kWidth << "x" << kHeight << " --seed " << seed
                   << " --script " << path;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::string visited;
    for (const auto& [scene, n] : framesIn) visited += " " + scene + ":" + std::to_string(n);
    // Measurement, not a check: the frame rate of this build (sanitizers in ./test).
    std::printf("[ child ] seed %llu: %d frames in %.1f s (%.0f frames/s);%s\n", static_cast<unsigned long long>(seed),
                frames, seconds, frames / seconds, visited.c_str());
    EXPECT_GE(framesIn.size(), 4u) << "the child saw too few screens:" << visited;
}

// On a target that keeps its pixels each frame draws only its damage, and must come out byte
// for byte as the same frame drawn whole: drawn again right after it, before the frame's scene
// loads change what there is to draw.
class DamageScenario : public ChildScenario {
protected:
    void KeepPixelsAndCheckEveryFrame() {
        Engine::Renderer::SetTargetKeepsPixels(true);
        Engine::Runtime::AddHook(Engine::FramePhase::Render, [this] {
            // After the first difference nothing is captured any more, so Failure still finds the
            // damage and both pictures of that frame.
            if (difference_.differing > 0) return;
            damage_ = Engine::Renderer::damage();
            // Adds 1 when the damage is smaller than the screen: 100 by 100 is 10000 of 230400
            // pixels and counts, a full 360 by 640 does not.
            partial += damage_.w * damage_.h < kWidth * kHeight;
            drawn_ = Engine::Renderer::CaptureScreen();
            // Marks the whole screen as damaged, so the next draw repaints all of it. It also
            // leaves a complete picture behind for the following frame to draw its damage on.
            Engine::Renderer::Invalidate();
            Engine::Renderer::DrawFrame();
            whole_ = Engine::Renderer::CaptureScreen();
            difference_ = Pictures::Compare(drawn_, whole_, 0);
        });
    }
    // Steps `frames` frames, or until one differs.
    void Frames(int frames) {
        // The frame that differs is still counted, so the member frame holds its number when the
        // loop ends.
        for (int i = 0; i < frames && difference_.differing == 0; ++i, ++frame) app.Step();
    }
    bool Differs() const { return difference_.differing > 0; }
    // What went wrong, with the two pictures written for a look.
    std::string Failure(const std::string& run) {
        // Writes both pictures as a side effect, so it is called only once a frame has differed.
        const std::string shots = ::testing::TempDir() + "damage-" + run;
        Pictures::Save(drawn_, shots + "-drawn.png");
        Pictures::Save(whole_, shots + "-whole.png");
        std::ostringstream out;
        out << run << ", frame " << frame << " (" << ActiveScene() << "): the damage (" << damage_.x << ", "
            << damage_.y << ") " << damage_.w << "x" << damage_.h << " drew " << difference_.Describe()
            << " unlike the whole frame\npictures: " << shots << "-drawn.png, -whole.png";
        return out.str();
    }

    int frame = 0;
    int partial = 0;

private:
    SDL_Rect damage_{};
    Engine::Bitmap drawn_, whole_;
    Pictures::Difference difference_;
};

// Blush rubbed onto the cheek at the face close-up, glitter flying, as in the makeup benchmark.
TEST_F(DamageScenario, RubbingAtTheCloseUpDrawsOnlyTheDamageAsAWholeFrameWould) {
    Engine::Random::SetSeed(1);
    ASSERT_TRUE(GameScenario::BootInto(app, "Play", kWidth, kHeight));
    KeepPixelsAndCheckEveryFrame();
    GamePlayManager* play = GamePlayManager::instance().get();
    ASSERT_NE(play, nullptr);
    play->LoadCategory(kBlushCategory);
    Frames(60);
    const Engine::Vector3 thumb = play->itemsContent->gameObject()->GetChild(3)->transform()->position();
    app.Press(thumb.x, kHeight - thumb.y);
    // Six moves of 25 pixels each, one per frame, lift the finger 150 pixels out of the strip.
    for (int i = 1; i <= 6; ++i) app.Move(thumb.x, kHeight - thumb.y - 25.f * i), Frames(1);
    play->ZoomToMode(ZoomMode::Face);
    Frames(30);
    GameObject* cheek = play->character->FindDescendant("blush");
    ASSERT_NE(cheek, nullptr);
    Engine::Image* blush = cheek->GetComponent<Engine::Image>();
    ASSERT_NE(blush, nullptr);
    for (int i = 0; i < 40; ++i) {
        // Read again on every pass, so the rubbing follows the cheek if it moves. The finger
        // swings 5 pixels to either side, while its height cycles through 0, 3 and 6.
        const Engine::Vector3 at = blush->transform()->position();
        app.Move(at.x + (i % 2 ? 5.f : -5.f), kHeight - at.y + static_cast<float>(i % 3) * 3.f);
        Frames(1);
    }
    app.Release(thumb.x, kHeight - thumb.y);
    Frames(20);
    ASSERT_FALSE(Differs()) << Failure("rub");
    EXPECT_GT(blush->color.a, 0.f) << "the blush went on";
    // The steps above add up to 156 frames, so at least 32 of them must have drawn less than the
    // whole screen. Without this the comparison could pass by drawing everything each time.
    EXPECT_GT(partial, frame / 5) << "hardly a frame drew less than the whole screen";
}

// The seeded child from the play screen on.
TEST_P(DamageScenario, DrawsOnlyTheDamageAsAWholeFrameWould) {
    const uint64_t seed = GetParam();
    Engine::Random::SetSeed(seed);
    ASSERT_TRUE(GameScenario::BootInto(app, "Play", kWidth, kHeight));
    KeepPixelsAndCheckEveryFrame();
    Child child(seed);
    const char* env = std::getenv("TUVO_DAMAGE_FRAMES");
    const int frames = env ? std::max(1, std::atoi(env)) : 100;
    // The loop's own frame hides the member of that name. Frames(1) raises the member by one per
    // pass, so the two agree, and after the loop the member names the last frame for the report
    // and the script.
    for (int frame = 1; frame <= frames && !Differs(); ++frame) {
        Feed(frame, child.InputsFor(frame));
        Frames(1);
    }
    if (Differs()) FAIL() << Failure("seed-" + std::to_string(seed)) << "\ninputs: " << WriteScript(seed, frame);
    // With the default 100 frames at least 11 must be partial.
    EXPECT_GT(partial, frames / 10) << "hardly a frame drew less than the whole screen";
}

// Seeds 1 to 3, or the comma-separated list of TUVO_CHILD_SEEDS.
std::vector<uint64_t> Seeds() {
    std::vector<uint64_t> seeds;
    if (const char* env = std::getenv("TUVO_CHILD_SEEDS")) {
        std::stringstream list(env);
        // Empty entries are dropped, so "4,,9" gives 4 and 9. An entry that is not a number
        // becomes seed 0.
        for (std::string item; std::getline(list, item, ',');)
            if (!item.empty()) seeds.push_back(std::strtoull(item.c_str(), nullptr, 10));
    }
    // Applies both when the variable is unset and when its list held no entries.
    if (seeds.empty()) seeds = {1, 2, 3};
    return seeds;
}

// The test name comes from the seed, so a seed listed twice would produce two tests of the same
// name, which the framework rejects.
INSTANTIATE_TEST_SUITE_P(Seeds, ChildScenario, ::testing::ValuesIn(Seeds()),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });
INSTANTIATE_TEST_SUITE_P(Seeds, DamageScenario, ::testing::ValuesIn(Seeds()),
                         [](const auto& info) { return "Seed" + std::to_string(info.param); });

}  // namespace
