#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Screen.h"
#include "engine/base/StateSlot.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Focusable.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiStates.h"

namespace Engine {
namespace {

// Above every screen and popup of a game.
constexpr int kRingSortingOrder = 32000;
const Color kRingColor{1.f, 0.78f, 0.05f, 1.f};
const Color kRingEdgeColor{0.16f, 0.05f, 0.22f, 1.f};

enum class HoldStage { None, Down, Pull, Target, Held, Letting };

struct HeldPointer {
    HoldStage stage = HoldStage::None;
    Vector2 from, pulledTo, at;
    std::function<Vector2()> target;
    std::function<Vector2(bool, Vector2)> release;
    bool moved = false;
};

struct NavigatorData {
    bool shown = false;
    Ref<GameObject> focused;
    Vector2 lastCentre{-1, -1};
    bool tapDown = false;
    Vector2 tapAt;
    HeldPointer hold;
    Ref<GameObject> ring;
    // Edge bars (left, right, bottom, top) then the bright bars inside them.
    std::array<Ref<Image>, 8> bars;
    Rect shownRect;
};

StateSlot<NavigatorData> slot{"FocusNavigator"};
NavigatorData& D() { return slot.Get(); }

// World space: y grows upwards.
Vector2 Way(FocusDirection direction) {
    static constexpr std::array<Vector2, 4> kWays{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
    return kWays[static_cast<size_t>(direction)];
}

int Side() { return std::max(1, std::min(Screen::width(), Screen::height())); }
float Thickness() { return std::max(3.f, std::round(Side() / 220.f)); }

Rect ScreenRect() { return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

Rect Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// What the ring goes round and aims from: the part of the stop on the screen (a girl zoomed to
// half her body reaches far below it).
Rect StopRect(const GameObject& g) {
    const auto* focusable = g.GetComponent<Focusable>();
    const Rect r = focusable && focusable->area ? focusable->area->WorldRect() : g.transform()->WorldRect();
    const Rect shown = Intersection(r, ScreenRect());
    return shown.width > 0 && shown.height > 0 ? shown : r;
}

Vector2 CentreOf(const GameObject& g) { return StopRect(g).center(); }

bool IsStop(const GameObject& g) {
    if (auto* s = g.GetComponent<Selectable>(); s && s->isActiveAndEnabled() && s->IsInteractable()) return true;
    for (const auto& c : g.components()) {
        if (!c->enabled()) continue;
        if (dynamic_cast<const ISubmitHandler*>(c.get()) || dynamic_cast<const Focusable*>(c.get())) return true;
    }
    return false;
}

bool IsSelfOrAncestor(const GameObject* ancestor, const GameObject* g) {
    for (; g; g = g->parent())
        if (g == ancestor) return true;
    return false;
}

bool TapReaches(const GameObject& g, Vector2 point) {
    if (point.x < 0 || point.y < 0 || point.x > Screen::width() || point.y > Screen::height()) return false;
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(point, hits);
    return !hits.empty() && IsSelfOrAncestor(&g, hits.front().gameObject);
}

// The scroll view whose content holds `g`, when that view itself can be reached.
ScrollRect* ReachableScrollOf(const GameObject& g) {
    for (const GameObject* up = g.parent(); up; up = up->parent()) {
        auto* scroll = up->GetComponent<ScrollRect>();
        if (!scroll || !scroll->isActiveAndEnabled() || !scroll->content) continue;
        if (!IsSelfOrAncestor(scroll->content->gameObject(), &g)) continue;
        RectTransform* view = scroll->viewport ? scroll->viewport.get() : scroll->transform();
        return TapReaches(*up, view->WorldRect().center()) ? scroll : nullptr;
    }
    return nullptr;
}

bool Reachable(const GameObject& g) {
    const Vector2 centre = CentreOf(g);
    if (TapReaches(g, centre) || ReachableScrollOf(g) != nullptr) return true;
    const auto* focusable = g.GetComponent<Focusable>();
    return focusable && focusable->tapsReach && TapReaches(*focusable->tapsReach, centre);
}

void Collect(GameObject* g, std::vector<GameObject*>& out) {
    if (!g->activeInHierarchy()) return;
    if (IsStop(*g) && Reachable(*g)) out.push_back(g);
    for (const auto& child : g->children()) Collect(child.get(), out);
}

std::vector<GameObject*> Stops() {
    std::vector<GameObject*> out;
    std::vector<Scene*> scenes;
    for (int i = 0; i < SceneManager::sceneCount(); ++i) scenes.push_back(SceneManager::GetSceneAt(i));
    if (Scene* persistent = SceneManager::PersistentScene();
        std::find(scenes.begin(), scenes.end(), persistent) == scenes.end())
        scenes.push_back(persistent);
    for (Scene* scene : scenes) {
        if (!scene || !scene->isLoaded()) continue;
        for (GameObject* root : scene->GetRootGameObjects()) Collect(root, out);
    }
    return out;
}

GameObject* Nearest(const std::vector<GameObject*>& stops, Vector2 point) {
    GameObject* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* g : stops) {
        const Vector2 d = CentreOf(*g) - point;
        const float distance = d.x * d.x + d.y * d.y;
        if (distance < bestDistance) bestDistance = distance, best = g;
    }
    return best;
}

bool Within(float value, float low, float length) { return low <= value && value <= low + length; }

// Whether `to` lies the arrow's way from `from`: its middle is further that way, and it does not
// reach round the middle of `from` (a stop that spans the other, as the girl spans the strip
// she stands over, is not beside it).
bool Beyond(const Rect& from, const Rect& to, FocusDirection direction) {
    const bool horizontal = direction == FocusDirection::Left || direction == FocusDirection::Right;
    const float start = horizontal ? from.center().x : from.center().y;
    const float middle = horizontal ? to.center().x : to.center().y;
    const float low = horizontal ? to.x : to.y, high = low + (horizontal ? to.width : to.height);
    if (low <= start && start <= high) return false;
    const bool forward = direction == FocusDirection::Right || direction == FocusDirection::Up;
    return forward ? middle > start : middle < start;
}

// The nearest stop the arrow's way, by the tiers below; within a tier the gap between the edges
// along the arrow counts much more than the offset of the middles across it.
GameObject* NextStop(const std::vector<GameObject*>& stops, const GameObject& from, FocusDirection direction) {
    const Rect a = StopRect(from);
    const bool horizontal = direction == FocusDirection::Left || direction == FocusDirection::Right;
    GameObject* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    int bestTier = 4;
    for (GameObject* g : stops) {
        if (g == &from) continue;
        const Rect b = StopRect(*g);
        if (!Beyond(a, b, direction)) continue;
        const float gap = std::max(0.f, horizontal ? std::max(a.x - (b.x + b.width), b.x - (a.x + a.width))
                                                   : std::max(a.y - (b.y + b.height), b.y - (a.y + a.height)));
        const float aside = horizontal ? b.center().y - a.center().y : b.center().x - a.center().x;
        const float along = horizontal ? b.center().x - a.center().x : b.center().y - a.center().y;
        const bool inBeam =
            horizontal ? b.y < a.y + a.height && a.y < b.y + b.height : b.x < a.x + a.width && a.x < b.x + b.width;
        // Across the arrow, each one's middle within the other's span: the two stand in one row
        // (home and the camera), which an overlap alone (the tall girl between them) is not.
        const bool inRow = horizontal ? Within(a.center().y, b.y, b.height) && Within(b.center().y, a.y, a.height)
                                      : Within(a.center().x, b.x, b.width) && Within(b.center().x, a.x, a.width);
        // A stop in the same row comes first, then one beside this one, then any within 45 degrees,
        // then the rest of the arrow's side of the screen, so an arrow never stops dead while
        // something lies that way (the girl in the middle has nothing within 45 degrees of her sides).
        const int tier = inRow ? 0 : inBeam ? 1 : std::fabs(along) >= std::fabs(aside) ? 2 : 3;
        const float score = 13.f * gap * gap + aside * aside;
        if (tier < bestTier || (tier == bestTier && score < bestScore)) bestTier = tier, bestScore = score, best = g;
    }
    return best;
}

void FocusOn(GameObject* g) {
    auto& d = D();
    d.focused = g;
    if (!g) return;
    if (ScrollRect* scroll = ReachableScrollOf(*g)) scroll->ScrollToShow(g->transform()->WorldRect());
    d.lastCentre = CentreOf(*g);
}

bool FocusStillGood() {
    GameObject* g = D().focused.get();
    return g && g->activeInHierarchy() && IsStop(*g) && Reachable(*g);
}

void EnsureFocus() {
    if (FocusStillGood()) return;
    auto& d = D();
    const Vector2 from = d.lastCentre.x >= 0 ? d.lastCentre : Vector2{Screen::width() / 2.f, Screen::height() / 2.f};
    FocusOn(Nearest(Stops(), from));
}

void MakeRing() {
    auto& d = D();
    GameObject* root = GameObject::Create("FocusRing");
    DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kRingSortingOrder;
    canvas->FitToScreen();
    for (size_t i = 0; i < d.bars.size(); ++i) {
        GameObject* bar = GameObject::Create(i < 4 ? "Edge" : "Bar", root);
        auto* image = bar->AddComponent<Image>();
        image->color = i < 4 ? kRingEdgeColor : kRingColor;
        image->raycastTarget = false;
        d.bars[i] = image;
    }
    d.ring = root;
}

// Four bars of `thickness` just outside `r`.
void PlaceFrame(size_t first, const Rect& r, float thickness) {
    const std::array<Rect, 4> sides{{{r.x - thickness, r.y - thickness, thickness, r.height + 2 * thickness},
                                     {r.x + r.width, r.y - thickness, thickness, r.height + 2 * thickness},
                                     {r.x, r.y - thickness, r.width, thickness},
                                     {r.x, r.y + r.height, r.width, thickness}}};
    for (size_t i = 0; i < sides.size(); ++i) {
        Image* bar = D().bars[first + i].get();
        if (!bar) continue;
        bar->transform()->Place({0, 0}, {0, 0}, {sides[i].x, sides[i].y}, {sides[i].width, sides[i].height});
    }
}

void ShowRing(const Rect& around) {
    auto& d = D();
    if (!d.ring) MakeRing();
    if (!d.ring->activeSelf()) d.ring->SetActive(true);
    if (d.shownRect.x == around.x && d.shownRect.y == around.y && d.shownRect.width == around.width &&
        d.shownRect.height == around.height)
        return;
    d.shownRect = around;
    const float t = Thickness();
    PlaceFrame(4, around, 2 * t);
    const Rect outer{around.x - 2 * t, around.y - 2 * t, around.width + 4 * t, around.height + 4 * t};
    PlaceFrame(0, outer, t);
}

void HideRing() {
    auto& d = D();
    if (d.ring && d.ring->activeSelf()) d.ring->SetActive(false);
    d.shownRect = {};
}

// A release somewhere else moves there first and lets go in the next frame, so what the
// pointer carries has left what it was over (its trigger contacts are of the new place).
void LetGo(Vector2 at) {
    auto& d = D();
    if (d.hold.stage == HoldStage::Down) {
        d.hold = {};  // not down yet: nothing to let go of
        return;
    }
    if (at.x == d.hold.at.x && at.y == d.hold.at.y) {
        Input::InjectPointerUp(FocusNavigator::kPointerId, at);
        d.hold = {};
        return;
    }
    Input::InjectPointerMove(FocusNavigator::kPointerId, at);
    d.hold.at = at;
    d.hold.stage = HoldStage::Letting;
}

// The first key only brings the ring out; after that keys act on the stop it is on.
bool RingWasShown() {
    auto& d = D();
    const bool was = d.shown;
    d.shown = true;
    EnsureFocus();
    return was;
}

void EndTap() {
    auto& d = D();
    if (!d.tapDown) return;
    d.tapDown = false;
    Input::InjectPointerUp(FocusNavigator::kPointerId, d.tapAt);
}

}  // namespace

std::unique_ptr<OwnedState> UiStates::NewFocusNavigator() { return slot.Fill(); }

void FocusNavigator::Navigate(FocusDirection direction) {
    auto& d = D();
    if (d.hold.stage == HoldStage::Held) {
        const float step = Side() / 24.f;
        const Vector2 way = Way(direction);
        const Vector2 next{std::clamp(d.hold.at.x + way.x * step, 0.f, static_cast<float>(Screen::width())),
                           std::clamp(d.hold.at.y + way.y * step, 0.f, static_cast<float>(Screen::height()))};
        d.hold.at = next;
        d.hold.moved = true;
        Input::InjectPointerMove(kPointerId, next);
        return;
    }
    if (d.hold.stage != HoldStage::None || !RingWasShown()) return;
    GameObject* from = d.focused.get();
    if (!from) return;
    if (GameObject* next = NextStop(Stops(), *from, direction)) FocusOn(next);
}

void FocusNavigator::Submit(bool down) {
    auto& d = D();
    if (d.hold.stage != HoldStage::None) {
        if (down && d.hold.stage == HoldStage::Held) {
            const Vector2 at = d.hold.release ? d.hold.release(d.hold.moved, d.hold.at) : d.hold.at;
            LetGo(at);
        }
        return;
    }
    if (!down) {
        EndTap();
        return;
    }
    if (!RingWasShown()) return;
    GameObject* target = d.focused.get();
    if (!target) return;
    for (const auto& c : target->components()) {
        if (auto* handler = dynamic_cast<ISubmitHandler*>(c.get()); handler && c->enabled()) {
            handler->OnSubmit();
            return;
        }
    }
    EndTap();
    d.tapDown = true;
    d.tapAt = CentreOf(*target);
    Input::InjectPointerDown(kPointerId, d.tapAt);
}

void FocusNavigator::PointerUsed() {
    auto& d = D();
    if (d.hold.stage != HoldStage::None) LetGo(d.hold.at);
    EndTap();
    d.shown = false;
}

bool FocusNavigator::Back() {
    auto& d = D();
    EndTap();
    if (d.hold.stage == HoldStage::None) return false;
    LetGo(d.hold.from);
    return true;
}

void FocusNavigator::Hold(Vector2 from, Vector2 pulledTo, std::function<Vector2()> target,
                          std::function<Vector2(bool, Vector2)> release) {
    auto& d = D();
    EndTap();
    d.hold = {};
    d.hold.stage = HoldStage::Down;
    d.hold.from = from;
    d.hold.pulledTo = pulledTo;
    d.hold.at = from;
    d.hold.target = std::move(target);
    d.hold.release = std::move(release);
}

bool FocusNavigator::IsHolding() { return D().hold.stage != HoldStage::None; }
bool FocusNavigator::ringShown() { return D().shown && D().ring && D().ring->activeSelf(); }
GameObject* FocusNavigator::focused() { return D().focused.get(); }
Rect FocusNavigator::ringRect() { return ringShown() ? D().shownRect : Rect{}; }

void FocusNavigator::BeginFrame() {
    HeldPointer& hold = D().hold;
    switch (hold.stage) {
        case HoldStage::Down:
            Input::InjectPointerDown(kPointerId, hold.from);
            hold.stage = HoldStage::Pull;
            break;
        case HoldStage::Pull:
            hold.at = hold.pulledTo;
            Input::InjectPointerMove(kPointerId, hold.at);
            hold.stage = HoldStage::Target;
            break;
        case HoldStage::Target:
            if (hold.target) hold.at = hold.target();
            Input::InjectPointerMove(kPointerId, hold.at);
            hold.stage = HoldStage::Held;
            break;
        case HoldStage::Letting:
            Input::InjectPointerUp(kPointerId, hold.at);
            hold = {};
            break;
        default: break;
    }
}

void FocusNavigator::AfterUpdate() {
    auto& d = D();
    if (!d.shown) {
        HideRing();
        return;
    }
    if (d.hold.stage != HoldStage::None) {
        const float side = Side() / 8.f;
        ShowRing({d.hold.at.x - side / 2, d.hold.at.y - side / 2, side, side});
        return;
    }
    EnsureFocus();
    GameObject* g = d.focused.get();
    if (!g) {
        HideRing();
        return;
    }
    const Rect r = StopRect(*g);
    // Kept inside the screen, so a stop at an edge still shows its ring whole.
    const float t = Thickness(), margin = t, frame = 3 * t;
    const float x0 = std::max(frame, r.x - margin), y0 = std::max(frame, r.y - margin);
    const float x1 = std::min(Screen::width() - frame, r.x + r.width + margin);
    const float y1 = std::min(Screen::height() - frame, r.y + r.height + margin);
    ShowRing({std::round(x0), std::round(y0), std::round(std::max(0.f, x1 - x0)), std::round(std::max(0.f, y1 - y0))});
}

}  // namespace Engine
