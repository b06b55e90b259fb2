/*
 * Times loading a folder of sound clips, decoding thumbnails from PNG or SVG, and resampling a
 * second of audio. The two loading benchmarks share one generated asset folder, made on first use
 * and kept until the process exits. They empty the resource cache in each iteration, so they time
 * real loads and not cache hits. The resampling benchmark uses no files, only the format that the
 * opened audio system reports.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/EngineContext.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioResampler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/PngCodec.h"
#include "support/WavSynth.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

// A throw-away asset root filled once per process: 40 clips, 50 PNG and 50 SVG thumbnails.
class BenchAssets {
public:
    // The local static builds the folder on the first call and removes it at normal exit. Callers
    // ask for it ahead of their timed loop, so making the files is not measured.
    static const std::string& Root() {
        static BenchAssets assets;
        return assets.root_;
    }
    // The error_code overload reports a failed removal without throwing, which would end the
    // process from inside a destructor.
    ~BenchAssets() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

private:
    BenchAssets() {
        // The final 0 keeps a driver already set in the environment. The clip benchmark calls
        // Root() before EnsureOpen(), so the variable is set by then.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        char pattern[] = "/tmp/tuvo_bench_assets_XXXXXX";
        // mkdtemp writes the chosen name over the X's, hence the writable array.
        root_ = mkdtemp(pattern) ? pattern : "/tmp/tuvo_bench_assets";
        fs::create_directories(root_ + "/Sound");
        fs::create_directories(root_ + "/Thumbs");
        for (int i = 0; i < 40; ++i)  // effects of 0.2 to 1.0 s, as the game's are
            TestSupport::WriteBytes(root_ + "/Sound/clip_" + std::to_string(i) + ".wav",
                                    TestSupport::SineWav(0.2 + 0.02 * i, 22050, 1, 300.0 + 10 * i));
        for (int i = 0; i < 50; ++i) {
            TestSupport::WriteBytes(root_ + "/Thumbs/png_" + std::to_string(i) + ".png", ThumbPng(i));
            TestSupport::WriteBytes(root_ + "/Thumbs/svg_" + std::to_string(i) + ".svg", ThumbSvg(i));
        }
    }

    // A rounded light tile with a coloured disc, like an item thumbnail.
    static std::vector<uint8_t> ThumbPng(int seed) {
        Bitmap b;
        b.width = b.height = 256;
        // stride() needs the width set first. Writing p[3] relies on the bitmap having four
        // channels by default.
        b.pixels.resize(b.stride() * 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                uint8_t* p = b.at(x, y);
                const double d = std::hypot(x - 128.0, y - 128.0);
                const bool disc = d < 90;
                p[0] = uint8_t(disc ? 200 - seed : 240);
                // With seeds up to 49 the disc's channels stay in a byte: green ends at 60 + 147 =
                // 207, red at 200 - 49 = 151.
                p[1] = uint8_t(disc ? 60 + seed * 3 : 235 - y / 16);
                p[2] = uint8_t(disc ? 120 : 230);
                // Alpha follows the distance from the centre: (128, 4) is 124 away and gets 128,
                // while the corner (0, 0) is about 181 away and is clear.
                p[3] = uint8_t(d < 120 ? 255 : (d < 126 ? 128 : 0));
            }
        return PngCodec::Encode(b).bytes;
    }

    static std::vector<uint8_t> ThumbSvg(int seed) {
        // The radius runs from 60 to 109. With half the stroke the largest disc reaches 128 + 113
        // = 241, still inside the tile's edge at 248.
        const std::string s =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">"
            "<rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"40\" fill=\"#f2eee6\" stroke=\"#c9bfae\" "
            "stroke-width=\"6\"/><circle cx=\"128\" cy=\"128\" r=\"" +
            std::to_string(60 + seed) +
            "\" fill=\"#d0487a\" stroke=\"#8a2c50\" stroke-width=\"8\"/>"
            "<ellipse cx=\"105\" cy=\"100\" rx=\"24\" ry=\"14\" fill=\"#ffffff\" fill-opacity=\"0.5\"/></svg>";
        return std::vector<uint8_t>(s.begin(), s.end());
    }

    std::string root_;
};

void LoadAllAudioOfAFolderOf40Clips(benchmark::State& state) {
    EngineContext context;
    Resources::SetRoot(BenchAssets::Root());
    AudioSystem::EnsureOpen();
    for (auto _ : state) {
        Resources::ClearCache();
        auto clips = Resources::LoadAllAudio("Sound");
        // A short load is reported as an error, so it can't pass for a fast one.
        if (clips.size() != 40) state.SkipWithError("clips missing");
        benchmark::DoNotOptimize(clips);
    }
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(LoadAllAudioOfAFolderOf40Clips)->Unit(benchmark::kMillisecond);

// Names are given without an extension, so the prefix alone selects the PNG or the SVG set.
void DecodeThumbnails(benchmark::State& state, const char* prefix) {
    EngineContext context;
    Resources::SetRoot(BenchAssets::Root());
    for (auto _ : state) {
        Resources::ClearCache();
        for (int i = 0; i < 50; ++i) {
            auto sprite = Resources::LoadSprite(std::string("Thumbs/") + prefix + std::to_string(i));
            if (!sprite) state.SkipWithError("thumbnail missing");
            benchmark::DoNotOptimize(sprite);
        }
    }
    state.SetItemsProcessed(state.iterations() * 50);
}
void Decode50ThumbnailsOf256FromPng(benchmark::State& state) { DecodeThumbnails(state, "png_"); }
void Decode50ThumbnailsOf256FromSvg(benchmark::State& state) { DecodeThumbnails(state, "svg_"); }
BENCHMARK(Decode50ThumbnailsOf256FromPng)->Unit(benchmark::kMillisecond);
BENCHMARK(Decode50ThumbnailsOf256FromSvg)->Unit(benchmark::kMillisecond);

// The first play of a clip at a new pitch pays this once.
void ResampleOneSecondAtPitch1_5(benchmark::State& state) {
    EngineContext context;
    AudioSystem::EnsureOpen();
    const AudioFormat f = AudioSystem::format();
    // Exactly one second in the device's own format: 44100 Hz, 2 channels and 2 bytes a sample
    // would make 176400 bytes.
    std::vector<uint8_t> pcm(static_cast<size_t>(f.frequency) * f.channels *
                             AudioResampler::BytesPerSample(f.sampleFormat));
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = uint8_t(i * 31);
    for (auto _ : state) {
        auto out = AudioResampler::Resample(pcm.data(), pcm.size(), f.sampleFormat, f.channels, 1.5);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(ResampleOneSecondAtPitch1_5)->Unit(benchmark::kMillisecond);

}  // namespace
