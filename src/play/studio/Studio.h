#pragma once
#include <vector>

namespace TuvoCore {

// What a girl's photo was last set up with on the photo frame: the scene behind her, the frame
// round the picture (by number, 0: the photo as it always was) and the stickers on it. They
// belong to the picture, not to the girl, so undo on the play screen leaves them alone.
struct Studio {
    struct Sticker {
        int kind = 1;
        // The sticker's middle on the photo, in the photo's units from its centre.
        float x = 0, y = 0;
        float scale = 1;
        float angle = 0;  // degrees, anticlockwise
        bool operator==(const Sticker&) const = default;
    };
    static constexpr size_t kMaxStickers = 60;

    int backdrop = 0;
    int frame = 0;
    std::vector<Sticker> stickers;
    bool operator==(const Studio&) const = default;
};

}  // namespace TuvoCore
