/*
 * Flattens a frame into 32-bit words so that two frames can be compared word by word. Take()
 * starts over, writes the screen's part and then one part per item through AddItem(), noting in
 * ends_ where each part stops. The comparisons cut words_ at those ends: SharedItems() walks both
 * lists from the back of the picture until a part differs, while SameItem() can match items at
 * different places.
 */
#include "engine/render/FrameFingerprint.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {
// Written ahead of a component's own words, so that an image and a text do not compare alike by
// sharing numbers.
enum Kind : uint32_t { KImage = 1, KText, KParticles };
}

void FrameFingerprint::Add(float v) { words_.push_back(std::bit_cast<uint32_t>(v)); }

void FrameFingerprint::Add(uint64_t v) {
    words_.push_back(static_cast<uint32_t>(v));
    words_.push_back(static_cast<uint32_t>(v >> 32));
}

void FrameFingerprint::Add(const Rect& r) { Add(r.x), Add(r.y), Add(r.width), Add(r.height); }

void FrameFingerprint::Add(const Color& c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }

void FrameFingerprint::Add(const Affine2& m) { Add(m.a), Add(m.b), Add(m.c), Add(m.d), Add(m.tx), Add(m.ty); }

void FrameFingerprint::Take(const std::vector<UiDrawItem>& items, int width, int height, Color clear) {
    words_.clear();
    ends_.clear();
    // Eight words: two for each int, which is widened to 64 bits, and four for the colour, so
    // ends_[0] is 8.
    Add(width), Add(height), Add(clear);
    ends_.push_back(words_.size());
    for (const UiDrawItem& item : items) {
        AddItem(item);
        ends_.push_back(words_.size());
    }
}

size_t FrameFingerprint::SharedItems(const FrameFingerprint& other) const {
    const size_t parts = std::min(ends_.size(), other.ends_.size());
    size_t same = 0;
    // The step moves `begin` to the end of the part just matched, then counts it. Ends must agree
    // too, so one `begin` serves both lists: ends 8, 40, 70 against 8, 40, 75 match at most two
    // parts, which is 1 item.
    for (size_t begin = 0; same < parts; begin = ends_[same++])
        if (ends_[same] != other.ends_[same] ||
            !std::equal(words_.begin() + begin, words_.begin() + ends_[same], other.words_.begin() + begin))
            break;
    return same == 0 ? 0 : same - 1;  // the first part is the screen's
}

bool FrameFingerprint::SameScreen(const FrameFingerprint& other) const {
    if (ends_.empty() || other.ends_.empty() || ends_[0] != other.ends_[0]) return false;
    return std::equal(words_.begin(), words_.begin() + ends_[0], other.words_.begin());
}

bool FrameFingerprint::SameItem(size_t i, const FrameFingerprint& other, size_t j) const {
    // Part 0 is the screen's, so item i lies between ends_[i] and ends_[i + 1]. Both indices must
    // be below their itemCount(), which is not checked here.
    const size_t begin = ends_[i], end = ends_[i + 1], otherBegin = other.ends_[j];
    return end - begin == other.ends_[j + 1] - otherBegin &&
           std::equal(words_.begin() + begin, words_.begin() + end, other.words_.begin() + otherBegin);
}

// Whatever drawing reads from an item has to be written here too: if a property left out changed
// alone, the fingerprints would stay equal and the renderer could skip the frame.
void FrameFingerprint::AddItem(const UiDrawItem& item) {
    Add(item.clipped);
    if (item.clipped) Add(item.clip);
    Add(item.Alpha());
    Add(item.component->transform()->LocalToWorld());
    if (auto* image = dynamic_cast<const Image*>(item.component)) {
        words_.push_back(KImage);
        Add(image->color), Add(image->DrawRect());
        Add(static_cast<int>(image->type)), Add(static_cast<int>(image->fillMethod)), Add(image->fillOrigin);
        Add(image->fillClockwise), Add(image->fillAmount());
        Add(image->sprite && image->sprite->texture() ? image->sprite->texture()->id() : uint64_t{0});
        if (image->sprite) Add(image->sprite->rect());
        Add(image->material != nullptr);
        if (image->material) Add(image->material->tint), Add(image->material->desaturate);
    } else if (auto* text = dynamic_cast<const Text*>(item.component)) {
        words_.push_back(KText);
        Add(text->color), Add(text->transform()->rect());
        Add(static_cast<uint64_t>(std::hash<std::string>{}(text->text)));
        Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(text->ResolvedFont().get())));
        Add(text->fontSize), Add(static_cast<int>(text->fontStyle)), Add(static_cast<int>(text->alignment));
        Add(static_cast<int>(text->horizontalOverflow)), Add(static_cast<int>(text->verticalOverflow));
        Add(text->resizeTextForBestFit), Add(text->resizeTextMinSize), Add(text->resizeTextMaxSize);
        Add(text->lineSpacing), Add(text->supportRichText);
    } else if (auto* system = dynamic_cast<const ParticleSystem*>(item.component)) {
        words_.push_back(KParticles);
        Add(system->sprite && system->sprite->texture() ? system->sprite->texture()->id() : uint64_t{0});
        if (system->sprite) Add(system->sprite->rect());
        // The count goes first, then eight words a particle: four for place, size and rotation,
        // four for the colour.
        Add(static_cast<int>(system->particles().size()));
        for (const Particle& p : system->particles()) {
            Add(p.position.x), Add(p.position.y), Add(p.size), Add(p.rotation), Add(p.color);
        }
    }
}

}  // namespace Engine
