#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

// An audio player on an object: one volume, one pitch and one loop flag for everything it
// plays; a main clip (Play) and any number of overlapping one-shots (PlayOneShot). Changes of
// volume, pitch and loop apply to what is already sounding, at the next play or frame.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    AudioClipPtr clip;
    float volume = 1.f;  // 0..1
    // The mix level of the player's channel (a listener's volume setting), on top of volume;
    // like volume it reaches what already sounds within the frame.
    float gain = 1.f;   // 0..1
    float pitch = 1.f;  // playback speed; 1 leaves the clip as it is
    bool loop = false;  // repeats the main clip until stopped
    // Plays the main clip at the first frame of the component.
    bool playOnAwake = true;

    // Starts the main clip from the beginning, replacing the previous main clip. Without a clip
    // the previous main clip stops and nothing starts.
    void Play();
    // Overlaps whatever plays, heard at volume x volumeScale; never loops.
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.f);
    // Silences the main clip and every one-shot.
    void Stop();
    // True while anything started on this player still sounds.
    bool isPlaying() const;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace Engine
