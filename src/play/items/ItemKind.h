#pragma once
#include <cstddef>

namespace TuvoCore {

// The kinds of in-play item. Each is a row of its family's table (WearableItem::ConfigOf,
// MakeupItem::ConfigOf); a kind has a class of its own only where it does more than its row.
enum class WearKind {
    HairColor,
    Hat,
    Wings,
    Top,
    Bottom,
    Earrings,
    EyeColor,
    Necklace,
    Sunglasses,
    HairClip,
    Waist,
    HairAccessory
};
inline constexpr std::size_t kWearKindCount = 12;

// The parts of the girl an item can be over: each is a child of hers with a collider, handed to
// the play controller where the scene is built.
enum class BodyArea {
    Wings,
    Bottom,
    Top,
    Waist,
    Necklace,
    Eyes,
    EyeShadow,
    Eyelashes,
    Cheek,
    Lips,
    Hair,
    Earrings,
    HairAccessory,
    // Around her head and body: where the placed wearables go on.
    DropArea
};
inline constexpr std::size_t kBodyAreaCount = 14;

// The face areas the makeup works on, in the order of their categories; each has a tool and a sponge.
enum class MakeupKind { Mascara, Lipstick, Blush, EyeShadow };
inline constexpr std::size_t kMakeupKindCount = 4;

}  // namespace TuvoCore
