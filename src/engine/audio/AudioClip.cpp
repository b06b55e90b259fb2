/*
 * Builds a sound from WAV bytes, or keeps only a path and header for one that is read while it
 * plays. FromWav decodes through the mixer when the device opens; otherwise it only measures the
 * length and chunk_ stays null. ChunkForPitch fills pitched_ on demand and LengthAtPitch measures
 * what it returns, while streamed clips go through OpenStream and hold no chunk. Pitches are
 * compared as whole thousandths from PitchKey, so 1000 means unchanged speed.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

#include "engine/audio/AudioResampler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"

namespace Engine {
namespace {

void FreeChunk(Mix_Chunk* chunk) {
    if (chunk) Mix_FreeChunk(chunk);
}

// A chunk that owns a copy of `size` bytes at `pcm`; Mix_FreeChunk releases both.
Mix_Chunk* ChunkFromPcm(const uint8_t* pcm, size_t size) {
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    auto* buffer = static_cast<Uint8*>(SDL_malloc(size));
    // One allocation may succeed without the other; SDL_free accepts null, so both can be released
    // here.
    if (!chunk || !buffer) {
        SDL_free(chunk);
        SDL_free(buffer);
        return nullptr;
    }
    std::memcpy(buffer, pcm, size);
    // Nonzero marks abuf as owned; with 0 Mix_FreeChunk would leave the buffer behind.
    chunk->allocated = 1;
    chunk->abuf = buffer;
    chunk->alen = static_cast<Uint32>(size);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

// The mixer converts in a buffer sized for its widest step (up to four times the samples) and
// keeps it; a copy of just the samples gives the rest back.
Mix_Chunk* Tight(Mix_Chunk* loaded) {
    Mix_Chunk* tight = loaded->alen > 0 ? ChunkFromPcm(loaded->abuf, loaded->alen) : nullptr;
    // Without a copy the caller keeps the loaded chunk, so it owns exactly one chunk either way.
    if (!tight) return loaded;
    Mix_FreeChunk(loaded);
    return tight;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Streamed(std::string path, const WavInfo& info, std::string name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->streamPath_ = std::move(path);
    clip->streamInfo_ = info;
    clip->lengthSeconds_ = info.seconds();
    return clip;
}

// A streamed clip has no chunk to test, so the open device decides.
bool AudioClip::hasSamples() const { return streamed() ? AudioSystem::deviceOpen() : chunk_ != nullptr; }

size_t AudioClip::residentBytes() const {
    size_t bytes = chunk_ ? chunk_->alen : 0;
    for (const auto& [key, chunk] : pitched_) bytes += chunk ? chunk->alen : 0;
    return bytes;
}

std::unique_ptr<WavStream> AudioClip::OpenStream(float pitch, bool loop, double phase) const {
    if (!streamed() || !AudioSystem::deviceOpen()) return nullptr;
    const AudioFormat f = AudioSystem::format();
    // The pitch goes through the same key as LengthAtPitch, so sound and timing agree: 1.2344
    // plays at 1.234.
    auto stream = WavStream::Open(streamPath_, streamInfo_, f.sampleFormat, f.channels, f.frequency,
                                  PitchKey(pitch) / 1000.0, loop, phase);
    if (!stream) Log::Warning("Audio clip [" + name_ + "] cannot be read from its file: " + SDL_GetError());
    return stream;
}

std::shared_ptr<AudioClip> AudioClip::FromWav(const std::vector<uint8_t>& bytes, std::string name) {
    // The upper limit also keeps the size within the int that SDL_RWFromConstMem takes.
    if (bytes.empty() || bytes.size() > kMaxFileBytes) {
        Log::Error("Audio clip [" + name + "] refused: " + std::to_string(bytes.size()) + " bytes");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    if (AudioSystem::EnsureOpen()) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        // The 1 hands rw to the mixer, which closes it on failure too.
        Mix_Chunk* loaded = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!loaded) {
            Log::Error("Audio clip [" + clip->name_ + "] is not a readable WAV: " + Mix_GetError());
            return nullptr;
        }
        clip->chunk_ = Tight(loaded);
        // The chunk is in the device format by now, so its bytes give the time: at 44100 Hz,
        // 16-bit stereo, 352800 bytes are 2 seconds.
        clip->lengthSeconds_ = SecondsOfBytes(clip->chunk_->alen);
        return clip;
    }
    if (!ReadWavLength(bytes, clip->lengthSeconds_)) {
        Log::Error("Audio clip [" + clip->name_ + "] is not a readable WAV: " + SDL_GetError());
        return nullptr;
    }
    return clip;
}

AudioClip::~AudioClip() {
    for (auto& [key, chunk] : pitched_) FreeChunk(chunk);
    FreeChunk(chunk_);
}

int AudioClip::PitchKey(float pitch) {
    // Very low pitches would make enormous copies; very high ones are inaudible blips.
    if (!(pitch == pitch)) return 1000;
    // Keys therefore run from 50 to 8000: 0.01 gives 50 and 1.0004 gives 1000.
    const double clamped = pitch < 0.05f ? 0.05 : (pitch > 8.f ? 8.0 : static_cast<double>(pitch));
    return static_cast<int>(std::lround(clamped * 1000.0));
}

Mix_Chunk* AudioClip::ChunkForPitch(float pitch) {
    const int key = PitchKey(pitch);
    if (!chunk_ || key == 1000) return chunk_;
    if (auto it = pitched_.find(key); it != pitched_.end()) return it->second;
    const AudioFormat f = AudioSystem::format();
    std::vector<uint8_t> pcm =
        AudioResampler::Resample(chunk_->abuf, chunk_->alen, f.sampleFormat, f.channels, key / 1000.0);
    Mix_Chunk* made = pcm.empty() ? nullptr : ChunkFromPcm(pcm.data(), pcm.size());
    if (!made) {
        Log::Warning("Audio clip [" + name_ + "] cannot be pitched; it plays at its own speed");
        made = nullptr;
    }
    pitched_[key] = made;
    return made ? made : chunk_;
}

double AudioClip::LengthAtPitch(float pitch) {
    const int key = PitchKey(pitch);
    if (key == 1000) return lengthSeconds_;
    if (streamed()) return lengthSeconds_ * 1000.0 / key;
    // This may create the copy. Its own size is used because resampling rounds to whole frames,
    // which plain division would miss.
    if (Mix_Chunk* chunk = ChunkForPitch(pitch); chunk && chunk != chunk_) return SecondsOfBytes(chunk->alen);
    if (chunk_) return lengthSeconds_;  // could not be pitched: plays at its own speed
    // With no samples the length is worked out instead: 3 seconds at key 1500 last 2.
    return lengthSeconds_ * 1000.0 / key;
}

double AudioClip::SecondsOfBytes(uint32_t bytes) {
    const AudioFormat f = AudioSystem::format();
    const double perSecond =
        static_cast<double>(f.frequency) * f.channels * AudioResampler::BytesPerSample(f.sampleFormat);
    return perSecond > 0 ? bytes / perSecond : 0.0;
}

// Without a device the mixer cannot decode; SDL's own WAV reader still gives the length.
bool AudioClip::ReadWavLength(const std::vector<uint8_t>& bytes, double& seconds) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return false;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) return false;
    // Only the byte count matters here, so the samples go at once.
    SDL_FreeWAV(buffer);
    const double perSecond = static_cast<double>(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    seconds = perSecond > 0 ? length / perSecond : 0.0;
    return perSecond > 0;
}

}  // namespace Engine
