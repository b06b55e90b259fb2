#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/UiDrawOrder.h"

namespace Engine {

// What a frame shows, written down so that it compares exactly with another frame: the screen
// size and clear colour, and for every item in drawing order everything the renderer reads to
// draw it (world placement, rectangle, colour and inherited alpha, clip, the sprite's texture
// and rectangle, fill, material, a text's string and settings, every live particle). Two equal
// fingerprints draw the same picture, so a window may keep showing the last one.
class FrameFingerprint {
public:
    void Take(const std::vector<UiDrawItem>& items, int width, int height, Color clear);
    bool operator==(const FrameFingerprint& other) const { return words_ == other.words_; }
    void swap(FrameFingerprint& other) noexcept {
        words_.swap(other.words_);
        ends_.swap(other.ends_);
    }
    // How many items, from the first (the back) on, this and `other` describe alike; none when
    // the screen or the clear colour differ.
    size_t SharedItems(const FrameFingerprint& other) const;
    // How many items it describes.
    size_t itemCount() const { return ends_.empty() ? 0 : ends_.size() - 1; }
    // Whether both describe the same screen size and clear colour.
    bool SameScreen(const FrameFingerprint& other) const;
    // Whether its item `i` and item `j` of `other` are described alike.
    bool SameItem(size_t i, const FrameFingerprint& other, size_t j) const;

private:
    void Add(float v);
    void Add(uint64_t v);
    void Add(int v) { Add(static_cast<uint64_t>(static_cast<int64_t>(v))); }
    void Add(bool v) { words_.push_back(v ? 1u : 0u); }
    void Add(const Rect& r);
    void Add(const Color& c);
    void Add(const Affine2& m);
    void AddItem(const UiDrawItem& item);

    std::vector<uint32_t> words_;
    std::vector<size_t> ends_;  // where the screen's words end, then where each item's do
};

}  // namespace Engine
