/*
 * Checks AudioSource and the voices that AudioSystem keeps for it: how long clips sound, how
 * one-shots overlap with the main clip, and how volume, pitch, looping and pausing act on them.
 * Time is measured in stepped frames, so the expected lengths come from FramesFor and are compared
 * with FramesUntilSilent, mostly with a tolerance of one frame. The fixture opens the audio system
 * and boots a scene before it creates the player in `source`. Checks that need real mixer channels
 * are skipped or left out when no device is open.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"
#include "support/TempHome.h"
#include "support/WavSynth.h"

using namespace Engine;

namespace {

constexpr double kStep = Runtime::kFixedStep;

AudioClipPtr Tone(double seconds, const std::string& name = "tone") {
    return AudioClip::FromWav(TestSupport::SineWav(seconds), name);
}

// Frames stepped until the player falls silent (or `limit` when it never does).
int FramesUntilSilent(const AudioSource* source, int limit = 600) {
    // Steps before it looks, so the result includes the frame in which the sound ended and is at
    // least 1. A result equal to `limit` can also mean that the player never fell silent.
    for (int frame = 1; frame <= limit; ++frame) {
        Runtime::Step();
        if (!source->isPlaying()) return frame;
    }
    return limit;
}

// Rounds up to whole frames. The small amount taken off first keeps a division that lands just
// above a whole number from costing an extra frame: with steps of 1/60 s, 0.5 s gives 30 and not
// 31.
int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds / kStep - 1e-6)); }

class AudioSourceTest : public EngineFixture {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. It has to be set
        // before the audio system is opened, as SDL reads it at that time.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        EngineFixture::SetUp();
        AudioSystem::EnsureOpen();  // each test may be a process of its own
        Runtime::Boot({SceneEntry{"Audio", [](Scene&) {}}});
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override { EngineFixture::TearDown(); }
    AudioSource* source = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, ClipLengthFollowsTheDecodedSamples) {
    for (double seconds : {0.1, 0.5, 1.25}) {
        auto clip = Tone(seconds);
        ASSERT_TRUE(clip);
        // The tolerance leaves room for the clip being a whole number of samples.
        EXPECT_NEAR(clip->length(), seconds, 0.002) << seconds;
    }
}

TEST_F(AudioSourceTest, NewPlayerHoldsNoVoiceUntilItsFirstPlay) {
    auto clip = Tone(0.5);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::voiceCount(source), 0);
    source->PlayOneShot(clip);
    ASSERT_EQ(AudioSystem::voiceCount(source), 1);
    EXPECT_TRUE(source->isPlaying());
    // Without a device the voice still exists and is timed, but its channel number means nothing
    // to the mixer, so it is checked only when a device is open.
    if (AudioSystem::deviceOpen()) {
        EXPECT_GE(AudioSystem::Voices(source)[0].channel, 0);
    }
}

TEST_F(AudioSourceTest, OverlappingOneShotsPlayUntilTheLastEnds) {
    auto first = Tone(0.5, "first");
    auto second = Tone(0.5, "second");
    source->PlayOneShot(first);
    Runtime::StepFrames(12);
    source->PlayOneShot(second);
    EXPECT_EQ(AudioSystem::voiceCount(source), 2);
    // The first tone lasts 30 frames and 12 have passed, so 18 are left. One more frame is stepped
    // to be past its end.
    const int firstLeft = FramesFor(0.5) - 12;
    Runtime::StepFrames(firstLeft + 1);
    EXPECT_EQ(AudioSystem::voiceCount(source), 1) << "the first one-shot is over";
    EXPECT_TRUE(source->isPlaying()) << "the second still sounds";
    const int rest = FramesUntilSilent(source);
    // The second tone started 12 frames later and one extra frame was stepped, which leaves 11.
    EXPECT_NEAR(rest, 12 - 1, 1);
}

TEST_F(AudioSourceTest, StopSilencesTheMainClipAndEveryOneShot) {
    source->clip = Tone(2.0, "music");
    source->loop = true;
    source->Play();
    source->PlayOneShot(Tone(1.0, "a"));
    source->PlayOneShot(Tone(1.0, "b"));
    Runtime::StepFrames(3);
    // One looping main clip and two one-shots, each with a voice of its own.
    ASSERT_EQ(AudioSystem::voiceCount(source), 3);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(AudioSystem::voiceCount(source), 0);
}

TEST_F(AudioSourceTest, LoopedMainClipRepeatsAndIsReplacedByTheNextPlay) {
    auto first = Tone(0.25, "first");
    auto second = Tone(0.25, "second");
    source->loop = true;
    source->clip = first;
    source->Play();
    // Four clip lengths, 60 frames, so an unlooped player would have been silent long before.
    Runtime::StepFrames(FramesFor(0.25) * 4);
    ASSERT_TRUE(source->isPlaying()) << "a loop keeps sounding past its clip length";
    source->clip = second;
    source->Play();
    auto voices = AudioSystem::Voices(source);
    // The second Play takes the place of the first clip and does not sound beside it, so one voice
    // remains.
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip, second);
    EXPECT_TRUE(voices[0].loop);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, UnloopedMainClipReplacedByAShorterOneEndsWithTheShorter) {
    source->clip = Tone(1.0, "long");
    source->Play();
    Runtime::StepFrames(6);
    source->clip = Tone(0.25, "short");
    source->Play();
    EXPECT_EQ(AudioSystem::voiceCount(source), 1);
    // The count starts afresh at the second Play: about 15 frames for the short tone, with nothing
    // left over from the long one.
    EXPECT_NEAR(FramesUntilSilent(source), FramesFor(0.25), 1);
}

TEST_F(AudioSourceTest, OneShotsNeverLoopAndKeepTheMainClipGoing) {
    source->loop = true;
    source->clip = Tone(0.5, "music");
    source->Play();
    source->PlayOneShot(Tone(0.25, "blip"));
    // The blip needs 15 frames, so after 17 it is gone, although `loop` is set on the player it
    // was started from.
    Runtime::StepFrames(FramesFor(0.25) + 2);
    auto voices = AudioSystem::Voices(source);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_TRUE(voices[0].main);
}

TEST_F(AudioSourceTest, PlayWithoutAClipStopsOnlyTheMainClip) {
    source->clip = Tone(1.0, "music");
    source->Play();
    source->PlayOneShot(Tone(1.0, "blip"));
    // Changing `clip` is followed by Play, which with no clip ends the main voice and starts none;
    // the one-shot is left alone.
    source->clip = nullptr;
    source->Play();
    auto voices = AudioSystem::Voices(source);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FALSE(voices[0].main);
}

// The time heard is the clip's length divided by the pitch: 0.9 s at pitch 1.5 sounds for 0.6 s.
struct PitchCase {
    float pitch;
    double clipSeconds;
    double heardSeconds;
};

// Takes over the whole set-up of AudioSourceTest and adds the parameter, so `source` is ready in
// these tests too.
class AudioPitchTest : public AudioSourceTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(AudioPitchTest, PitchScalesHowLongTheClipSounds) {
    const PitchCase c = GetParam();
    auto clip = Tone(c.clipSeconds);
    EXPECT_NEAR(clip->LengthAtPitch(c.pitch), c.heardSeconds, 0.002);
    // Set before the one-shot starts, so the whole clip sounds at this pitch; a change during play
    // is tested separately.
    source->pitch = c.pitch;
    source->PlayOneShot(clip);
    EXPECT_NEAR(FramesUntilSilent(source), FramesFor(c.heardSeconds), 1);
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioPitchTest,
                         ::testing::Values(PitchCase{1.f, 0.5, 0.5}, PitchCase{2.f, 0.5, 0.25},
                                           PitchCase{0.5f, 0.5, 1.0}, PitchCase{1.5f, 0.9, 0.6}),
                         [](const auto& info) { return "Pitch" + TestSupport::NumberName(info.param.pitch); });

TEST_F(AudioSourceTest, PitchChangedMidPlayKeepsThePositionAndSpeedsUpTheRest) {
    source->PlayOneShot(Tone(1.0));
    Runtime::StepFrames(30);  // half way through
    source->pitch = 2.f;      // the other half now takes 0.25 s
    EXPECT_NEAR(FramesUntilSilent(source), 15, 2);
}

TEST_F(AudioSourceTest, PitchOneUsesTheClipAsDecodedAndOtherPitchesAreCached) {
    auto clip = Tone(0.5);
    if (!clip->hasSamples()) GTEST_SKIP() << "no audio device";
    // A pitch this close to 1 counts as 1 and gets the very same chunk, not a resampled copy.
    EXPECT_EQ(clip->ChunkForPitch(1.f), clip->ChunkForPitch(1.0001f));
    EXPECT_NE(clip->ChunkForPitch(2.f), clip->ChunkForPitch(1.f));
    EXPECT_EQ(clip->ChunkForPitch(2.f), clip->ChunkForPitch(2.f));
}

TEST_F(AudioSourceTest, OneShotIsHeardAtVolumeTimesScaleAndFollowsLaterVolumeChanges) {
    source->volume = 0.5f;
    source->clip = Tone(1.0, "music");
    source->Play();
    source->PlayOneShot(Tone(1.0, "blip"), 0.5f);
    auto voices = AudioSystem::Voices(source);
    ASSERT_EQ(voices.size(), 2u);
    // Voices come in the order they were started: entry 0 is the main clip at the player's volume,
    // and entry 1 is the blip at 0.5 times its scale of 0.5, so 0.25.
    EXPECT_FLOAT_EQ(voices[0].level, 0.5f);
    EXPECT_FLOAT_EQ(voices[1].level, 0.25f);
    source->volume = 1.f;
    source->PlayOneShot(Tone(1.0, "next"), 1.f);  // a new play applies the volume to all
    voices = AudioSystem::Voices(source);
    EXPECT_FLOAT_EQ(voices[0].level, 1.f);
    // The blip keeps its own scale of 0.5 and is now multiplied by the new volume of 1.
    EXPECT_FLOAT_EQ(voices[1].level, 0.5f);
}

TEST_F(AudioSourceTest, ChannelsGrowOnDemandAndTheOldestOneShotIsStolenAtTheLimit) {
    if (!AudioSystem::deviceOpen()) GTEST_SKIP() << "no audio device";
    auto clip = Tone(2.0);
    auto* other = GameObject::Create("Music")->AddComponent<AudioSource>();
    other->loop = true;
    other->clip = clip;
    other->Play();
    // The looping clip already holds one channel, so kMaxChannels - 1 are left for one-shots.
    // Starting kMaxChannels + 5 of them means six had to give way to later ones.
    for (int i = 0; i < AudioSystem::kMaxChannels + 5; ++i) source->PlayOneShot(clip);
    EXPECT_EQ(AudioSystem::allocatedChannels(), AudioSystem::kMaxChannels);
    EXPECT_EQ(AudioSystem::voiceCount(source), AudioSystem::kMaxChannels - 1);
    EXPECT_EQ(AudioSystem::voiceCount(other), 1) << "a main clip is never stolen";
    std::vector<int> channels;
    for (const auto& v : AudioSystem::Voices(source)) channels.push_back(v.channel);
    // Sorting puts equal numbers next to each other, so `adjacent_find` reaches the end only when
    // no channel appears twice.
    std::sort(channels.begin(), channels.end());
    EXPECT_EQ(std::adjacent_find(channels.begin(), channels.end()), channels.end()) << "no channel is shared";
}

TEST_F(AudioSourceTest, AppPauseHoldsAudioTimeUntilResume) {
    source->PlayOneShot(Tone(0.5));
    Runtime::StepFrames(10);
    Application::NotifyPause(true);
    // 120 frames are four times the length of the tone, so it would be over if audio time had gone
    // on during the pause.
    Runtime::StepFrames(120);
    EXPECT_TRUE(source->isPlaying());
    Application::NotifyPause(false);
    // Ten of the 30 frames had passed before the pause, and the remaining 20 are played after it.
    EXPECT_NEAR(FramesUntilSilent(source), FramesFor(0.5) - 10, 1);
}

TEST_F(AudioSourceTest, DisablingOrDestroyingThePlayerSilencesIt) {
    auto clip = Tone(1.0);
    source->PlayOneShot(clip);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    auto* doomed = GameObject::Create("Doomed")->AddComponent<AudioSource>();
    doomed->PlayOneShot(clip);
    Destroy(doomed->gameObject());
    // The destroyed object is checked after a further frame. The count without an argument covers
    // both players, so the disabled one must have given up its voice as well.
    Runtime::Step();
    EXPECT_EQ(AudioSystem::voiceCount(), 0);
}

TEST_F(AudioSourceTest, DamagedWavIsRefusedWithALogLine) {
    std::vector<uint8_t> bytes = TestSupport::SineWav(0.1);
    bytes.resize(30);  // cut inside the header
    for (const auto& input : {bytes, std::vector<uint8_t>{}, std::vector<uint8_t>(100, 0x41)}) {
        // The same name is used for each input, so an older line would satisfy the check if the
        // log were not cleared.
        Log::ClearCaptured();
        EXPECT_EQ(AudioClip::FromWav(input, "broken"), nullptr);
        EXPECT_TRUE(Log::Contains("broken", LogLevel::Error));
    }
}

TEST_F(AudioSourceTest, LoopFlagChangedMidPlayFinishesOrRepeatsTheCurrentPass) {
    source->clip = Tone(0.5);
    source->loop = true;
    source->Play();
    Runtime::StepFrames(45);  // half way through the second pass
    source->loop = false;
    // The pass in progress is finished and not cut: 45 frames are one pass of 30 and half of the
    // next, which leaves 15.
    EXPECT_NEAR(FramesUntilSilent(source), 15, 1);

    source->loop = false;
    source->Play();
    Runtime::StepFrames(15);
    source->loop = true;
    // 15 and 90 frames make 105, three and a half passes, so the clip must have started again
    // several times.
    Runtime::StepFrames(90);
    ASSERT_TRUE(source->isPlaying());
    const auto voices = AudioSystem::Voices(source);
    ASSERT_EQ(voices.size(), 1u);
    // The channel is negative when there is no device; Mix_Playing with -1 would ask about the
    // channels as a whole.
    if (voices[0].channel >= 0) {
        EXPECT_TRUE(Mix_Playing(voices[0].channel)) << "the whole clip loops again after the first pass";
    }
}

TEST_F(AudioSourceTest, MixerChannelIsHaltedWhenTheVoiceTimeIsUp) {
    if (!AudioSystem::deviceOpen()) GTEST_SKIP() << "no audio device";
    source->PlayOneShot(Tone(0.5));
    // Read before stepping, because the voice and its channel number are gone from the list once
    // the sound is over.
    const int channel = AudioSystem::Voices(source)[0].channel;
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));
    FramesUntilSilent(source);
    // The dummy device plays at wall-clock speed and would still be busy with it.
    EXPECT_FALSE(Mix_Playing(channel));
}

// Music streamed from its file plays on a channel of its own like any clip: it loops, ends by
// audio time, and stops with its player.
TEST_F(AudioSourceTest, AStreamedClipSoundsOnItsChannelLoopsAndStops) {
    if (!AudioSystem::deviceOpen()) GTEST_SKIP() << "no audio device";
    TestSupport::TempHome home;
    const std::string path = home.Path("music.wav");
    TestSupport::WriteBytes(path, TestSupport::SineWav(0.5));
    WavInfo info;
    // The header supplies the format and length the streamed clip needs, so it has to be read
    // before the clip is made.
    ASSERT_TRUE(WavStream::ReadHeader(path, info));
    auto music = AudioClip::Streamed(path, info, "music");
    source->clip = music;
    source->Play();
    ASSERT_EQ(AudioSystem::Voices(source).size(), 1u);
    const int channel = AudioSystem::Voices(source)[0].channel;
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(Mix_Playing(channel));
    EXPECT_NEAR(FramesUntilSilent(source), FramesFor(0.5), 1);
    EXPECT_FALSE(Mix_Playing(channel));

    source->loop = true;
    source->Play();
    // 72 frames are more than two passes of 30, so the stream must have gone back to its start by
    // itself.
    Runtime::StepFrames(FramesFor(1.2));
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(Mix_Playing(AudioSystem::Voices(source)[0].channel));
    source->Stop();
    EXPECT_FALSE(Mix_Playing(channel));
    // The streamed clip keeps no samples in memory, even after it has been played twice.
    EXPECT_EQ(music->residentBytes(), 0u);
}
