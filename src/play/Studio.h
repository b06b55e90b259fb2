#pragma once

// What a girl's photo was last set up with on the photo frame: the scene behind her and the
// frame round the picture, by number (0: the photo as it always was). They belong to the
// picture, not to the girl, so undo on the play screen leaves them alone.
struct Studio {
    int backdrop = 0;
    int frame = 0;
    bool operator==(const Studio&) const = default;
};
