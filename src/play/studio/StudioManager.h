#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "play/studio/Studio.h"

namespace TuvoCore {

class StickerPiece;

// The photo frame's studio: the child picks the scene behind the girl (from a row of round
// pictures, or by swiping the photo) and the frame round it; both show in the saved picture.
// The girl's last choices are kept with her look and come back on her next visit.
class StudioManager : public Engine::Component {
public:
    // Set by the scene's builder. Backdrop art by number; an empty path is the plain photo (no picture).
    std::vector<std::string> backdropPaths;
    std::vector<std::string> framePaths;
    // Behind the girl, covering the photo; and the frame's art.
    Engine::Ref<Engine::Image> backdrop;
    Engine::Ref<Engine::Image> frameArt;
    // The mark on the chosen choice of each row, by number.
    std::vector<Engine::Ref<Engine::GameObject>> backdropMarks;
    std::vector<Engine::Ref<Engine::GameObject>> frameMarks;
    // Sticker art by kind (kind k is entry k - 1), the layer over her that holds the placed
    // stickers, the strip they come from and go back to, and the corner handle's picture.
    std::vector<std::string> stickerPaths;
    Engine::Ref<Engine::RectTransform> stickerLayer;
    Engine::Ref<Engine::RectTransform> stickerStrip;
    std::string handlePath;
    float stickerSize = 140;
    int character = 1;

    StudioManager() { wantsUpdate = false; }
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void ChooseBackdrop(int number);
    void ChooseFrame(int number);
    // The next (+1) or previous (-1) backdrop, round from the last to the first.
    void StepBackdrop(int step);
    const Studio& studio() const { return studio_; }

    // A new sticker of `kind` on the photo under the screen point; none when the photo is full.
    StickerPiece* AddSticker(int kind, Engine::Vector2 screenPoint);
    // The one the handle shows on; none hides it (for the picture).
    void Select(StickerPiece* piece);
    // Let go at `screenPoint`: over the strip it comes off, elsewhere it stays where it is.
    void Dropped(StickerPiece* piece, Engine::Vector2 screenPoint);
    // A sticker moved, grew or turned: kept for her photo.
    void StickersChanged();

private:
    void Show();
    void Keep();
    static void ForgetUnshownArt();
    StickerPiece* MakeSticker(const Studio::Sticker& sticker);
    static int Valid(int number, size_t count, const char* what);

    Studio studio_;
    bool multiTouchBefore_ = false;
};

}  // namespace TuvoCore
