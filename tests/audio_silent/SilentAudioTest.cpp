/*
 * Checks that audio keeps its timing when no device can be opened. The fixture points SDL at a
 * driver that does not exist and then boots one empty scene. The tests look at clip lengths, at
 * how many frames voices last, and at the refusal of broken data.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "support/EngineFixture.h"
#include "support/WavSynth.h"

// A process of its own: the device is opened once per process, and here it must fail.
using namespace Engine;

class SilentAudioTest : public EngineFixture {
protected:
    void SetUp() override {
        // SDL reads this variable when its audio starts, so it must be set before the engine gets
        // a chance to open the device.
        setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
        EngineFixture::SetUp();
        Runtime::Boot({SceneEntry{"Silent", [](Scene&) {}}});
    }
};

TEST_F(SilentAudioTest, WithoutADeviceClipsKeepTheirLengthAndPlayersTheirTiming) {
    Log::ClearCaptured();
    EXPECT_FALSE(AudioSystem::EnsureOpen());
    EXPECT_FALSE(AudioSystem::EnsureOpen());
    int warnings = 0;
    for (const auto& e : Log::Captured()) warnings += e.message.find("Audio device unavailable") != std::string::npos;
    EXPECT_EQ(warnings, 1) << "the failure is logged once";

    auto clip = AudioClip::FromWav(TestSupport::SineWav(0.5), "tone");
    ASSERT_TRUE(clip);
    EXPECT_FALSE(clip->hasSamples());
    EXPECT_NEAR(clip->length(), 0.5, 0.002);
    EXPECT_NEAR(clip->LengthAtPitch(2.f), 0.25, 0.002);

    auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    source->PlayOneShot(clip);
    Runtime::StepFrames(6);  // 0.4 s left
    source->pitch = 2.f;     // the new play speeds up the first one too: 0.2 s left
    source->PlayOneShot(clip);
    ASSERT_EQ(AudioSystem::voiceCount(source), 2);
    EXPECT_EQ(AudioSystem::Voices(source)[0].channel, -1);
    // 0.2 s is 12 frames at 60 a second, so 13 end the first voice; the second needs 0.25 s, or 15
    // frames, and 3 more take it to 16.
    Runtime::StepFrames(13);
    EXPECT_EQ(AudioSystem::voiceCount(source), 1) << "the first one-shot ended after 0.2 s";
    Runtime::StepFrames(3);
    EXPECT_FALSE(source->isPlaying()) << "the second ended after 0.25 s";
}

TEST_F(SilentAudioTest, DamagedWavIsStillRefusedWithoutADevice) {
    Log::ClearCaptured();
    // 64 equal bytes hold no RIFF header, so no clip can come of them.
    EXPECT_EQ(AudioClip::FromWav(std::vector<uint8_t>(64, 0x20), "junk"), nullptr);
    EXPECT_TRUE(Log::Contains("junk", LogLevel::Error));
}
