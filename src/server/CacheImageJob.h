#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/Bitmap.h"
#include "engine/data/PngCodec.h"
#include "engine/os/WorkerThread.h"

namespace TuvoCore {

// The heavy part of taking a downloaded image into the texture file cache, done on a worker
// thread so no frame waits for it: check the declared size, decode, shrink to the cache's
// largest side, encode, and write the file. The main thread reads the result once the worker
// that ran it reports done and its owner has marked it delivered (IsDone()).
class CacheImageJob {
public:
    struct Result {
        bool ok = false;  // a picture came out; `error` says why not
        std::string error;
        Engine::Bitmap bitmap;
        bool written = false;  // the file is on disk
        std::string writeError;
        std::vector<uint8_t> png;  // the encoded picture, kept when it was not written
    };

    // `fileName` empty: encode but do not write (the data folder is known not to take files).
    CacheImageJob(std::vector<uint8_t> body, std::string fileName, int maxSide,
                  Engine::PngLimits limits = Engine::PngLimits{});

    void Run(const Engine::WorkerThread::StopFlag& stop);
    // Main thread: the worker that ran Run() reported done.
    void MarkDelivered() { delivered_ = true; }
    bool IsDone() const { return delivered_; }
    Result& result() { return result_; }

private:
    bool Prepare(const Engine::WorkerThread::StopFlag& stop);
    void Store();

    std::vector<uint8_t> body_;
    std::string fileName_;
    int maxSide_;
    Engine::PngLimits limits_;
    Result result_;
    bool delivered_ = false;
};

}  // namespace TuvoCore
