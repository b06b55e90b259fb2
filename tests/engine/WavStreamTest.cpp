/*
 * Streams a generated one-second tone and compares the bytes that come out with those of the file.
 * SetUp writes the file and reads its header, and the WavInfo from that is what Open needs, so the
 * header always comes first. Streams are opened in the file's own format, which lets the tests ask
 * for equal bytes instead of similar sound.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/WavStream.h"
#include "support/TempHome.h"
#include "support/WavSynth.h"

using namespace Engine;

namespace {

constexpr int kRate = 22050;

class WavStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = home.Path("tone.wav");
        // `wav` stays in memory as the reference. Tests that overwrite the file work on copies and
        // leave it as it is.
        wav = TestSupport::SineWav(kSeconds, kRate);
        TestSupport::WriteBytes(path, wav);
        ASSERT_TRUE(WavStream::ReadHeader(path, info));
    }
    // The file's own samples from `from` bytes into them, `count` bytes long.
    std::vector<uint8_t> Samples(size_t from, size_t count) const {
        // 44 is the offset of the samples in the generated file, as the header test confirms.
        // `from` + `count` must stay within the samples, because the iterators are not checked.
        return std::vector<uint8_t>(wav.begin() + 44 + from, wav.begin() + 44 + from + count);
    }
    // `bytes` of the stream in the file's own format (no conversion), in pieces as the mixer asks.
    static std::vector<uint8_t> Read(WavStream& stream, size_t bytes) {
        std::vector<uint8_t> out(bytes);
        // The last piece is whatever remains: 5000 bytes are asked for as 2048, 2048 and 904.
        for (size_t at = 0; at < bytes; at += 2048)
            stream.Fill(out.data() + at, static_cast<int>(std::min<size_t>(2048, bytes - at)));
        return out;
    }
    std::unique_ptr<WavStream> Open(bool loop, double phase) const {
        // Uses `path` and `info` as they are at the call, so a test that rewrites the file must
        // read the header again first.
        return WavStream::Open(path, info, AUDIO_S16LSB, 1, kRate, 1.0, loop, phase);
    }

    static constexpr double kSeconds = 1.0;
    TestSupport::TempHome home;
    std::string path;
    std::vector<uint8_t> wav;
    WavInfo info;
};

}  // namespace

TEST_F(WavStreamTest, TheHeaderTellsWhereTheSamplesAreAndHowLong) {
    EXPECT_EQ(info.format, AUDIO_S16LSB);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.rate, kRate);
    EXPECT_EQ(info.dataOffset, 44u);
    EXPECT_EQ(info.dataBytes, wav.size() - 44);
    EXPECT_NEAR(info.seconds(), kSeconds, 1e-9);
}

TEST_F(WavStreamTest, PlaysTheFileAsItIsThenSilence) {
    auto stream = Open(false, 0.0);
    ASSERT_TRUE(stream);
    const size_t all = info.dataBytes;
    // Asks for 4096 bytes past the end; for signed 16-bit samples, zero bytes are silence.
    std::vector<uint8_t> heard = Read(*stream, all + 4096);
    EXPECT_EQ(std::vector<uint8_t>(heard.begin(), heard.begin() + all), Samples(0, all));
    EXPECT_EQ(std::vector<uint8_t>(heard.begin() + all, heard.end()), std::vector<uint8_t>(4096, 0));
}

TEST_F(WavStreamTest, ALoopStartsAgainAndAPhaseStartsPartWay) {
    auto looped = Open(true, 0.5);
    ASSERT_TRUE(looped);
    // One second of 16-bit mono is 44100 bytes, so half is 22050, an even number that falls
    // between two samples.
    const size_t half = info.dataBytes / 2;
    // The phase applies to the first pass only: after the second half of the file come its first
    // 1000 bytes, not its middle again.
    std::vector<uint8_t> heard = Read(*looped, half + 1000);
    EXPECT_EQ(std::vector<uint8_t>(heard.begin(), heard.begin() + half), Samples(half, half));
    EXPECT_EQ(std::vector<uint8_t>(heard.begin() + half, heard.end()), Samples(0, 1000)) << "back to the start";
}

TEST_F(WavStreamTest, FilesItCannotStreamAreLeftToTheMixer) {
    const std::vector<std::pair<std::string, std::vector<uint8_t>>> cases = {
        {"empty", {}},
        {"not a wav", std::vector<uint8_t>(64, 0x20)},
        {"no data chunk", std::vector<uint8_t>(wav.begin(), wav.begin() + 36)},
        {"compressed",
         [this] {
             auto adpcm = wav;
             // The rest of the file stays valid, so the refusal must come from this tag, which
             // follows 12 bytes of RIFF header and 8 of chunk header.
             adpcm[20] = 2;  // format tag: Microsoft ADPCM
             return adpcm;
         }()},
    };
    for (const auto& [label, bytes] : cases) {
        TestSupport::WriteBytes(path, bytes);
        WavInfo ignored;
        EXPECT_FALSE(WavStream::ReadHeader(path, ignored)) << label;
    }
    EXPECT_FALSE(WavStream::ReadHeader(home.Path("missing.wav"), info));
}

TEST_F(WavStreamTest, ADataSizeLargerThanTheFilePlaysWhatIsThere) {
    auto cut = wav;
    // The header still announces 44100 bytes. ReadHeader must report the 1000 that are there, and
    // Open then works with that figure.
    cut.resize(44 + 1000);
    TestSupport::WriteBytes(path, cut);
    ASSERT_TRUE(WavStream::ReadHeader(path, info));
    EXPECT_EQ(info.dataBytes, 1000u);
    auto stream = Open(false, 0.0);
    ASSERT_TRUE(stream);
    std::vector<uint8_t> heard = Read(*stream, 2000);
    EXPECT_EQ(std::vector<uint8_t>(heard.begin(), heard.begin() + 1000), Samples(0, 1000));
}
