#pragma once
#include <string>
#include <vector>

#include "Svg.h"
#include "tables/ArtCatalog.h"

namespace ArtCatalog = TuvoCore::ArtCatalog;

// The wearables, drawn in body coordinates so that every item of a kind fits its slot. The
// strip thumbnails draw the same functions scaled onto a tile.
namespace Art {

using DrawFn = void (*)(Svg&, int n);

struct ItemKind {
    const char* pathFormat;       // ArtCatalog path with {0}
    ArtCatalog::Placement place;  // canvas in body coordinates
    int count;
    DrawFn draw;
};
const std::vector<ItemKind>& WearableKinds();  // tops, bottoms, waist, necklaces, earrings, wings,
                                               // hats, sunglasses, hair clips, hair accessories
std::string Format(const char* fmt, int n);

}  // namespace Art
