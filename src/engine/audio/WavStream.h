#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Where the samples of a PCM WAV file are and what they are.
struct WavInfo {
    uint16_t format = 0;  // SDL sample format
    int channels = 0;
    int rate = 0;
    int blockAlign = 0;  // bytes of one frame (a sample of every channel)
    uint64_t dataOffset = 0;
    uint64_t dataBytes = 0;
    double seconds() const { return rate > 0 && blockAlign > 0 ? double(dataBytes / blockAlign) / rate : 0.0; }
};

// A WAV file played from disk a little at a time, converted to the mixer's format as it goes:
// a long track then holds a read buffer in memory instead of all its decoded samples. Fill
// runs on the audio thread.
class WavStream {
public:
    // The header of a plain PCM (8, 16 or 32 bit) or 32-bit float WAV; false for anything else
    // (compressed or damaged files are left to the mixer's own reader).
    static bool ReadHeader(const std::string& path, WavInfo& info);

    // Reads `path` from `phase` (0..1) of its samples, `speed` times as fast (a pitch), and
    // again from the start when `loop`; none when the file cannot be opened or converted.
    static std::unique_ptr<WavStream> Open(const std::string& path, const WavInfo& info, uint16_t outFormat,
                                           int outChannels, int outRate, double speed, bool loop, double phase);
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    // The next `bytes` of the mixer's format; silence once a stream that does not loop ended.
    void Fill(uint8_t* out, int bytes);

private:
    WavStream() = default;
    // Hands the converter the next piece of the file; false when there is no more.
    bool ReadMore();

    WavInfo info_;
    SDL_RWops* file_ = nullptr;
    SDL_AudioStream* convert_ = nullptr;
    std::vector<uint8_t> buffer_;
    uint64_t position_ = 0;  // bytes into the samples
    bool loop_ = false;
    bool ended_ = false;
    uint8_t silence_ = 0;
};

}  // namespace Engine
