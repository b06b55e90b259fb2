#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/raster/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "play/gallery/GalleryAlbum.h"
#include "play/gallery/GalleryDecoder.h"
#include "windows/BackKeyHandlers.h"

namespace TuvoCore {

// The "My pictures" screen: the game's pictures newest first as a grid of rounded thumbnails,
// a big view to go through them, and deleting a picture behind the parental gate with a
// confirmation. Only the cells on screen exist; their thumbnails are decoded on the worker
// as they come into view. A picture that turns out damaged is skipped with a warning.
class GalleryManager : public Engine::Component {
public:
    static Engine::Ref<GalleryManager>& instance();

    Engine::Ref<Engine::ScrollRect> scroll;
    Engine::Ref<Engine::GameObject> emptyView;
    Engine::Ref<Engine::GameObject> bigView;
    Engine::Ref<Engine::Image> bigImage;
    Engine::Ref<Engine::GameObject> confirmPanel;
    int portraitColumns = 3;
    int landscapeColumns = 5;
    float spacing = 36;  // canvas units between and around cells

    const std::vector<GalleryPicture>& pictures() const { return pictures_; }
    // The picture shown big, or -1.
    int current() const { return current_; }
    // Cells on screen now, with the picture index each shows.
    std::vector<std::pair<Engine::GameObject*, int>> VisibleCells() const;
    bool HasThumbnail(const std::string& path) const { return thumbnails_.count(path) > 0; }
    const GalleryDecoder& decoder() const { return decoder_; }
    // Nothing is being decoded or waiting to be shown.
    bool Settled() const { return decoder_.Idle() && finished_.empty(); }

    void Open(int index);
    void Step(int direction);  // +1 the next (older) picture, -1 the previous
    void CloseBig();
    void AskDelete();  // the gate first, then the confirmation
    void ConfirmDelete();
    void CancelDelete();
    void GoHome();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Cell {
        Engine::Ref<Engine::GameObject> object;
        Engine::Ref<Engine::Image> image;
        int index = -1;
    };

    int Columns() const;
    void Layout();
    void MakeCells(int count);
    void PlaceCells();
    void ApplyResults();
    void Skip(const std::string& path, const std::string& why);
    void ShowBig();
    void TrimThumbnails();
    bool OnBack();
    int ThumbnailPixels() const;

    std::vector<GalleryPicture> pictures_;
    std::vector<Cell> cells_;
    std::map<std::string, Engine::SpritePtr> thumbnails_;
    Engine::SpritePtr bigSprite_;
    std::string bigPath_;
    GalleryDecoder decoder_;
    std::deque<GalleryDecoder::Result> finished_;
    TuvoCore::BackKeyHandlers::Handle backKey_;
    float cellSize_ = 0;
    int current_ = -1;
};

}  // namespace TuvoCore
