/*
 * Feeds small hand-made sample buffers to AudioResampler and compares the frames that come back.
 * The two helpers convert between 16-bit samples and the raw bytes the resampler works on, so
 * expected values can be written as plain numbers.
 */
#include <gtest/gtest.h>

#include <SDL_audio.h>

#include <cstring>
#include <vector>

#include "engine/audio/AudioResampler.h"

using Engine::AudioResampler;

namespace {

std::vector<uint8_t> S16(const std::vector<int16_t>& samples) {
    // Two bytes per sample; memcpy keeps the machine's own byte order, which matches AUDIO_S16SYS.
    std::vector<uint8_t> bytes(samples.size() * 2);
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

std::vector<int16_t> AsS16(const std::vector<uint8_t>& bytes) {
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

struct FramesCase {
    size_t in;
    double pitch;
    size_t out;
};

}  // namespace

TEST(AudioResamplerTest, OutputFrameCountFollowsThePitch) {
    // The count is frames divided by pitch, rounded down: 999 / 2 gives 499. One frame at pitch 8
    // would round to 0 but is kept as 1, while empty input or a pitch of zero or below gives 0.
    for (const FramesCase c : {FramesCase{1000, 1.0, 1000}, FramesCase{1000, 2.0, 500}, FramesCase{1000, 0.5, 2000},
                               FramesCase{999, 2.0, 499}, FramesCase{1, 8.0, 1}, FramesCase{0, 1.0, 0},
                               FramesCase{100, 0.0, 0}, FramesCase{100, -1.0, 0}})
        EXPECT_EQ(AudioResampler::OutputFrames(c.in, c.pitch), c.out) << c.in << " at " << c.pitch;
}

TEST(AudioResamplerTest, DoubleSpeedTakesEveryOtherFrameOfEachChannel) {
    // Stereo: left counts up, right counts down.
    const auto in = S16({0, 0, 100, -100, 200, -200, 300, -300, 400, -400, 500, -500});
    // Twelve samples are six stereo frames; frames 0, 2 and 4 survive with their left and right
    // samples still paired.
    const auto out = AsS16(AudioResampler::Resample(in.data(), in.size(), AUDIO_S16SYS, 2, 2.0));
    EXPECT_EQ(out, (std::vector<int16_t>{0, 0, 200, -200, 400, -400}));
}

TEST(AudioResamplerTest, HalfSpeedInterpolatesBetweenFramesAndHoldsTheLast) {
    const auto in = S16({0, 100, 300});
    const auto out = AsS16(AudioResampler::Resample(in.data(), in.size(), AUDIO_S16SYS, 1, 0.5));
    // Read positions are 0, 0.5, 1, 1.5, 2 and 2.5. Position 1.5 lies between 100 and 300, giving
    // 200; 2.5 has no next frame, so 300 is repeated.
    EXPECT_EQ(out, (std::vector<int16_t>{0, 50, 100, 200, 300, 300}));
}

TEST(AudioResamplerTest, FloatSamplesAndUnsupportedFormats) {
    const std::vector<float> samples = {0.f, 1.f};
    std::vector<uint8_t> in(sizeof(float) * 2);
    std::memcpy(in.data(), samples.data(), in.size());
    const auto out = AudioResampler::Resample(in.data(), in.size(), AUDIO_F32SYS, 1, 0.5);
    ASSERT_EQ(out.size(), 4 * sizeof(float));
    float second = 0;
    std::memcpy(&second, out.data() + sizeof(float), sizeof(float));
    EXPECT_FLOAT_EQ(second, 0.5f);
    // The conditional picks whichever 16-bit byte order is not the machine's own, and that must
    // yield an empty result.
    EXPECT_TRUE(AudioResampler::Resample(in.data(), in.size(),
                                         AUDIO_S16MSB == AUDIO_S16SYS ? AUDIO_S16LSB : AUDIO_S16MSB, 1, 2.0)
                    .empty());
}
