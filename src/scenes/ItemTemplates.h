#pragma once
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// The in-play item templates that the strip's thumbnails spawn: the makeup tools and sponges
// and the wearables. Sizes are in the character's units (the items are shown at its scale).
class ItemTemplates {
public:
    // The item that a thumbnail of the category spawns (0 to 14); an empty template otherwise.
    static Engine::Prefab AddingItem(int categoryIndex);
    // The sponge of a makeup category (0 to 3); an empty template otherwise.
    static Engine::Prefab EraserItem(int categoryIndex);
    // The hair accessory has no category of its own.
    static Engine::Prefab HairAccessoryItem();

    // Names of the parts of a makeup template, in child order.
    static constexpr const char* kArtChild = "Art";
    static constexpr const char* kColorChild = "Color";
    static constexpr const char* kGlitterChild = "Glitter";
};

}  // namespace TuvoCore
