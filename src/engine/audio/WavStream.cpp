/*
 * Locates the samples inside a RIFF/WAVE file and plays them piece by piece through an SDL
 * converter. ReadHeader fills a WavInfo, and Open uses its offset, frame size and rate to place
 * the file cursor and set up the conversion. Fill then pulls converted bytes, calling ReadMore
 * while the converter holds too few. The byte count in position_ moves together with the file
 * cursor, so looping has to rewind both.
 */
#include "engine/audio/WavStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {
namespace {

constexpr size_t kReadBytes = 16 * 1024;
constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// Built byte by byte, so host byte order and alignment don't matter: 44 AC 00 00 gives 44100.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

// The SDL sample format of a WAV format tag and sample size; 0 when there is none.
uint16_t SampleFormat(uint16_t tag, int bits) {
    if (tag == kPcm && bits == 8) return AUDIO_U8;
    if (tag == kPcm && bits == 16) return AUDIO_S16LSB;
    if (tag == kPcm && bits == 32) return AUDIO_S32LSB;
    if (tag == kFloat && bits == 32) return AUDIO_F32LSB;
    return 0;
}

// Needs at least the 16 basic bytes. The rate is capped while still unsigned, so a huge value
// can't turn negative in the int. The frame size must agree with the other fields: 16-bit stereo
// needs 2 * 16 / 8 = 4.
bool ReadFormat(const uint8_t* fmt, uint32_t size, WavInfo& info) {
    if (size < 16) return false;
    uint16_t tag = Le16(fmt);
    // The extensible header names the real format in the first two bytes of its sub-format.
    if (tag == kExtensible && size >= 26) tag = Le16(fmt + 24);
    info.channels = Le16(fmt + 2);
    info.rate = static_cast<int>(std::min<uint32_t>(Le32(fmt + 4), 384000));
    info.blockAlign = Le16(fmt + 12);
    const int bits = Le16(fmt + 14);
    info.format = SampleFormat(tag, bits);
    return info.format != 0 && info.channels >= 1 && info.channels <= 8 && info.rate >= 1000 &&
           info.blockAlign == info.channels * bits / 8;
}

}  // namespace

bool WavStream::ReadHeader(const std::string& path, WavInfo& info) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    const Sint64 fileSize = SDL_RWsize(rw);
    uint8_t riff[12];
    bool haveFormat = false, ok = false;
    if (SDL_RWread(rw, riff, 1, 12) == 12 && !std::memcmp(riff, "RIFF", 4) && !std::memcmp(riff + 8, "WAVE", 4)) {
        uint8_t chunk[8];
        while (SDL_RWread(rw, chunk, 1, 8) == 8) {
            const uint32_t size = Le32(chunk + 4);
            const Sint64 start = SDL_RWtell(rw);
            if (!std::memcmp(chunk, "fmt ", 4)) {
                uint8_t fmt[40] = {};
                const uint32_t take = std::min<uint32_t>(size, sizeof fmt);
                if (SDL_RWread(rw, fmt, 1, take) != take || !ReadFormat(fmt, take, info)) break;
                haveFormat = true;
            } else if (!std::memcmp(chunk, "data", 4)) {
                info.dataOffset = static_cast<uint64_t>(start);
                // A damaged size claims more than the file holds; only what is there plays.
                const uint64_t there = fileSize > start ? static_cast<uint64_t>(fileSize - start) : 0;
                info.dataBytes = std::min<uint64_t>(size, there);
                // The walk stops at the sample chunk, so a format chunk must come before it.
                ok = haveFormat;
                break;
            }
            // Chunks are padded to even length, so a 5-byte chunk is skipped as 6. Seeking from
            // the chunk's start also passes over format bytes beyond the 40 read.
            if (SDL_RWseek(rw, start + size + (size & 1), RW_SEEK_SET) < 0) break;
        }
    }
    SDL_RWclose(rw);
    // Drops a partial last frame: 1003 bytes of 4-byte frames become 1000.
    if (ok && info.blockAlign > 0) info.dataBytes -= info.dataBytes % info.blockAlign;
    return ok && info.blockAlign > 0;
}

// Expects an info that ReadHeader accepted, since blockAlign is a divisor here. On an early return
// the destructor releases whichever handle was already made.
std::unique_ptr<WavStream> WavStream::Open(const std::string& path, const WavInfo& info, uint16_t outFormat,
                                           int outChannels, int outRate, double speed, bool loop, double phase) {
    std::unique_ptr<WavStream> s(new WavStream());
    s->info_ = info;
    s->loop_ = loop;
    // Unsigned 8-bit samples rest at their midpoint, the other formats at zero.
    s->silence_ = outFormat == AUDIO_U8 ? 0x80 : 0;
    // Pitch comes from misstating the source rate: 44100 at speed 2 is declared as 88200, so the
    // converter puts out half as many frames. The floor of 1 keeps the rate positive.
    const int rate = std::max(1, static_cast<int>(std::lround(info.rate * speed)));
    s->convert_ = SDL_NewAudioStream(info.format, static_cast<Uint8>(info.channels), rate, outFormat,
                                     static_cast<Uint8>(outChannels), outRate);
    s->file_ = SDL_RWFromFile(path.c_str(), "rb");
    if (!s->convert_ || !s->file_) return nullptr;
    const uint64_t frames = info.dataBytes / info.blockAlign;
    const double at = std::clamp(phase, 0.0, 1.0);
    // Truncates to a whole frame before scaling to bytes, so channels stay in step: phase 0.25 of
    // 1000 four-byte frames starts at byte 1000. Phase 1 starts at the end, where the first read
    // rewinds or finishes.
    s->position_ = std::min(frames, static_cast<uint64_t>(at * static_cast<double>(frames))) * info.blockAlign;
    if (SDL_RWseek(s->file_, static_cast<Sint64>(info.dataOffset + s->position_), RW_SEEK_SET) < 0) return nullptr;
    // A whole number of frames: with 6-byte frames the buffer is 16380 bytes, not 16384.
    s->buffer_.resize(kReadBytes - kReadBytes % info.blockAlign);
    return s;
}

WavStream::~WavStream() {
    if (convert_) SDL_FreeAudioStream(convert_);
    if (file_) SDL_RWclose(file_);
}

bool WavStream::ReadMore() {
    if (position_ >= info_.dataBytes) {
        if (!loop_ || info_.dataBytes == 0 || SDL_RWseek(file_, static_cast<Sint64>(info_.dataOffset), RW_SEEK_SET) < 0)
            return false;
        position_ = 0;
    }
    const size_t want = static_cast<size_t>(std::min<uint64_t>(buffer_.size(), info_.dataBytes - position_));
    const size_t got = SDL_RWread(file_, buffer_.data(), 1, want);
    if (got == 0) return false;  // the file shrank under us: what was there has played
    position_ += got;
    return SDL_AudioStreamPut(convert_, buffer_.data(), static_cast<int>(got)) == 0;
}

void WavStream::Fill(uint8_t* out, int bytes) {
    while (!ended_ && SDL_AudioStreamAvailable(convert_) < bytes) {
        if (ReadMore()) continue;
        // Flushing releases the tail the converter holds back while it waits for more input;
        // ended_ then stops further reads.
        SDL_AudioStreamFlush(convert_);
        ended_ = true;
    }
    // A failed get returns a negative count, which becomes 0 here and leaves the whole buffer to
    // be filled with silence.
    const int got = std::max(0, SDL_AudioStreamGet(convert_, out, bytes));
    if (got < bytes) std::memset(out + got, silence_, static_cast<size_t>(bytes - got));
}

}  // namespace Engine
