#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

// Changes playback speed by resampling interleaved PCM in the mixer's own format: pitch 2 gives
// half as many frames (twice as fast, an octave up). SDL_mixer has no pitch of its own.
class AudioResampler {
public:
    // True for the sample formats Resample understands (8-bit unsigned, 16/32-bit signed, float).
    static bool Supports(uint16_t sdlFormat);
    static int BytesPerSample(uint16_t sdlFormat);
    // Frames in the result for `inputFrames` at `pitch` (at least one for a non-empty input).
    static size_t OutputFrames(size_t inputFrames, double pitch);
    // Linear interpolation; an unsupported format or a non-positive pitch gives an empty result.
    static std::vector<uint8_t> Resample(const uint8_t* data, size_t bytes, uint16_t sdlFormat, int channels,
                                         double pitch);
};

}  // namespace Engine
