/*
 * Decodes requested pictures in batches on a worker thread. Want fills the queue, Poll collects a
 * finished batch and starts the next, and the worker runs Decode or the function given instead.
 * The queue belongs to the calling thread; results pass through the shared Batch, which that
 * thread reads only after the worker is done and joined.
 */
#include "play/gallery/GalleryDecoder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/data/BitmapScaler.h"
#include "engine/data/PngCodec.h"
#include "play/gallery/GalleryAlbum.h"

namespace TuvoCore {

// Shared by the decoder and the worker's lambda, so it lives on if the decoder goes first.
// `requests` must not change once the worker starts, since Known reads it meanwhile.
struct GalleryDecoder::Batch {
    std::vector<Request> requests;
    std::vector<Result> results;
};

GalleryDecoder::GalleryDecoder(DecodeFunction decode)
    : decode_(std::move(decode)), worker_(std::make_unique<Engine::WorkerThread>()) {}

// Leaving the gallery does not wait for the batch under way: the worker is told to stop and
// ends on its own (a picture that takes long to decode holds nobody up).
GalleryDecoder::~GalleryDecoder() = default;

bool GalleryDecoder::Same(const Request& a, const Request& b) { return a.path == b.path && a.thumbnail == b.thumbnail; }

bool GalleryDecoder::Known(const Request& request) const {
    auto same = [&](const Request& r) { return Same(r, request); };
    if (std::any_of(queue_.begin(), queue_.end(), same)) return true;
    return running_ && std::any_of(running_->requests.begin(), running_->requests.end(), same);
}

// A request is no longer known once Poll has handed out its batch, so asking again decodes again;
// the caller has to remember what it received.
void GalleryDecoder::Want(const Request& request) {
    if (!Known(request)) queue_.push_back(request);
}

void GalleryDecoder::Forget(const std::function<bool(const Request&)>& stillWanted) {
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const Request& r) { return !stillWanted(r); }),
                 queue_.end());
}

bool GalleryDecoder::Idle() const { return !running_ && queue_.empty(); }

std::vector<GalleryDecoder::Result> GalleryDecoder::Poll() {
    std::vector<Result> done;
    // Results come a whole batch at a time. Join comes before the move, so the worker has finished
    // writing to them.
    if (running_ && worker_->IsDone()) {
        worker_->Join();
        done = std::move(running_->results);
        running_.reset();
    }
    if (!running_ && !queue_.empty()) StartBatch();
    return done;
}

void GalleryDecoder::StartBatch() {
    auto batch = std::make_shared<Batch>();
    // The big picture goes first: the child is looking at it.
    std::stable_partition(queue_.begin(), queue_.end(), [](const Request& r) { return !r.thumbnail; });
    // With one big picture and 8 thumbnails queued, the first batch takes the big one and 5
    // thumbnails, leaving 3 for the next.
    while (!queue_.empty() && batch->requests.size() < kBatch) {
        batch->requests.push_back(queue_.front());
        queue_.pop_front();
    }
    running_ = batch;
    // Captures copies of the batch pointer and the function, not `this`, because the worker may
    // outlast the decoder. The stop flag is looked at only between pictures.
    worker_->Start([batch, decode = decode_](const Engine::WorkerThread::StopFlag& stop) {
        for (const Request& request : batch->requests) {
            if (stop.load()) return;
            batch->results.push_back(decode(request));
        }
    });
}

GalleryDecoder::Result GalleryDecoder::Decode(const Request& request) {
    Result result{request, {}, {}};
    // Opened at the end so that tellg gives the size, which is checked before the buffer is
    // allocated; reading then needs the seek back to 0.
    std::ifstream file(request.path, std::ios::binary | std::ios::ate);
    if (!file) return result.error = "cannot be read", result;
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<uintmax_t>(size) > GalleryAlbum::kMaxFileBytes)
        return result.error = "too large", result;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) return result.error = "cannot be read", result;
    // The file size alone does not bound the memory needed, as a small PNG can unpack to a huge
    // picture.
    Engine::PngLimits limits;
    limits.maxPixels = kMaxPixels;
    Engine::PngDecodeResult decoded = Engine::PngCodec::Decode(bytes, limits);
    if (!decoded.ok) return result.error = decoded.error, result;
    if (request.thumbnail) {
        // The whole picture, her head and feet included: the big view shows it until the
        // full-size one arrives.
        result.bitmap = Engine::BitmapScaler::Fit(decoded.bitmap, request.width, request.height);
        // The radius follows the fitted size, not the cell's: a 200 by 150 thumbnail gets 150 *
        // 0.12 = 18 pixels.
        const int side = std::min(result.bitmap.width, result.bitmap.height);
        Engine::BitmapScaler::RoundCorners(result.bitmap, float(side) * 0.12f);
    } else {
        result.bitmap = Engine::BitmapScaler::Fit(decoded.bitmap, request.width, request.height);
    }
    return result;
}

}  // namespace TuvoCore
