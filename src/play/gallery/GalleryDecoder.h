#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Bitmap.h"
#include "engine/os/WorkerThread.h"

namespace TuvoCore {

// Decodes the gallery's pictures off the main thread, a few at a time on one worker: rounded
// thumbnails of the whole picture for the grid and screen-sized pictures for the big view. The main thread
// asks for what is on screen, forgets what scrolled away before it was started, and picks up
// finished pictures once a frame.
class GalleryDecoder {
public:
    struct Request {
        std::string path;
        bool thumbnail = true;
        int width = 0;  // the largest size of the picture wanted (a thumbnail's cell is square)
        int height = 0;
    };
    struct Result {
        Request request;
        Engine::Bitmap bitmap;  // RGBA; empty on failure
        std::string error;
    };

    static constexpr size_t kBatch = 6;
    // A picture of more pixels than a large tablet screen is no picture of this game.
    static constexpr int64_t kMaxPixels = 4096LL * 4096LL;

    using DecodeFunction = std::function<Result(const Request&)>;

    // `decode` runs on the worker for each request (tests hand in one of their own).
    explicit GalleryDecoder(DecodeFunction decode = Decode);
    // Does not wait for a batch under way: leaving the gallery never blocks.
    ~GalleryDecoder();

    // Queues the request unless the same one is queued or running.
    void Want(const Request& request);
    // Drops queued requests that `stillWanted` refuses (those running finish).
    void Forget(const std::function<bool(const Request&)>& stillWanted);
    // Finished results, and the next batch started; call once a frame.
    std::vector<Result> Poll();
    bool Idle() const;
    size_t Queued() const { return queue_.size(); }

    // What the worker does for one request.
    static Result Decode(const Request& request);

private:
    static bool Same(const Request& a, const Request& b);
    bool Known(const Request& request) const;
    void StartBatch();

    struct Batch;
    DecodeFunction decode_;
    std::deque<Request> queue_;
    std::shared_ptr<Batch> running_;
    std::unique_ptr<Engine::WorkerThread> worker_;
};

}  // namespace TuvoCore
