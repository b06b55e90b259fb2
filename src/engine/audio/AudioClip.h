#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WavStream.h"

struct Mix_Chunk;

namespace Engine {

// A sound decoded once into the mixer's format. Pitched copies are made on first use and kept,
// one per pitch, for as long as the clip lives. A long one (music) is streamed instead: read
// from its file as it plays, so only its header is held. Without an audio device a clip still
// knows its length, so timing works while nothing is heard.
class AudioClip {
public:
    // Files larger than this are refused before decoding.
    static constexpr size_t kMaxFileBytes = 64u * 1024u * 1024u;
    // Sounds at least this long are streamed from their file.
    static constexpr double kStreamFromSeconds = 4.0;

    // Decodes WAV bytes; none (with a logged error) when they are not a readable WAV.
    static std::shared_ptr<AudioClip> FromWav(const std::vector<uint8_t>& bytes, std::string name);
    // A clip that plays `path` (a PCM WAV whose header gave `info`) from the file as it sounds.
    static std::shared_ptr<AudioClip> Streamed(std::string path, const WavInfo& info, std::string name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // Seconds at pitch 1.
    float length() const { return static_cast<float>(lengthSeconds_); }
    double lengthSeconds() const { return lengthSeconds_; }
    // Whether there are samples to hand to the mixer (false while the device is unavailable).
    bool hasSamples() const;
    bool streamed() const { return !streamPath_.empty(); }
    // Bytes of samples held in memory: the decoded chunk and its pitched copies.
    size_t residentBytes() const;
    // The samples of a streamed clip at `pitch`, from `phase` (0..1) of one pass; none when its
    // file cannot be read (logged) or the clip is not streamed.
    std::unique_ptr<WavStream> OpenStream(float pitch, bool loop, double phase) const;

    // The chunk to play at `pitch` (the decoded chunk itself at pitch 1); none without samples.
    Mix_Chunk* ChunkForPitch(float pitch);
    // Seconds that the chunk for `pitch` lasts.
    double LengthAtPitch(float pitch);

    // Pitches are cached at this resolution.
    static int PitchKey(float pitch);

private:
    AudioClip() = default;
    static double SecondsOfBytes(uint32_t bytes);
    static bool ReadWavLength(const std::vector<uint8_t>& bytes, double& seconds);

    std::string name_;
    double lengthSeconds_ = 0;
    Mix_Chunk* chunk_ = nullptr;
    std::map<int, Mix_Chunk*> pitched_;
    std::string streamPath_;
    WavInfo streamInfo_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace Engine
