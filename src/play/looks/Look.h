#pragma once
#include <map>
#include <string>

#include "engine/base/Math.h"

namespace TuvoCore {

// What one girl wears and has on her face, part by part, as it is kept between visits. A part
// that is not listed is bare (a slot empty, a face layer clear, the hair her own).
struct Look {
    struct Part {
        // Item number of the art on the part.
        int item = 0;
        // Face layers: the opacity of the colour.
        float alpha = 1.f;
        // Placed wearables: where the art sits, in the girl's own coordinates, and its pivot.
        Engine::Vector2 position{0, 0};
        Engine::Vector2 pivot{0.5f, 0.5f};
        bool operator==(const Part&) const = default;
    };

    std::map<std::string, Part> parts;
    bool operator==(const Look&) const = default;
};

}  // namespace TuvoCore
