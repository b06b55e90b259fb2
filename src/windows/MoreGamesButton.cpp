/*
 * Decides whether the button may exist, then slides it in and puts a random game on it. Awake
 * destroys it on iOS or when other games are switched off, and otherwise listens for that switch
 * until OnDestroy. Init runs from Start, or from the fitting's completion callback when there is a
 * fitting component; it waits for the catalogue, starts the tween and calls ShowRandomGame.
 */
#include "windows/MoreGamesButton.h"

#include "core/Constants.h"
#include "core/ParentsSettings.h"
#include "core/PlatformFacts.h"
#include "core/UniversalRectTransformToScreen.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tween.h"
#include "server/MoreGamesManager.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

namespace {
int DefaultRandomIndex(int count) { return Engine::Random::Range(0, count - 1); }

bool CatalogueReady() {
    const MoreGamesManager* catalogue = MoreGamesManager::instance().get();
    return catalogue && catalogue->IsReady();
}
}  // namespace

MoreGamesButton::MoreGamesButton() : randomIndex(DefaultRandomIndex) {}

void MoreGamesButton::Awake() {
    if (PlatformFacts::IsIOS() || !ParentsSettings::ShowOtherGames()) {
        Engine::Destroy(gameObject());
        return;
    }
    showOtherGamesToken_ = ParentsSettings::showOtherGamesChanged().Add([self = Engine::MakeRef(this)](bool show) {
        if (self && !show) Engine::Destroy(self->gameObject());
    });
    // A fitted button slides in from where the fitting put it, not from where it was made.
    if (auto* fitting = GetComponent<UniversalRectTransformToScreen>()) {
        Engine::Ref<MoreGamesButton> self(this);
        // A callback already set on the fitting is moved into the new one and runs first, so it is
        // not lost.
        fitting->onApplyCompleted = [self, earlier = std::move(fitting->onApplyCompleted)] {
            if (earlier) earlier();
            if (self) self->StartCoroutine(self->Init());
        };
        // Start must not run Init as well, or the offset would be added twice.
        initOnStart = false;
    }
    ButtonBase::Awake();
}

void MoreGamesButton::OnDestroy() {
    if (showOtherGamesToken_ != 0) ParentsSettings::showOtherGamesChanged().Remove(showOtherGamesToken_);
    showOtherGamesToken_ = 0;
    ButtonBase::OnDestroy();
}

void MoreGamesButton::Start() {
    if (initOnStart) StartCoroutine(Init());
}

void MoreGamesButton::OnClick() {
    if (WindowManager* windows = WindowManager::instance().get())
        windows->OpenWindow(Constants::WindowsNames::kMoreGames);
}

Engine::Routine MoreGamesButton::Init() {
    Engine::RectTransform* rect = transform();
    const Engine::Vector3 offset{animateInOffset.x, animateInOffset.y, 0};
    rect->SetLocalPosition(rect->localPosition() + offset);
    // The catalogue may never be ready; the button then waits at its offset.
    while (!CatalogueReady()) co_await Engine::NextFrame{};
    // The target is worked out from the position after the wait: with an offset of 200, x = 50 has
    // become 250 and slides back to 50.
    Engine::Tweens::MoveLocal(gameObject(), rect->localPosition() - offset, kAnimateInTime).SetDelay(kAnimateInDelay);
    ShowRandomGame();
}

void MoreGamesButton::ShowRandomGame() {
    // Init gets here right after CatalogueReady, with no frame in between, so instance() is used
    // without a null check.
    const auto games = MoreGamesManager::instance()->GetActivePromoGames();
    if (games.empty() || !moreGamesImage) return;
    const int pick = randomIndex ? randomIndex(static_cast<int>(games.size())) : 0;
    // The modulo keeps a replaced randomIndex inside the list: a pick of 5 among 3 games takes
    // entry 2.
    const auto& game = games[static_cast<size_t>(pick) % games.size()];
    if (type == Type::Banner) {
        moreGamesImage->sprite = game->GetBannerSprite();
        if (btBannerIcon) btBannerIcon->sprite = game->isInstalled ? btPlayIcon : btCloudIcon;
    } else {
        moreGamesImage->sprite = game->GetIconSprite();
    }
}

}  // namespace TuvoCore
