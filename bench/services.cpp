/*
 * Times MD5 hashing, JSON parsing and PNG coding on inputs built in memory before the timed loop,
 * so no file access or setup enters the figures. Random data comes from fixed seeds, which keeps
 * the inputs the same from run to run. The hashing and parsing cases also report bytes per second,
 * while the PNG decode case takes its files from the encoder, so a change there alters what is
 * decoded.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/Md5.h"
#include "engine/data/PngCodec.h"

namespace {

void BM_Md5Of1MB(benchmark::State& state) {
    std::vector<uint8_t> bytes(1 << 20);
    std::mt19937 random(1);
    for (auto& b : bytes) b = uint8_t(random());
    for (auto _ : state) benchmark::DoNotOptimize(Engine::Md5::HexDigest(bytes));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_Md5Of1MB)->Unit(benchmark::kMicrosecond);

// A portfolio-shaped document: a list of promoted games with texts and image addresses.
std::string PortfolioOf1MB() {
    std::string doc = "{\"version\":3,\"games\":[";
    // The size is tested before each entry, so the text passes 1 MiB by at most one entry plus the
    // closing brackets.
    for (int i = 0; doc.size() < (1u << 20); ++i) {
        if (i) doc += ",";
        const std::string n = std::to_string(i);
        // Numbers, booleans, nested objects, arrays and bytes above 0x7f all occur in each entry,
        // so the parser's different paths are used.
        doc += "{\"id\":\"com.tuvo.game" + n + "\",\"name\":\"Tuvo Game " + n + "\",\"order\":" + n +
               ",\"isNew\":" + (i % 2 ? "true" : "false") + ",\"icon\":\"https://content.example/icons/" + n +
               ".png\",\"banner\":\"https://content.example/banners/" + n +
               ".png\",\"texts\":{\"en\":\"A playful game for curious "
               "children\",\"he\":\"\xd7\x9e\xd7\xa9\xd7\x97\xd7\xa7\"}," +
               "\"platforms\":[\"GooglePlay\",\"AmazonAppStore\",\"IOS\"]}";
    }
    return doc + "]}";
}

void BM_JsonParse1MBPortfolio(benchmark::State& state) {
    const std::string doc = PortfolioOf1MB();
    for (auto _ : state) {
        auto result = Engine::Json::Parse(doc);
        benchmark::DoNotOptimize(result.ok);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
}
BENCHMARK(BM_JsonParse1MBPortfolio)->Unit(benchmark::kMillisecond);

// One object of 1 MB whose members are all side by side: the shape that made parsing
// quadratic when each member was inserted after a search of those before it.
std::string WideDocumentOf1MB() {
    std::string doc = "{";
    // Gives {"m0":1,"m1":1,...}: the counter makes each name unique, so no member replaces
    // another.
    for (int i = 0; doc.size() < (1u << 20); ++i) doc += (i ? ",\"m" : "\"m") + std::to_string(i) + "\":1";
    return doc + "}";
}

void BM_JsonParse1MBWideDocument(benchmark::State& state) {
    const std::string doc = WideDocumentOf1MB();
    for (auto _ : state) {
        auto result = Engine::Json::Parse(doc);
        benchmark::DoNotOptimize(result.ok);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(doc.size()));
}
// One parse per repetition, three times over, keeps the run short even if parsing turns slow.
BENCHMARK(BM_JsonParse1MBWideDocument)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// Thumbnail-like pictures: soft shapes on a light tile, some noise so they compress like art.
std::vector<std::vector<uint8_t>> Thumbnails(int count, int size) {
    std::vector<std::vector<uint8_t>> files;
    std::mt19937 random(7);
    for (int t = 0; t < count; ++t) {
        Engine::Bitmap b;
        b.width = b.height = size;
        // The p[3] writes below need four bytes per pixel, which stride() must already allow for.
        b.pixels.resize(b.stride() * size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                uint8_t* p = b.at(x, y);
                const int dx = x - size / 2, dy = y - size / 2;
                // At size 256 the disc has radius 85 around (128, 128); the pixel at dy = 85 gives
                // 7225 < 7225 and falls outside.
                const bool inside = dx * dx + dy * dy < (size / 3) * (size / 3);
                // 200 + t fits a byte up to t = 55; the 50 files used here reach 249.
                p[0] = uint8_t(inside ? 200 + t : 240);
                p[1] = uint8_t(inside ? (x + t * 5) & 0xff : 235);
                p[2] = uint8_t(inside ? (y * 2) & 0xff : 245);
                // The generator advances only for pixels outside the disc, giving alpha 250 to
                // 253, and runs on from file to file, so the noise differs between them.
                p[3] = uint8_t(inside ? 255 : (random() & 3) + 250);
            }
        files.push_back(Engine::PngCodec::Encode(b).bytes);
    }
    return files;
}

void BM_PngDecode50Thumbnails256(benchmark::State& state) {
    const auto files = Thumbnails(50, 256);
    // One iteration decodes the whole set, so the reported time is for 50 pictures, not one.
    for (auto _ : state)
        for (const auto& file : files) benchmark::DoNotOptimize(Engine::PngCodec::Decode(file).ok);
}
BENCHMARK(BM_PngDecode50Thumbnails256)->Unit(benchmark::kMillisecond);

void BM_PngEncodeThumbnail256(benchmark::State& state) {
    Engine::Bitmap b;
    b.width = b.height = 256;
    // Every byte is 180, so this is a flat picture that compresses far more easily than the noisy
    // thumbnails above.
    b.pixels.assign(b.stride() * 256, 180);
    for (auto _ : state) benchmark::DoNotOptimize(Engine::PngCodec::Encode(b).ok);
}
BENCHMARK(BM_PngEncodeThumbnail256)->Unit(benchmark::kMicrosecond);

}  // namespace
