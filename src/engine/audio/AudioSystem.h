#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace Engine {

class AudioSource;

// One sounding voice as seen from outside (diagnostics and tests).
struct AudioVoiceInfo {
    AudioClipPtr clip;
    bool main = false;
    bool loop = false;
    float level = 0;     // player volume x gain x one-shot scale, 0..1
    int channel = -1;    // mixer channel, -1 while silent
    double endTime = 0;  // audio time at which it stops sounding (infinite while looping)
};

// What the mixer plays: samples per second, SDL sample format and channel count.
struct AudioFormat {
    int frequency = 44100;
    uint16_t sampleFormat = 0x8010;  // AUDIO_S16LSB: what is asked for when nothing is open
    int channels = 2;
};

// The sound device and every voice that sounds on it. A voice is one sound started by a player
// (its main clip or one of its one-shots) on a mixer channel of its own, so each voice has its
// own volume. Whether a voice still sounds is decided by "audio time", which the frame loop
// advances by the unscaled frame step: the mixer's own view (Mix_Playing) runs at wall-clock
// speed, counts paused channels, and means nothing under the dummy driver or without a device.
class AudioSystem {
public:
    // Mixer channels are grown up to this many; beyond it the oldest one-shot gives its way.
    static constexpr int kMaxChannels = 64;

    // Opens the device the first time it is needed. When it cannot be opened the failure is
    // logged once and everything keeps working silently, with timing still tracked.
    static bool EnsureOpen();
    static bool deviceOpen();
    static AudioFormat format();

    static double audioTime();
    // Moves audio time on; ends voices whose time is up.
    static void Advance(double seconds);
    // Whether this engine context has used the sound; from then on each frame calls StepFrame,
    // which advances by the frame's unscaled time.
    static bool used();
    static void StepFrame();
    // App pause: the mixer pauses and audio time stands still until resumed.
    static void SetPaused(bool paused);
    static bool paused();

    // Starts `clip` as the player's main voice, replacing its previous main voice.
    static void PlayMain(const AudioSource* owner, const AudioClipPtr& clip);
    static void StopMain(const AudioSource* owner);
    static void PlayOneShot(const AudioSource* owner, const AudioClipPtr& clip, float volumeScale);
    static void StopAll(const AudioSource* owner);
    static bool IsSounding(const AudioSource* owner);
    // Applies the player's volume, pitch and loop flag to what it is playing now.
    static void Sync(const AudioSource* owner);

    // The player's voices in start order.
    static std::vector<AudioVoiceInfo> Voices(const AudioSource* owner);
    static int voiceCount();
    static int voiceCount(const AudioSource* owner);
    static int allocatedChannels();
};

}  // namespace Engine
