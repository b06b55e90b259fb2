/*
 * Drives a picture grid from a pool of reused cells. Start reads the album and Layout sizes the
 * content and the pool; after that Update places the cells over the rows in view, asks the decoder
 * for missing thumbnails and turns finished bitmaps into sprites. The big view and the grid share
 * one decoder and one result queue, told apart by the request's thumbnail flag. Cell indices and
 * current_ both point into pictures_, so code that removes a picture must mend current_ and call
 * Layout again.
 */
#include "play/gallery/GalleryManager.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/GameSession.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/raster/Texture.h"
#include "engine/scene/GameObject.h"
#include "localization/FlipLayout.h"
#include "play/menus/SceneMoves.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

Engine::Ref<GalleryManager>& GalleryManager::instance() {
    return TuvoCore::GameSession::Get<Engine::Ref<GalleryManager>>();
}

namespace {
// Thumbnails kept beyond those on screen, so scrolling back shows them at once.
constexpr size_t kKeptThumbnails = 240;
constexpr int kMaxThumbnailPixels = 512;
constexpr int kTexturesPerFrame = 2;
// Gallery (after Snapshot) back to Home.
constexpr int kHomeOffset = -4;

Engine::SpritePtr SpriteOf(Engine::Bitmap bitmap, const std::string& name) {
    return Engine::Sprite::FromTexture(Engine::Texture::FromBitmap(std::move(bitmap)), name);
}
}  // namespace

void GalleryManager::Awake() {
    instance() = this;
    // The handle is kept so that OnDestroy can release the handler.
    backKey_ = TuvoCore::BackKeyHandlers::Push([self = Engine::MakeRef(this)] { return self && self->OnBack(); });
}

void GalleryManager::OnDestroy() {
    // Another manager may have registered itself in Awake by now; its entry must stay.
    if (instance().get() == this) instance().reset();
    backKey_.Release();
}

void GalleryManager::Start() {
    // The list has to be filled before Layout, which derives the content height and the number of
    // cells from it.
    pictures_ = GalleryAlbum::List();
    if (bigView) bigView->SetActive(false);
    if (confirmPanel) confirmPanel->SetActive(false);
    Layout();
}

int GalleryManager::Columns() const {
    return Engine::Screen::width() > Engine::Screen::height() ? landscapeColumns : portraitColumns;
}

void GalleryManager::Layout() {
    if (emptyView) emptyView->SetActive(pictures_.empty());
    if (!scroll || !scroll->content) return;
    const Engine::Rect view = scroll->transform()->rect();
    const int columns = Columns();
    // There is one more gap than there are columns: a view 1080 wide with 3 columns and spacing 36
    // gives (1080 - 144) / 3 = 312.
    cellSize_ = (view.width - spacing * (columns + 1)) / columns;
    // Rounds up, so 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(pictures_.size()) + columns - 1) / columns;
    scroll->content->SetSizeWithCurrentAnchors(1, spacing + rows * (cellSize_ + spacing));
    // The extra row covers a scroll position between rows: at height 1500 and a row step of 348, 5
    // rows fill the view, but a partly scrolled top row lets a sixth show at the bottom.
    const int visibleRows = static_cast<int>(std::ceil(view.height / (cellSize_ + spacing))) + 1;
    MakeCells(std::min(static_cast<int>(pictures_.size()), visibleRows * columns));
    PlaceCells();
}

// Grows the pool to count cells and never shrinks it; PlaceCells hides those left over. Needs
// cellSize_ already set by Layout.
void GalleryManager::MakeCells(int count) {
    while (static_cast<int>(cells_.size()) < count) {
        auto* object = Engine::GameObject::Create("Cell", scroll->content->gameObject());
        object->transform()->Place({0, 1}, {0.5f, 0.5f}, {0, 0}, {cellSize_, cellSize_});
        auto* image = object->AddComponent<Engine::Image>();
        // Transparent until PlaceCells has a thumbnail to show.
        image->color = {1, 1, 1, 0};
        image->preserveAspect = true;  // the whole picture, letterboxed in its square cell
        auto* button = object->AddComponent<Engine::Button>();
        Cell cell{object, image, -1};
        const size_t slot = cells_.size();
        // Captures the slot number, not the cell or its picture: cells_ may move its elements as
        // it grows, and scrolling gives the slot another picture.
        button->onClick.Add([self = Engine::MakeRef(this), slot] {
            if (self && slot < self->cells_.size() && self->cells_[slot].index >= 0)
                self->Open(self->cells_[slot].index);
        });
        cells_.push_back(cell);
    }
    // Older cells need the new size too, as Layout may have changed cellSize_ since they were
    // made.
    for (Cell& cell : cells_)
        if (cell.object) cell.object->transform()->sizeDelta = {cellSize_, cellSize_};
}

// Converts the cell size from canvas units to pixels by the world scale, so thumbnails are decoded
// no larger than shown: 312 at scale 0.5 gives 156, while 312 at scale 1.7 gives 530 and is cut to
// 512.
int GalleryManager::ThumbnailPixels() const {
    const float scale = scroll ? scroll->transform()->lossyScale().x : 1.f;
    return std::clamp(static_cast<int>(std::lround(cellSize_ * scale)), 16, kMaxThumbnailPixels);
}

// Puts the pool's cells over the rows in view and asks for their thumbnails.
void GalleryManager::PlaceCells() {
    if (!scroll || !scroll->content || cellSize_ <= 0) return;
    const int columns = Columns();
    const float row = cellSize_ + spacing;
    // Pulling the content past its top makes the offset negative, which would give a negative
    // first row and index.
    const float offset = std::max(0.f, scroll->content->anchoredPosition.y);
    const int firstRow = static_cast<int>(offset / row);
    const bool rtl = TuvoCore::FlipLayout::IsRightToLeft();
    const int side = ThumbnailPixels();
    std::set<std::string> wanted;
    for (size_t slot = 0; slot < cells_.size(); ++slot) {
        Cell& cell = cells_[slot];
        // Slots are filled in order from the first visible row: with 3 columns, a row step of 348
        // and an offset of 700, firstRow is 2 and slot 0 shows picture 6.
        const int index = firstRow * columns + static_cast<int>(slot);
        const bool used = index < static_cast<int>(pictures_.size());
        cell.object->SetActive(used);
        cell.index = used ? index : -1;
        if (!used) continue;
        const int r = index / columns;
        // Right-to-left mirrors the column only: with 3 columns, index 3 starts row 1 and goes to
        // column 2, the rightmost.
        const int c = rtl ? columns - 1 - index % columns : index % columns;
        // The position is the cell's centre, with y going down as negative. For size 312 and
        // spacing 36, row 2 and column 1 give x = 36 + 348 + 156 = 540 and y = -(36 + 696 + 156) =
        // -888.
        cell.object->transform()->anchoredPosition = {spacing + c * row + cellSize_ / 2,
                                                      -(spacing + r * row + cellSize_ / 2)};
        const std::string& path = pictures_[index].path;
        auto found = thumbnails_.find(path);
        cell.image->sprite = found != thumbnails_.end() ? found->second : nullptr;
        cell.image->color = {1, 1, 1, found != thumbnails_.end() ? 1.f : 0.f};
        // Repeated on each pass until the thumbnail is in the map.
        if (found == thumbnails_.end()) decoder_.Want({path, true, side, side});
        wanted.insert(path);
    }
    const std::string big = bigPath_;
    // The predicate is true for requests still of use: thumbnails of the cells just placed, and
    // the picture now shown big.
    decoder_.Forget(
        [&](const GalleryDecoder::Request& r) { return r.thumbnail ? wanted.count(r.path) > 0 : r.path == big; });
}

std::vector<std::pair<Engine::GameObject*, int>> GalleryManager::VisibleCells() const {
    std::vector<std::pair<Engine::GameObject*, int>> out;
    for (const Cell& cell : cells_)
        if (cell.object && cell.object->activeSelf()) out.emplace_back(cell.object.get(), cell.index);
    return out;
}

void GalleryManager::Update() {
    PlaceCells();
    ApplyResults();
}

// Finished pictures become textures a few a frame, so a batch landing at once costs no frame.
void GalleryManager::ApplyResults() {
    // Results are moved to finished_ because only kTexturesPerFrame are handled per call; the rest
    // wait there for later frames, so ten results take five.
    for (GalleryDecoder::Result& result : decoder_.Poll()) finished_.push_back(std::move(result));
    bool changed = false;
    for (int made = 0; made < kTexturesPerFrame && !finished_.empty(); ++made) {
        GalleryDecoder::Result result = std::move(finished_.front());
        finished_.pop_front();
        const std::string& path = result.request.path;
        // An empty bitmap means the decode failed. It uses up one of the frame's turns like a
        // finished picture.
        if (result.bitmap.empty()) {
            Skip(path, result.error);
            changed = true;
            continue;
        }
        if (!result.request.thumbnail) {
            // The user may have stepped on or closed the view while this was decoded, so a result
            // for another path is dropped.
            if (path == bigPath_ && bigImage) bigImage->sprite = bigSprite_ = SpriteOf(std::move(result.bitmap), path);
            continue;
        }
        // Only the bitmap is moved out of result, so path, which refers into its request, stays
        // valid.
        thumbnails_[path] = SpriteOf(std::move(result.bitmap), path);
        changed = true;
    }
    if (!changed) return;
    TrimThumbnails();
    // Shows the new sprites in this same frame, as Update placed the cells before they existed.
    PlaceCells();
}

void GalleryManager::Skip(const std::string& path, const std::string& why) {
    auto it = std::find_if(pictures_.begin(), pictures_.end(), [&](const GalleryPicture& p) { return p.path == path; });
    if (it == pictures_.end()) return;
    Engine::Log::Warning("Gallery: " + it->fileName + " cannot be shown (" + why + "); skipped");
    const int index = static_cast<int>(it - pictures_.begin());
    // The path argument is still used below, so callers must not pass a reference into pictures_.
    pictures_.erase(it);
    thumbnails_.erase(path);
    if (current_ >= 0) {
        // Keeps current_ on the same picture when an earlier one goes: with 4 open, losing 2 makes
        // it 3. If the open picture was the last, its predecessor takes over; if it was in the
        // middle, the index stays and now names the next one.
        if (index < current_ || current_ >= static_cast<int>(pictures_.size())) --current_;
        if (pictures_.empty())
            CloseBig();
        else if (path == bigPath_)
            ShowBig();
    }
    Layout();
}

void GalleryManager::TrimThumbnails() {
    if (thumbnails_.size() <= kKeptThumbnails) return;
    std::set<std::string> onScreen;
    for (const Cell& cell : cells_)
        if (cell.index >= 0) onScreen.insert(pictures_[cell.index].path);
    // Goes in path order, not by age, and spares thumbnails on screen: with 243 kept, the first 3
    // that are off screen go.
    for (auto it = thumbnails_.begin(); it != thumbnails_.end() && thumbnails_.size() > kKeptThumbnails;)
        it = onScreen.count(it->first) ? std::next(it) : thumbnails_.erase(it);
}

void GalleryManager::Open(int index) {
    if (index < 0 || index >= static_cast<int>(pictures_.size())) return;
    current_ = index;
    if (bigView) bigView->SetActive(true);
    if (confirmPanel) confirmPanel->SetActive(false);
    ShowBig();
}

void GalleryManager::ShowBig() {
    if (current_ < 0 || current_ >= static_cast<int>(pictures_.size())) return;
    bigPath_ = pictures_[current_].path;
    auto thumb = thumbnails_.find(bigPath_);
    // The thumbnail, if there is one, stands in until ApplyResults puts the full decode into
    // bigSprite_.
    bigSprite_.reset();
    if (bigImage) bigImage->sprite = thumb != thumbnails_.end() ? thumb->second : nullptr;
    decoder_.Want({bigPath_, false, Engine::Screen::width(), Engine::Screen::height()});
}

void GalleryManager::Step(int direction) {
    if (current_ < 0 || pictures_.empty()) return;
    const int count = static_cast<int>(pictures_.size());
    // Wraps at both ends. The second modulo is needed because % keeps the sign in C++: from 0 by
    // -1 with 5 pictures, (-1 + 5) % 5 = 4.
    current_ = ((current_ + direction) % count + count) % count;
    ShowBig();
}

void GalleryManager::CloseBig() {
    current_ = -1;
    bigPath_.clear();
    bigSprite_.reset();
    if (bigImage) bigImage->sprite = nullptr;
    if (confirmPanel) confirmPanel->SetActive(false);
    if (bigView) bigView->SetActive(false);
}

void GalleryManager::AskDelete() {
    TuvoCore::WindowManager* windows = TuvoCore::WindowManager::instance().get();
    if (!windows || current_ < 0) return;
    // The action runs later, when the big view may already be closed, so it checks current_ again.
    windows->OpenParentalControlWithAction([self = Engine::MakeRef(this)] {
        if (self && self->confirmPanel && self->current_ >= 0) self->confirmPanel->SetActive(true);
    });
}

void GalleryManager::ConfirmDelete() {
    if (confirmPanel) confirmPanel->SetActive(false);
    if (current_ < 0 || current_ >= static_cast<int>(pictures_.size())) return;
    // A copy, since the path is still needed after the entry is erased.
    const GalleryPicture picture = pictures_[current_];
    // If the deletion fails, the list and the big view stay as they were.
    if (!GalleryAlbum::Delete(picture)) return;
    pictures_.erase(pictures_.begin() + current_);
    thumbnails_.erase(picture.path);
    if (pictures_.empty())
        CloseBig();
    else {
        // The following picture slides into the freed index; after deleting the last of 5, min(4,
        // 3) shows the new last one.
        current_ = std::min(current_, static_cast<int>(pictures_.size()) - 1);
        ShowBig();
    }
    Layout();
}

void GalleryManager::CancelDelete() {
    if (confirmPanel) confirmPanel->SetActive(false);
}

void GalleryManager::GoHome() { SceneMoves::SlideBy(kHomeOffset); }

// The back key closes the confirmation, then the big view; on the grid it goes home.
bool GalleryManager::OnBack() {
    // Tested before the big view because current_ is still set while the panel is open; the other
    // way round, one press would close both.
    if (confirmPanel && confirmPanel->activeSelf()) return CancelDelete(), true;
    if (current_ >= 0) return CloseBig(), true;
    return false;
}

}  // namespace TuvoCore
