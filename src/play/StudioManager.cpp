/*
 * Runs the choice of backdrop and frame for one character's photo. Start reads the kept numbers
 * from LookStore, makes them fit the art lists and shows them. A later choice goes through range
 * check, Show and Keep, so the screen, the marks and the store follow the same studio_.
 */
#include "play/StudioManager.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "play/LookStore.h"

void StudioManager::Start() {
    // Both numbers must pass Valid before Show, which indexes the path lists with them unchecked.
    // A fallback to 0 is not stored here, but the next choice stores both numbers, the replaced
    // one included.
    const Studio kept = LookStore::GetStudio(character).value_or(Studio{});
    studio_.backdrop = Valid(kept.backdrop, backdropPaths.size(), "backdrop");
    studio_.frame = Valid(kept.frame, framePaths.size(), "frame");
    Show();
}

void StudioManager::OnDestroy() { LookStore::SaveNowIfChanged(); }

// Only going into the background saves; coming back does nothing.
void StudioManager::OnApplicationPause(bool paused) {
    if (paused) LookStore::SaveNowIfChanged();
}

void StudioManager::OnApplicationQuit() { LookStore::SaveNowIfChanged(); }

// A kept number this build has no art for shows the plain photo.
int StudioManager::Valid(int number, size_t count, const char* what) {
    // With 4 paths, 0 to 3 pass, while 4 or -1 logs and gives 0.
    if (number >= 0 && static_cast<size_t>(number) < count) return number;
    Engine::Log::Warning(std::string("Studio: no ") + what + " " + std::to_string(number) + "; the first one shows");
    return 0;
}

void StudioManager::ChooseBackdrop(int number) {
    if (number < 0 || static_cast<size_t>(number) >= backdropPaths.size() || number == studio_.backdrop) return;
    studio_.backdrop = number;
    Show();
    Keep();
}

void StudioManager::ChooseFrame(int number) {
    if (number < 0 || static_cast<size_t>(number) >= framePaths.size() || number == studio_.frame) return;
    studio_.frame = number;
    Show();
    Keep();
}

// Wraps round at both ends. Adding count turns C++'s negative remainder positive: with 5
// backdrops, a step of -1 from 0 gives (-1 + 5) % 5 = 4.
void StudioManager::StepBackdrop(int step) {
    const int count = static_cast<int>(backdropPaths.size());
    if (count > 0) ChooseBackdrop(((studio_.backdrop + step) % count + count) % count);
}

void StudioManager::Show() {
    if (Engine::Image* art = backdrop.get()) {
        const std::string& path = backdropPaths.empty() ? std::string() : backdropPaths[studio_.backdrop];
        // An empty path means no backdrop: the sprite becomes null and the image is switched off.
        art->sprite = path.empty() ? nullptr : Engine::Resources::LoadSprite(path);
        art->SetEnabled(art->sprite != nullptr);
    }
    // A frame that fails to load leaves the sprite already there, unlike the backdrop.
    if (Engine::Image* art = frameArt.get(); art && !framePaths.empty())
        if (Engine::SpritePtr sprite = Engine::Resources::LoadSprite(framePaths[studio_.frame])) art->sprite = sprite;
    for (size_t i = 0; i < backdropMarks.size(); ++i)
        if (backdropMarks[i]) backdropMarks[i]->SetActive(static_cast<int>(i) == studio_.backdrop);
    for (size_t i = 0; i < frameMarks.size(); ++i)
        if (frameMarks[i]) frameMarks[i]->SetActive(static_cast<int>(i) == studio_.frame);
}

void StudioManager::Keep() {
    LookStore::PutStudio(character, studio_);
    LookStore::SaveInBackground();
}
