/*
 * Runs the play stage: it loads the chosen character's art, fills a scrolling strip with one
 * category's thumbnails and tweens the view between framings. Awake publishes the shared instance
 * and Start builds category 0; later categories come through LoadCategory, whose coroutine moves
 * the panel aside, rebuilds the strip and ends in SmoothScrollToStart. Zooming works on two
 * layers: the body framings move character and background, the face and original modes move the
 * whole stage. lastZoomMode and originalZoom carry the state from one zoom to the next, and
 * screenStartPos is the rest point of the stage zooms.
 */
#include "play/stage/GamePlayManager.h"

#include "core/GameSession.h"
#include "core/ScreenLoader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/Tween.h"
#include "localization/FlipLayout.h"
#include "play/girl/ChosenGirl.h"
#include "play/menus/SceneMoves.h"
#include "play/strip/ThumbnailItem.h"
#include "tables/ArtCatalog.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

Engine::Ref<GamePlayManager>& GamePlayManager::instance() {
    return TuvoCore::GameSession::Get<Engine::Ref<GamePlayManager>>();
}

// Works in a single pass, so inserted digits are not scanned again. With 3 and 2, "a{0}_{1}"
// becomes "a3_2"; any other text in braces, such as "{2}", is copied as it stands.
std::string GamePlayManager::FormatPath(const std::string& format, int arg0, int arg1) {
    std::string out;
    out.reserve(format.size() + 8);
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' &&
            (format[i + 1] == '0' || format[i + 1] == '1')) {
            out += std::to_string(format[i + 1] == '0' ? arg0 : arg1);
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

void GamePlayManager::Awake() {
    instance() = this;
    RegisterEndLoadingScreen();
}

void GamePlayManager::OnDestroy() {
    UnregisterEndLoadingScreen();
    // Cleared only while it still points here, so a controller that has registered since keeps its
    // place.
    if (instance() == this) instance().reset();
}

// Read on first use, so an item that starts before this controller still gets her.
int GamePlayManager::characterIndex() const {
    if (characterIndex_ == 0) characterIndex_ = ChosenGirl::Read(static_cast<int>(characterParams.size()));
    return characterIndex_;
}

// The index is 1-based and taken to be at least 1: character 3 reads entry 2. An index beyond the
// table gets the defaults.
GamePlayManager::CharacterParams GamePlayManager::chosenCharacterParams() const {
    const int c = characterIndex();
    return c <= static_cast<int>(characterParams.size()) ? characterParams[c - 1] : CharacterParams{};
}

void GamePlayManager::Start() {
    DressStage(characterIndex());
    if (screen) screenStartPos = screen->transform()->position();
    // The world position that LoadCategoryCo slides the panel back to, so it must be read before
    // the first category change moves the panel.
    if (scrollPanel) scrollPanelStartPos = scrollPanel->transform()->position();
    MirrorForReadingDirection(itemsContent.get());
    BuildPanel(0);
}

// Right to left the strip starts at the right edge: the content hangs from it and every
// thumbnail counts its place from there, so the first (the sponge) is the rightmost.
void GamePlayManager::MirrorForReadingDirection(Engine::RectTransform* node) {
    if (node && TuvoCore::FlipLayout::IsRightToLeft()) TuvoCore::FlipLayout::FlipChild(*node, {});
}

float GamePlayManager::StripStartPosition() { return TuvoCore::FlipLayout::IsRightToLeft() ? 1.f : 0.f; }

// Meant to run once per scene: the sprites could be set again, but the hair and lips offsets are
// added to the current positions, so a second call would shift both twice.
void GamePlayManager::DressStage(int c) {
    const CharacterParams p = chosenCharacterParams();
    if (characterImage)
        characterImage->sprite = Engine::Resources::LoadSprite(FormatPath(ArtCatalog::kCharacterPath, c));
    if (hairImage)
        hairImage->sprite = Engine::Resources::LoadSprite(FormatPath(ArtCatalog::kHairItemsPath, p.defaultHair, c));
    if (defaultEyelashesImage)
        defaultEyelashesImage->sprite = Engine::Resources::LoadSprite(FormatPath(ArtCatalog::kDefaultEyelashesPath, c));
    if (characterHandsImage)
        characterHandsImage->sprite =
            Engine::Resources::LoadSprite(FormatPath(std::string(ArtCatalog::kCharacterHandsPath) + "2", c));
    if (hairImage) AddLocalOffset(hairImage->transform(), p.hairOffset);
    if (lipsImage) AddLocalOffset(lipsImage->transform(), p.lipsOffset);
}

void GamePlayManager::AddLocalOffset(Engine::RectTransform* node, Engine::Vector2 offset) {
    node->SetLocalPosition(node->localPosition() + Engine::Vector3(offset.x, offset.y, 0));
}

// Without a template the answer is (0, 0) and is not marked as known, so a template set later is
// still read. Destroying the holder takes the copy with it.
Engine::Vector2 GamePlayManager::FirstItemPosition() {
    if (firstItemPositionKnown_ || !firstItemTemplate) return firstItemPosition_;
    // Built under an inactive holder, so none of the copy's components wake up.
    Engine::GameObject* holder = Engine::GameObject::Create("TemplateProbe", gameObject());
    holder->SetActive(false);
    if (Engine::GameObject* probe = Engine::Instantiate(firstItemTemplate, holder))
        firstItemPosition_ = probe->transform()->anchoredPosition;
    Engine::Destroy(holder);
    firstItemPositionKnown_ = true;
    return firstItemPosition_;
}

// Only adds thumbnails; LoadCategoryCo clears the old ones first. A missing atlas counts as zero
// sprites, which leaves at most the sponge and keeps the loop from touching the null atlas.
void GamePlayManager::BuildPanel(int panelIndex) {
    if (panelIndex < 0 || panelIndex >= static_cast<int>(panelParams.size())) {
        Engine::Log::Error("GamePlayManager: no category " + std::to_string(panelIndex), gameObject());
        return;
    }
    currentCategory = panelIndex;
    const PanelParams& panel = panelParams[panelIndex];
    Engine::SpriteAtlasPtr atlas = Engine::Resources::LoadAtlas(panel.thumbsAtlasPath);
    const int count = atlas ? atlas->spriteCount() : 0;
    Engine::Vector2 pos = FirstItemPosition();
    const int s = panel.haveSponge ? 1 : 0;
    // One spacing per thumbnail, sponge included, after the first position: with pos.x 100,
    // spacing 150, ten sprites and a sponge the width is 100 + 150 * 11 = 1750.
    if (Engine::RectTransform* content = itemsContent.get())
        content->SetSizeWithCurrentAnchors(0, pos.x + panel.spacingX * static_cast<float>(count + s));
    if (panel.haveSponge) {
        // The sponge takes item number 0 and the eraser prefab, so the sprites count from 1 with
        // or without it.
        CreateScrollerItem(pos, spongeThumb, 0, panel.eraserItem, 1.f);
        pos.x += panel.spacingX;
    }
    for (int n = 1; n <= count; ++n) {
        Engine::SpritePtr sprite = atlas->GetSprite(FormatPath(panel.thumbsNamesPrefix, n));
        CreateScrollerItem(pos, sprite, n, panel.addingItem, panel.itemScale);
        pos.x += panel.spacingX;
    }
}

void GamePlayManager::CreateScrollerItem(Engine::Vector2 anchor, const Engine::SpritePtr& sprite, int itemNumber,
                                         const Engine::Prefab& itemUserTemplate, float itemScale) {
    Engine::RectTransform* content = itemsContent.get();
    if (!content) return;
    Engine::GameObject* clone = Engine::Instantiate(firstItemTemplate, content->gameObject());
    if (!clone) return;
    if (ThumbnailItem* thumbnail = clone->GetComponent<ThumbnailItem>()) {
        thumbnail->AssignItem(itemNumber, itemUserTemplate);
        thumbnail->gameScreen = itemsLayer;
    }
    // Positions grow by +spacingX in both reading directions; the flip that follows is what turns
    // them round for right to left.
    clone->transform()->anchoredPosition = anchor;
    MirrorForReadingDirection(clone->transform());
    if (Engine::Image* image = clone->GetComponent<Engine::Image>()) {
        image->sprite = sprite;
        // The native size has to come before the scale, or it would overwrite it: a 200 x 100
        // sprite at itemScale 0.8 ends as 160 x 80. Without a sprite the template's own size is
        // scaled.
        if (sprite) image->SetNativeSize();
        clone->transform()->sizeDelta = clone->transform()->sizeDelta * itemScale;
    }
}

void GamePlayManager::LoadCategory(int categoryIndex) {
    // The range check guards only this table lookup; BuildPanel checks the index again and logs a
    // bad one.
    if (categoryIndex >= 0 && categoryIndex < static_cast<int>(panelParams.size()) &&
        panelParams[categoryIndex].fullBodyOnOpen)
        ZoomToMode(ZoomMode::FullBody);
    StartCoroutine(LoadCategoryCo(categoryIndex));
}

Engine::Routine GamePlayManager::LoadCategoryCo(int categoryIndex) {
    // Disabled until the panel is back in place, so the button cannot start another change while
    // this one runs.
    if (categoryButton) categoryButton->SetInteractable(false);
    if (scrollPanel && backForToggleDownTarget)
        scrollPanel->transform()->SetPosition(backForToggleDownTarget->transform()->position());
    // Ends a glide left over from the previous category at its next frame, before it can move the
    // new strip.
    stopScroll = true;
    if (Engine::RectTransform* content = itemsContent.get())
        for (const auto& child : content->gameObject()->children()) Engine::Destroy(child.get());
    BuildPanel(categoryIndex);
    Engine::Ref<Engine::ScrollRect> scrollView =
        scrollPanel ? scrollPanel->GetComponent<Engine::ScrollRect>() : nullptr;
    const float width = itemsContent ? itemsContent->rect().width : 0.f;
    // Scrolled past the start, so the strip glides back to its first items.
    const float past = StripStartPosition() > 0 ? -1.f : 1.f;
    // Dividing by the width turns 2000 units into a scroll fraction: at width 4000 that is 0.5, so
    // the strip starts at 0 + 0.5 left to right and at 1 - 0.5 right to left. A narrow strip may
    // start outside 0 to 1.
    if (scrollView && width > 0)
        scrollView->SetHorizontalNormalizedPosition(StripStartPosition() + past * 2000.f / width);
    co_await Engine::Seconds{0.3};
    // The old strip is gone by now: its thumbnails, and the art of items no longer held or worn,
    // leave memory instead of piling up category after category.
    Engine::Resources::UnloadUnused();
    if (scrollPanel) Engine::Tweens::Move(scrollPanel.get(), scrollPanelStartPos, 0.3f).SetEase(Engine::Ease::OutExpo);
    co_await Engine::Seconds{0.3};
    if (categoryButton) categoryButton->SetInteractable(true);
    StartCoroutine(SmoothScrollToStart(scrollView));
}

Engine::Routine GamePlayManager::SmoothScrollToStart(Engine::Ref<Engine::ScrollRect> scrollView) {
    stopScroll = false;
    for (;;) {
        Engine::ScrollRect* scroll = scrollView.get();
        const float start = StripStartPosition();
        const float towardStart = start > 0 ? 1.f : -1.f;
        // The sign folds both directions into one test: left to right it stops at or below 0,
        // right to left at or above 1. Testing for equality could miss the start, since a step may
        // land beyond it.
        if (stopScroll || !scroll || (scroll->horizontalNormalizedPosition() - start) * towardStart >= 0) co_return;
        const float width = itemsContent ? itemsContent->rect().width : 0.f;
        if (width <= 0) co_return;
        // A step per frame, not per second. At speed 100 and width 4000 it is 0.025, so the 0.5
        // set by LoadCategoryCo takes about 20 frames.
        scroll->SetHorizontalNormalizedPosition(scroll->horizontalNormalizedPosition() +
                                                towardStart * snapScrollRelativeSpeed / width);
        co_await Engine::NextFrame{};
    }
}

void GamePlayManager::OnEndLoadingScreen(Engine::GameObject*) {
    // Replaces the value read in Start with the position the stage has once the scene change is
    // over; ZoomFace and ZoomOriginal both aim by it.
    if (screen) screenStartPos = screen->transform()->position();
}

// ---- Zoom ----------------------------------------------------------------------------------

void GamePlayManager::ZoomToMode(ZoomMode mode) {
    // lastZoomMode begins as HalfBody, so a first request for HalfBody does nothing: the scene is
    // expected to open in that framing.
    if (mode == lastZoomMode) return;
    StopLastZoom(lastZoomMode, mode);
    lastZoomMode = mode;
    switch (mode) {
        case ZoomMode::FullBody: ZoomBody(0); break;
        case ZoomMode::HalfBody: ZoomBody(1); break;
        case ZoomMode::Face: ZoomFace(); break;
        case ZoomMode::Original: ZoomOriginal(); break;
    }
}

// m is 0 for the full body and 1 for the half body, and indexes both target arrays and the button
// sprites alike. Local positions are copied across, so each target must share its node's parent.
void GamePlayManager::ZoomBody(int m) {
    // In the stage's own space: a face zoom that scales the stage meanwhile does not move the goal.
    auto tweenTo = [](const Engine::Ref<Engine::GameObject>& node, const Engine::Ref<Engine::GameObject>& target) {
        if (!node || !target) return;
        Engine::Tweens::MoveLocal(node.get(), target->transform()->localPosition(), kZoomTime)
            .SetEase(Engine::Ease::Linear);
        Engine::Tweens::ScaleTo(node.get(), target->transform()->localScale, kZoomTime).SetEase(Engine::Ease::Linear);
    };
    tweenTo(bg, bgTargets[m]);
    tweenTo(character, characterTargets[m]);
    // Remembered through later face and original zooms, which leave it alone; ZoomFace, the zoom
    // button and the banner adjustment read it.
    originalZoom = m == 0 ? ZoomMode::FullBody : ZoomMode::HalfBody;
    ShowZoomButtonSprite(m);
}

void GamePlayManager::ShowZoomButtonSprite(int index) {
    Engine::Button* button = zoomInButton.get();
    Engine::Image* image = button ? button->GetComponent<Engine::Image>() : nullptr;
    if (image) image->sprite = zoomButtonSprites[index];
}

// Worked out in the stage's own space from where the girl is headed, not from where a zoom that
// is still running or was cut short has her and the stage now: the face lands on the stage's
// rest point at 3.7 however soon the next tool is pulled.
void GamePlayManager::ZoomFace() {
    if (!screen || !character || !faceZoomTarget) return;
    Engine::RectTransform* stage = screen->transform();
    Engine::RectTransform* girl = character->transform();
    const float scaleNow = girl->localScale.x;
    const Engine::Ref<Engine::GameObject>& body = characterTargets[originalZoom == ZoomMode::FullBody ? 0 : 1];
    // While her tween runs, the goal is the body target rather than her present place, because
    // StopLastZoom lets a body zoom go on under a face zoom.
    const bool headed = body && Engine::Tweens::IsTweening(character.get());
    const Engine::Vector3 girlAt = headed ? body->transform()->localPosition() : girl->localPosition();
    const float girlScale = headed ? body->transform()->localScale.x : scaleNow;
    if (scaleNow == 0 || girlScale == 0) return;
    // The face's offset from her origin at scale 1. InverseTransformPoint removes the stage's own
    // zoom, and the division removes hers, so the offset holds at any moment of either tween.
    const Engine::Vector3 faceOffset =
        (stage->InverseTransformPoint(faceZoomTarget->transform()->position()) - girl->localPosition()) / scaleNow;
    const Engine::Vector3 face = girlAt + faceOffset * girlScale;
    // The stage scale multiplies hers, so dividing by her final scale makes the product 3.7: at
    // girlScale 0.5, k is 7.4.
    const float k = 3.7f / girlScale;
    Engine::RectTransform* parent = stage->parentRect();
    // screenStartPos is a world position but the tween below is local, hence the conversion into
    // the parent's space.
    const Engine::Vector3 rest = parent ? parent->InverseTransformPoint(screenStartPos) : screenStartPos;
    // A stage point p appears at position + p * k, so this position puts the face on rest. With
    // the face at y 150 and k 7.4 the stage goes 1110 below it.
    const Engine::Vector3 target = rest - face * k;
    Engine::Tweens::MoveLocal(screen.get(), {target.x, target.y, rest.z}, kZoomTime).SetEase(Engine::Ease::Linear);
    Engine::Tweens::ScaleTo(screen.get(), {k, k, 1}, kZoomTime).SetEase(Engine::Ease::Linear);
}

void GamePlayManager::ZoomOriginal() {
    if (!screen) return;
    Engine::Ref<Engine::GameObject> stage = screen;
    const Engine::Vector3 rest = screenStartPos;
    // Lands on the rest position itself, not on where the eased arithmetic rounds to.
    Engine::Tweens::Move(stage.get(), rest, kZoomTime).SetEase(Engine::Ease::Linear).OnComplete([stage, rest] {
        if (stage) stage->transform()->SetPosition(rest);
    });
    Engine::Tweens::ScaleTo(stage.get(), {1, 1, 1}, kZoomTime).SetEase(Engine::Ease::Linear);
}

// Stops the old tweens only when both modes move the same nodes, where two tweens would pull
// against each other. Between the two layers, as from HalfBody to Face, the old zoom runs on to
// its end.
void GamePlayManager::StopLastZoom(ZoomMode last, ZoomMode mode) {
    const bool lastIsBody = last == ZoomMode::FullBody || last == ZoomMode::HalfBody;
    const bool modeIsBody = mode == ZoomMode::FullBody || mode == ZoomMode::HalfBody;
    if (lastIsBody && modeIsBody) {
        if (bg) Engine::Tweens::Stop(bg.get());
        if (character) Engine::Tweens::Stop(character.get());
    } else if (!lastIsBody && !modeIsBody) {
        if (screen) Engine::Tweens::Stop(screen.get());
    }
}

void GamePlayManager::ZoomToModeFromButton() {
    // Goes by the last body framing, not the last mode: after HalfBody and then Original, a press
    // gives FullBody.
    ZoomToMode(originalZoom == ZoomMode::HalfBody ? ZoomMode::FullBody : ZoomMode::HalfBody);
}

Engine::Routine GamePlayManager::syncCharacterPositionAndScale(bool displayBanner) {
    // A plain frame loop: a wait object holding a capturing predicate, made inside the co_await
    // expression, can be destroyed twice by GCC 12's coroutine lowering.
    while (character && Engine::Tweens::IsTweening(character.get())) co_await Engine::NextFrame{};
    const int b = displayBanner ? 1 : 0;
    // The pairs undo each other: 0.9 * 1.1111112 and 0.86 * 1.1627907 are about 1, and the shifts
    // cancel. Changes build on the targets' current values, so showing and hiding must alternate;
    // two shows in a row would leave the half-body scale at 0.81.
    constexpr float kHalfScale[2] = {1.1111112f, 0.9f};
    constexpr float kHalfShift[2] = {120.f, -120.f};
    constexpr float kFullScale[2] = {1.1627907f, 0.86f};
    constexpr float kFullShift[2] = {170.f, -170.f};
    auto adjust = [](const Engine::Ref<Engine::GameObject>& target, float factor, float shift) {
        if (!target) return;
        Engine::RectTransform* t = target->transform();
        t->localScale = t->localScale * factor;
        Engine::Vector3 p = t->localPosition();
        p.y += shift;
        t->SetLocalPosition(p);
    };
    adjust(characterTargets[1], kHalfScale[b], kHalfShift[b]);
    adjust(characterTargets[0], kFullScale[b], kFullShift[b]);
    const Engine::Ref<Engine::GameObject>& rest =
        originalZoom == ZoomMode::HalfBody ? characterTargets[1] : characterTargets[0];
    // Puts her on the adjusted target at once, without a tween.
    if (character && rest) {
        character->transform()->localScale = rest->transform()->localScale;
        character->transform()->SetLocalPosition(rest->transform()->localPosition());
    }
}

// ---- Scene moves and windows ----------------------------------------------------------------

void GamePlayManager::Snapshot() { SceneMoves::JumpBy(+1, character.get()); }

// Two back, past the selection scene: home and selection each lead on by one.
void GamePlayManager::HomeScreen() { SceneMoves::SlideBy(-2); }

void GamePlayManager::RegisterEndLoadingScreen() {
    Engine::Ref<GamePlayManager> self(this);
    endLoadingToken_ = TuvoCore::ScreenLoader::OnEndLoadingScreenCallback().Add([self](Engine::GameObject* moved) {
        if (GamePlayManager* m = self.get()) m->OnEndLoadingScreen(moved);
    });
    endLoadingRegistered_ = true;
}

// The flag makes a repeated call harmless and keeps a token that was never registered from being
// removed.
void GamePlayManager::UnregisterEndLoadingScreen() {
    if (endLoadingRegistered_) TuvoCore::ScreenLoader::OnEndLoadingScreenCallback().Remove(endLoadingToken_);
    endLoadingRegistered_ = false;
}

void GamePlayManager::OpenCategoryWindow() {
    if (TuvoCore::WindowManager* windows = TuvoCore::WindowManager::instance().get()) windows->OpenWindow("Categories");
}

}  // namespace TuvoCore
