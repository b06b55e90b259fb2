/*
 * Makes a faster or slower copy of interleaved PCM by stepping through the input `pitch` frames at
 * a time. Resample checks its arguments, counts whole frames and picks the sample type; ResampleAs
 * sizes the result with OutputFrames and blends neighbouring input frames. No state is kept
 * between calls.
 */
#include "engine/audio/AudioResampler.h"

#include <SDL_audio.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace Engine {
namespace {

template <typename T>
double ReadSample(const uint8_t* p) {
    T v;
    // A byte pointer need not be aligned for T, so the value is copied rather than read through a
    // cast.
    std::memcpy(&v, p, sizeof(T));
    return static_cast<double>(v);
}

template <typename T>
void WriteSample(uint8_t* p, double v) {
    T out;
    if constexpr (std::is_floating_point_v<T>) {
        out = static_cast<T>(v);
    } else {
        const double lo = static_cast<double>(std::numeric_limits<T>::min());
        const double hi = static_cast<double>(std::numeric_limits<T>::max());
        // Converting an out-of-range double to an integer is undefined, so the clamp comes before
        // the cast.
        out = static_cast<T>(std::clamp(std::round(v), lo, hi));
    }
    std::memcpy(p, &out, sizeof(T));
}

template <typename T>
std::vector<uint8_t> ResampleAs(const uint8_t* data, size_t inFrames, int channels, double pitch) {
    const size_t frameBytes = sizeof(T) * static_cast<size_t>(channels);
    const size_t outFrames = AudioResampler::OutputFrames(inFrames, pitch);
    std::vector<uint8_t> out(outFrames * frameBytes);
    for (size_t f = 0; f < outFrames; ++f) {
        // At pitch 1.5, output frame 1 reads position 1.5: halfway between input frames 1 and 2,
        // so 100 and 200 give 150.
        const double src = static_cast<double>(f) * pitch;
        const size_t i0 = std::min(static_cast<size_t>(src), inFrames - 1);
        // Past the last frame both indices meet, and that frame is repeated.
        const size_t i1 = std::min(i0 + 1, inFrames - 1);
        const double t = std::clamp(src - static_cast<double>(i0), 0.0, 1.0);
        for (int c = 0; c < channels; ++c) {
            const double a = ReadSample<T>(data + i0 * frameBytes + c * sizeof(T));
            const double b = ReadSample<T>(data + i1 * frameBytes + c * sizeof(T));
            WriteSample<T>(out.data() + f * frameBytes + c * sizeof(T), a + (b - a) * t);
        }
    }
    return out;
}

}  // namespace

bool AudioResampler::Supports(uint16_t sdlFormat) {
    return sdlFormat == AUDIO_U8 || sdlFormat == AUDIO_S16SYS || sdlFormat == AUDIO_S32SYS || sdlFormat == AUDIO_F32SYS;
}

int AudioResampler::BytesPerSample(uint16_t sdlFormat) { return SDL_AUDIO_BITSIZE(sdlFormat) / 8; }

size_t AudioResampler::OutputFrames(size_t inputFrames, double pitch) {
    // Written as a negation so that NaN is refused as well.
    if (inputFrames == 0 || !(pitch > 0)) return 0;
    const double frames = std::floor(static_cast<double>(inputFrames) / pitch);
    // 3 frames at pitch 8 round down to 0, so one is kept.
    return std::max<size_t>(1, static_cast<size_t>(frames));
}

std::vector<uint8_t> AudioResampler::Resample(const uint8_t* data, size_t bytes, uint16_t sdlFormat, int channels,
                                              double pitch) {
    if (!data || channels <= 0 || !(pitch > 0) || !Supports(sdlFormat)) return {};
    const size_t frameBytes = static_cast<size_t>(BytesPerSample(sdlFormat)) * channels;
    // An incomplete last frame is dropped: 10 bytes at 4 per frame give 2 frames.
    const size_t inFrames = bytes / frameBytes;
    if (inFrames == 0) return {};
    switch (sdlFormat) {
        case AUDIO_U8: return ResampleAs<uint8_t>(data, inFrames, channels, pitch);
        case AUDIO_S16SYS: return ResampleAs<int16_t>(data, inFrames, channels, pitch);
        case AUDIO_S32SYS: return ResampleAs<int32_t>(data, inFrames, channels, pitch);
        // Supports has let through four formats, so only float is left.
        default: return ResampleAs<float>(data, inFrames, channels, pitch);
    }
}

}  // namespace Engine
