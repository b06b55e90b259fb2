/*
 * Turns the bytes of a downloaded image into a bounded bitmap and its PNG form, then writes the
 * PNG to the data folder. Run() is the worker's entry: Store() follows only a successful
 * Prepare(), and the outcome of both collects in result_.
 */
#include "server/CacheImageJob.h"

#include <utility>

#include "engine/data/BitmapScale.h"
#include "engine/data/DataFiles.h"

namespace TuvoCore {

CacheImageJob::CacheImageJob(std::vector<uint8_t> body, std::string fileName, int maxSide, Engine::PngLimits limits)
    : body_(std::move(body)), fileName_(std::move(fileName)), maxSide_(maxSide), limits_(limits) {}

void CacheImageJob::Run(const Engine::WorkerThread::StopFlag& stop) {
    if (Prepare(stop)) Store();
    body_ = {};
}

bool CacheImageJob::Prepare(const Engine::WorkerThread::StopFlag& stop) {
    Engine::PngDecodeResult decoded = Engine::PngCodec::Decode(body_, limits_);
    body_ = {};
    if (!decoded.ok) {
        result_.error = "Cannot decode the image: " + decoded.error;
        return false;
    }
    // The comma expression sets the error and then returns false, so a stopped job keeps ok ==
    // false.
    if (stop.load()) return result_.error = "stopped", false;
    result_.bitmap = Engine::BitmapScale::ShrinkToFit(decoded.bitmap, maxSide_);
    decoded.bitmap = {};
    if (stop.load()) return result_.error = "stopped", false;
    Engine::PngEncodeResult encoded = Engine::PngCodec::Encode(result_.bitmap);
    if (!encoded.ok) {
        result_.error = "Cannot encode the image: " + encoded.error;
        return false;
    }
    result_.ok = true;
    result_.png = std::move(encoded.bytes);
    return true;
}

void CacheImageJob::Store() {
    if (fileName_.empty()) return;
    result_.written = Engine::DataFiles::WriteAllBytes(fileName_, result_.png, &result_.writeError);
    // The bytes go only once they are on disk; after a skipped or failed write
    // FileManager::KeepEncoded() still needs them.
    if (result_.written) result_.png = {};
}

}  // namespace TuvoCore
