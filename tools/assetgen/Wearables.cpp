/*
 * Draws the designs of each wearable kind, numbered from 1 up to its count, each on a fresh canvas
 * for its place.
 */
#include "Groups.h"
#include "Items.h"
#include "Looks.h"

using namespace TuvoCore;

namespace Art {

void GenerateWearables(Output& out, const Context&) {
    for (const ItemKind& kind : WearableKinds()) {
        for (int n = 1; n <= kind.count; ++n) {
            Svg s = SlotCanvas(kind.place);
            kind.draw(s, n);
            out.Sprite(Format(kind.pathFormat, n), s, ArtCatalog::kPpuBody);
        }
    }
}

}  // namespace Art
