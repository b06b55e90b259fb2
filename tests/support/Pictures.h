#pragma once
#include <cstdint>
#include <string>

#include "engine/data/Bitmap.h"

// Pictures of whole screens for review by eye and for golden-picture tests.
namespace Pictures {

// Writes `bitmap` as a PNG (parent folders made); false when it could not.
bool Save(const Engine::Bitmap& bitmap, const std::string& path);
// Reads a PNG; empty when the file is missing or broken.
Engine::Bitmap Load(const std::string& path);

// How two pictures differ: pixels whose channels differ by more than the tolerance, and the
// box around them (screen pixels, origin top left).
struct Difference {
    bool sameSize = false;
    long differing = 0;
    long total = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
    double Fraction() const { return total ? double(differing) / double(total) : 1.0; }
    std::string Describe() const;
};
Difference Compare(const Engine::Bitmap& got, const Engine::Bitmap& want, int channelTolerance);

// The largest difference of the red, green and blue channels of two pixels.
int Contrast(const uint8_t* a, const uint8_t* b);
// The white of an eye, shaded or not; no skin is this pale and grey.
bool IsWhite(const uint8_t* rgb);

}  // namespace Pictures
