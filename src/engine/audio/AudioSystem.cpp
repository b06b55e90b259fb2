/*
 * Keeps a list of voices, each tying a player and a clip to a mixer channel, and decides from its
 * own clock when they end. Starting a sound works out its duration, claims a channel and hands the
 * mixer a chunk or a file stream. Each step then moves the clock, restarts finished partial
 * passes, removes voices that are due and applies their players' current settings to the rest. The
 * voices, clock and pause flag belong to the engine context, while the device is shared by the
 * whole process. Without a device the voices get channel -1 and run through the same timing.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/audio/AudioResampler.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioStates.h"
#include "engine/audio/WavStream.h"
#include "engine/base/Log.h"
#include "engine/base/StateSlot.h"
#include "engine/base/Time.h"

namespace Engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();
// Frame steps add up in binary fractions; a voice due within this much has ended.
constexpr double kEndTolerance = 1e-9;

struct Voice {
    // Not owned, and read again at each step, so a player must drop its voices before it is
    // destroyed.
    const AudioSource* owner = nullptr;
    AudioClipPtr clip;
    bool main = false;
    float scale = 1.f;
    // Pitch in thousandths: 1000 is normal speed, 1500 one and a half times.
    int pitchKey = 1000;
    bool loop = false;
    int channel = -1;
    double start = 0;
    double duration = 0;
    double end = 0;
    // After a mid-play change of pitch or loop the rest of the current pass plays from a
    // sub-chunk; a looping voice goes back to its whole chunk when that pass ends.
    Mix_Chunk* rest = nullptr;
    double passEnd = kForever;
    // No real level is -1, so the first ApplyVolume always sets the channel, which may still have
    // the level of an earlier voice.
    int appliedVolume = -1;
};

// The mixer of the process: opened once, it stays open for every context.
struct Device {
    bool open = false;
    bool failed = false;
    AudioFormat format;
    int channels = 0;
};

Device& TheDevice() {
    static Device device;
    return device;
}

struct State {
    // A context's sounds end with it; the mixer stays open for the next one.
    ~State();
    // Refers to the process-wide device, so a new context finds it already open, or already marked
    // as failed.
    Device& device = TheDevice();
    bool used = false;
    bool paused = false;
    bool exhaustedLogged = false;
    double now = 0;
    std::vector<Voice> voices;  // in start order: the first one-shot is the oldest
};

// An engine context destroys the caches holding clips before this; the state outside any
// context is never destroyed.
StateSlot<State> slot{"AudioSystem"};

// The frame advances the voices once the context has used the sound (AudioSystem::StepFrame).
State& S() {
    State& s = slot.Get();
    s.used = true;
    return s;
}

// A NaN fails the first comparison and comes out as 0.
float Clamp01(float v) { return v > 0.f ? (v < 1.f ? v : 1.f) : 0.f; }

void FreeRest(Voice& v) {
    if (v.rest) Mix_FreeChunk(v.rest);
    v.rest = nullptr;
}

// The channel is halted first so that the mixer is no longer reading the rest chunk when it is
// freed.
void Silence(Voice& v) {
    if (v.channel >= 0) Mix_HaltChannel(v.channel);
    FreeRest(v);
}

void StartOnChannel(Voice& v, Mix_Chunk* chunk, int loops) {
    if (v.channel < 0 || !chunk) return;
    if (Mix_PlayChannel(v.channel, chunk, loops) < 0) {
        Log::Warning(std::string("Audio: cannot play [") + v.clip->name() + "]: " + Mix_GetError());
        return;
    }
    // Pausing the mixer reached only the channels active at that moment, so a sound started during
    // a pause has to be paused by itself.
    if (S().paused) Mix_Pause(v.channel);
}

// A streamed clip sounds through an effect that writes its samples over a silent chunk that
// loops on the channel: the channel keeps its own volume, pause and halt, and the mixer frees
// the stream when the channel stops (the effect's done callback).
Mix_Chunk* SilentCarrier() {
    // Quick-loaded chunks point at the given bytes without copying them, so the buffer is static
    // too. Unsigned 8-bit audio rests at 0x80, not 0. Both are built on the first call, which
    // needs the device's real format; StreamFrom gets here only with a channel, and so with an
    // open device.
    static std::vector<Uint8> silence(4096, S().device.format.sampleFormat == AUDIO_U8 ? 0x80 : 0);
    static Mix_Chunk* carrier = Mix_QuickLoad_RAW(silence.data(), static_cast<Uint32>(silence.size()));
    return carrier;
}

void FillFromStream(int, void* samples, int bytes, void* stream) {
    static_cast<WavStream*>(stream)->Fill(static_cast<uint8_t*>(samples), bytes);
}

void EndStream(int, void* stream) { delete static_cast<WavStream*>(stream); }

// The carrier loops without end, so even a stream that does not loop leaves its channel only when
// the voice is silenced or restarted.
void StreamFrom(Voice& v, double phase) {
    if (v.channel < 0) return;
    Mix_HaltChannel(v.channel);  // its earlier stream goes with it
    std::unique_ptr<WavStream> stream = v.clip->OpenStream(v.pitchKey / 1000.f, v.loop, phase);
    if (!stream) return;
    // Once the effect is registered the mixer owns the stream and EndStream deletes it; until then
    // a failure has to delete it here.
    WavStream* raw = stream.release();
    if (!Mix_RegisterEffect(v.channel, FillFromStream, EndStream, raw)) {
        delete raw;
        Log::Warning(std::string("Audio: cannot stream [") + v.clip->name() + "]: " + Mix_GetError());
        return;
    }
    StartOnChannel(v, SilentCarrier(), -1);
    if (!Mix_Playing(v.channel)) Mix_UnregisterAllEffects(v.channel);  // frees the stream
}

// Plays the voice's chunk from `phase` (0..1 of one pass) on its channel.
void PlayFrom(Voice& v, double phase) {
    if (v.clip->streamed()) {
        FreeRest(v);
        StreamFrom(v, phase);
        return;
    }
    Mix_Chunk* chunk = v.clip->ChunkForPitch(v.pitchKey / 1000.f);
    // Freed only after the replacement has started, because the channel may still be playing it.
    Mix_Chunk* oldRest = v.rest;
    v.rest = nullptr;
    if (!chunk || phase <= 0) {
        StartOnChannel(v, chunk, v.loop ? -1 : 0);
    } else {
        const Uint32 frameBytes = static_cast<Uint32>(AudioResampler::BytesPerSample(S().device.format.sampleFormat) *
                                                      S().device.format.channels);
        const Uint32 frames = chunk->alen / frameBytes;
        // Rounded down to whole frames; a cut inside a frame would swap the channels or split a
        // sample.
        const Uint32 offset = std::min(frames, static_cast<Uint32>(phase * frames)) * frameBytes;
        // The rest chunk borrows the clip's samples, which the voice keeps alive through its clip
        // pointer; freeing it releases only the chunk header.
        if (offset < chunk->alen) v.rest = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        StartOnChannel(v, v.rest, 0);
    }
    if (oldRest) Mix_FreeChunk(oldRest);
}

void ApplyVolume(Voice& v) {
    // The three factors multiply: volume 0.5, gain 0.5 and scale 1 give 0.25, which is level 32 of
    // 128.
    const float share = Clamp01(v.owner->volume) * Clamp01(v.owner->gain) * Clamp01(v.scale);
    const int level = static_cast<int>(std::lround(share * MIX_MAX_VOLUME));
    if (level == v.appliedVolume) return;
    v.appliedVolume = level;
    if (v.channel >= 0) Mix_Volume(v.channel, level);
}

// Keeps the position within the current pass while the speed or the loop flag changes.
void Rephase(Voice& v, int pitchKey, bool loop) {
    State& s = S();
    const double elapsed = s.now - v.start;
    double phase = v.duration > 0 ? elapsed / v.duration : 1.0;
    // A looping voice may be many passes in; only the fraction within the current one counts.
    if (v.loop) phase -= std::floor(phase);
    if (phase >= 1.0) phase = loop ? 0.0 : 1.0;
    v.pitchKey = pitchKey;
    v.loop = loop;
    v.duration = v.clip->LengthAtPitch(pitchKey / 1000.f);
    v.start = s.now - phase * v.duration;
    v.end = loop ? kForever : v.start + v.duration;
    // Only a tail needs a restart at the end of its pass; from phase 0 the whole chunk already
    // loops by itself.
    v.passEnd = loop && phase > 0 ? v.start + v.duration : kForever;
    if (phase >= 1.0) return;  // already over; ends at the next step
    PlayFrom(v, phase);
}

void SyncVoice(Voice& v) {
    const int key = AudioClip::PitchKey(v.owner->pitch);
    const bool loop = v.main && v.owner->loop;
    // Compares rounded keys, so a pitch change too small to alter the key does not restart the
    // sound.
    if (key != v.pitchKey || loop != v.loop) Rephase(v, key, loop);
    ApplyVolume(v);
}

void RemoveAt(size_t index) {
    State& s = S();
    Silence(s.voices[index]);
    s.voices.erase(s.voices.begin() + static_cast<std::ptrdiff_t>(index));
}

// Goes by the voice list, not the mixer, so a channel stays taken until its voice is removed.
int FreeChannel() {
    State& s = S();
    std::vector<bool> used(static_cast<size_t>(s.device.channels), false);
    for (const Voice& v : s.voices)
        if (v.channel >= 0 && v.channel < s.device.channels) used[static_cast<size_t>(v.channel)] = true;
    for (int i = 0; i < s.device.channels; ++i)
        if (!used[static_cast<size_t>(i)]) return i;
    return -1;
}

int StealOldestOneShot() {
    State& s = S();
    for (size_t i = 0; i < s.voices.size(); ++i) {
        if (s.voices[i].main || s.voices[i].channel < 0) continue;
        // Read before RemoveAt, which erases the voice. Voices without a channel were passed over
        // because removing them would free nothing.
        const int channel = s.voices[i].channel;
        RemoveAt(i);
        return channel;
    }
    return -1;
}

// Tries the cheapest way first: a free channel, then more channels (8, 16, 32, 64), then the
// oldest one-shot. Main clips are never cut off, so -1 is possible, and that voice is timed but
// silent.
int AcquireChannel() {
    State& s = S();
    if (!s.device.open) return -1;
    if (int free = FreeChannel(); free >= 0) return free;
    if (s.device.channels < AudioSystem::kMaxChannels) {
        const int first = s.device.channels;
        s.device.channels =
            Mix_AllocateChannels(std::min(AudioSystem::kMaxChannels, std::max(8, s.device.channels * 2)));
        if (s.device.channels > first) return first;
    }
    if (int stolen = StealOldestOneShot(); stolen >= 0) return stolen;
    if (!s.exhaustedLogged) Log::Warning("Audio: every mixer channel holds a main clip; a new sound stays silent");
    s.exhaustedLogged = true;
    return -1;
}

void StartVoice(const AudioSource* owner, const AudioClipPtr& clip, bool main, float scale) {
    State& s = S();
    Voice v;
    v.owner = owner;
    v.clip = clip;
    v.main = main;
    v.scale = scale;
    v.pitchKey = AudioClip::PitchKey(owner->pitch);
    v.loop = main && owner->loop;
    v.duration = clip->LengthAtPitch(v.pitchKey / 1000.f);
    if (v.duration <= 0) return;  // an empty clip never sounds
    v.start = s.now;
    v.end = v.loop ? kForever : s.now + v.duration;
    v.channel = AcquireChannel();
    // Set before playing, so that the first samples are not heard at the level of the channel's
    // previous voice.
    ApplyVolume(v);
    PlayFrom(v, 0.0);
    s.voices.push_back(std::move(v));
}

template <typename Pred>
void RemoveIf(Pred pred) {
    State& s = S();
    // Runs backwards, since erasing shifts only the later voices, which have already been checked.
    for (size_t i = s.voices.size(); i-- > 0;)
        if (pred(s.voices[i])) RemoveAt(i);
}

void RestartFinishedPasses() {
    State& s = S();
    for (Voice& v : s.voices) {
        if (v.passEnd > s.now + kEndTolerance) continue;
        // Continues from the planned end, not from now, so the part of a frame that overshot is
        // not lost from the phase.
        v.start = v.passEnd;
        v.passEnd = kForever;
        PlayFrom(v, 0.0);
    }
}

}  // namespace

bool AudioSystem::EnsureOpen() {
    State& s = S();
    if (s.device.open || s.device.failed) return s.device.open;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio device unavailable, the game runs silently: ") + SDL_GetError());
        // Remembered for the process, so later calls neither retry nor log again.
        s.device.failed = true;
        return false;
    }
    int frequency = 0, channels = 0;
    Uint16 sampleFormat = 0;
    Mix_QuerySpec(&frequency, &sampleFormat, &channels);
    s.device.format = AudioFormat{frequency, sampleFormat, channels};
    // A negative count changes nothing and just returns the current number of channels.
    s.device.channels = Mix_AllocateChannels(-1);
    s.device.open = true;
    return true;
}

// Asks the slot directly, because S() would itself mark the sound as used.
bool AudioSystem::used() { return slot.Get().used; }
void AudioSystem::StepFrame() { Advance(Time::unscaledDeltaTime()); }

bool AudioSystem::deviceOpen() { return S().device.open; }
AudioFormat AudioSystem::format() { return S().device.format; }
double AudioSystem::audioTime() { return S().now; }
bool AudioSystem::paused() { return S().paused; }
int AudioSystem::allocatedChannels() { return S().device.channels; }
int AudioSystem::voiceCount() { return static_cast<int>(S().voices.size()); }

int AudioSystem::voiceCount(const AudioSource* owner) {
    const auto& voices = S().voices;
    return static_cast<int>(
        std::count_if(voices.begin(), voices.end(), [&](const Voice& v) { return v.owner == owner; }));
}

std::vector<AudioVoiceInfo> AudioSystem::Voices(const AudioSource* owner) {
    std::vector<AudioVoiceInfo> out;
    for (const Voice& v : S().voices) {
        if (v.owner != owner) continue;
        const float level = v.appliedVolume / static_cast<float>(MIX_MAX_VOLUME);
        out.push_back(AudioVoiceInfo{v.clip, v.main, v.loop, level, v.channel, v.end});
    }
    return out;
}

void AudioSystem::Advance(double seconds) {
    State& s = S();
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (s.paused || !(seconds > 0)) return;
    s.now += seconds;
    RestartFinishedPasses();
    RemoveIf([&](const Voice& v) { return v.end <= s.now + kEndTolerance; });
    for (Voice& v : s.voices) SyncVoice(v);
}

void AudioSystem::SetPaused(bool paused) {
    State& s = S();
    if (s.paused == paused) return;
    // Set even without a device, since this flag is also what stops audio time. Several players
    // may forward the same pause; repeats return above.
    s.paused = paused;
    if (!s.device.open) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void AudioSystem::PlayMain(const AudioSource* owner, const AudioClipPtr& clip) {
    StopMain(owner);
    if (owner && clip) StartVoice(owner, clip, true, 1.f);
}

void AudioSystem::StopMain(const AudioSource* owner) {
    RemoveIf([&](const Voice& v) { return v.owner == owner && v.main; });
}

void AudioSystem::PlayOneShot(const AudioSource* owner, const AudioClipPtr& clip, float volumeScale) {
    if (owner && clip) StartVoice(owner, clip, false, volumeScale);
}

void AudioSystem::StopAll(const AudioSource* owner) {
    RemoveIf([&](const Voice& v) { return v.owner == owner; });
}

bool AudioSystem::IsSounding(const AudioSource* owner) {
    const State& s = S();
    for (const Voice& v : s.voices)
        if (v.owner == owner && v.end > s.now + kEndTolerance) return true;
    return false;
}

void AudioSystem::Sync(const AudioSource* owner) {
    for (Voice& v : S().voices)
        if (v.owner == owner) SyncVoice(v);
}

State::~State() {
    RemoveIf([](const Voice&) { return true; });
    // The device outlives this state, and the next one starts out assuming it is not paused.
    AudioSystem::SetPaused(false);
}

std::unique_ptr<OwnedState> AudioStates::NewAudioSystem() { return slot.Fill(); }

}  // namespace Engine
