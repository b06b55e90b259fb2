/*
 * Supplies the table that ties the kinds of wearable to their drawing code, along with drawing
 * helpers the designs share. An entry of WearableKinds joins a path format, a canvas placement, an
 * item count and a draw function, and Format fills an item number into such a path. Pattern fills
 * a polygon with marks and relies on Inside to keep them off its edges, while Flower builds a
 * blossom from circles.
 */
#include "Items.h"

#include <algorithm>
#include <cmath>

#include "ItemParts.h"

using namespace TuvoCore;

namespace Art {

using namespace ArtCatalog;

// Replaces the first "{0}" and no later one; a format without it comes back unchanged. "hat_{0}"
// with 3 gives "hat_3".
std::string Format(const char* fmt, int n) {
    std::string s = fmt;
    auto at = s.find("{0}");
    if (at != std::string::npos) s.replace(at, 3, std::to_string(n));
    return s;
}

namespace {

// Counts how many edges a ray to the right crosses; an odd count means inside. j trails i and
// starts at the last point, so the closing edge is included. An empty polygon skips the loop and
// gives false.
bool Inside(const std::vector<Pt>& poly, float x, float y) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        // An edge counts when exactly one of its ends lies below y. That skips horizontal edges,
        // so the division never meets a zero, and counts a shared corner once when the outline
        // passes through it.
        if ((poly[i].y > y) != (poly[j].y > y) &&
            x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}

}  // namespace

// Kept inside the polygon by testing points around each mark.
void Pattern(Svg& s, const std::vector<Pt>& poly, int kind, Color c, float step) {
    if (kind == 0) return;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (auto p : poly)
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    // Clearance around a mark's centre: a step of 20 gives 7, enough for dots of radius 3.6 and
    // stars of radius 5.2.
    const float m = step * 0.35f;
    auto ok = [&](float x, float y) {
        return Inside(poly, x, y) && Inside(poly, x - m, y) && Inside(poly, x + m, y) && Inside(poly, x, y - m) &&
               Inside(poly, x, y + m);
    };
    if (kind == 2) {
        for (float y = minY + step * 0.7f; y < maxY; y += step) {
            float x = minX;
            while (x < maxX) {
                while (x < maxX && !ok(x, y)) x += 2;
                // A stripe is cut into runs that lie inside, found in steps of 2, so a concave
                // shape can give several per row. A run from 100 to 140 is drawn from 102 to 138;
                // runs of 6 or less are dropped.
                float x1 = x;
                while (x < maxX && ok(x, y)) x += 2;
                if (x - x1 > 6) s.Stroke(Path().M(x1 + 2, y).L(x - 2, y).str(), c, step * 0.32f);
            }
        }
        return;
    }
    int row = 0;
    for (float y = minY + step * 0.5f; y < maxY; y += step, ++row) {
        // Odd rows shift by half a step, which staggers the marks.
        for (float x = minX + (row % 2 ? step * 0.5f : 0.0f); x < maxX; x += step) {
            if (!ok(x, y)) continue;
            if (kind == 1) s.Circle(x, y, step * 0.18f, c, Flat());
            if (kind == 3) s.Shape(Path::Star(x, y, step * 0.26f, step * 0.11f, 5), c, Flat());
            if (kind == 4) s.Shape(Path::Heart(x, y, step * 0.42f), c, Flat());
        }
    }
}

void Flower(Svg& s, float x, float y, float r, Color petals) {
    for (int i = 0; i < 5; ++i) {
        // Starts at minus 90 degrees, straight up with y down, and steps by 72. For r = 30 the
        // petals have radius 15 and centres 16.5 out, so the flower reaches 31.5, slightly past r.
        const float a = float(i) * 2.0f * float(M_PI) / 5.0f - float(M_PI) / 2.0f;
        s.Circle(x + r * 0.55f * std::cos(a), y + r * 0.55f * std::sin(a), r * 0.5f, petals);
    }
    s.Circle(x, y, r * 0.36f, Rgb(0xffe066));
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
const std::vector<ItemKind>& WearableKinds() {
    // The counts are the categories': the art of every item the strip shows is drawn.
    static const std::vector<ItemKind> kinds = {
        {kTopsPath, Slot::kTop, ItemCountOf(kTopsPath), DrawTop},
        {kBottomsPath, Slot::kBottom, ItemCountOf(kBottomsPath), DrawBottom},
        {kWaistPath, Slot::kWaist, ItemCountOf(kWaistPath), DrawWaist},
        {kNecklacesPath, Slot::kNecklace, ItemCountOf(kNecklacesPath), DrawNecklace},
        {kEarringsPath, Slot::kEarrings, ItemCountOf(kEarringsPath), DrawEarrings},
        {kWingsPath, Slot::kWings, ItemCountOf(kWingsPath), DrawWings},
        {kHatsPath, Slot::kHat, ItemCountOf(kHatsPath), DrawHat},
        {kSunglassesPath, Slot::kSunglasses, ItemCountOf(kSunglassesPath), DrawSunglasses},
        {kHairClipPath, Slot::kHairClip, ItemCountOf(kHairClipPath), DrawClip},
        {kHairAccessoriesPath, Slot::kHairAccessory, kHairAccessoryItemCount, DrawHairAccessory},
    };
    return kinds;
}

}  // namespace Art
