#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "engine/data/Bitmap.h"

namespace Engine {

// The pixels of a picture not decoded yet: decoded once, by whoever needs them first, the
// main thread (Take) or a worker decoding ahead (DecodeAhead). A Take while the worker decodes
// waits for its result instead of decoding twice.
class PendingPixels {
public:
    // Decodes the picture; on failure returns an empty bitmap and says why in `error`.
    using Decode = std::function<Bitmap(std::string& error)>;

    explicit PendingPixels(Decode decode) : decode_(std::move(decode)) {}

    // The decoded pixels, decoding them now unless a worker has or is; only once.
    Bitmap Take(std::string& error);
    // On a worker: decodes unless someone already has or is; true when it decoded.
    bool DecodeAhead();
    // Bytes decoded ahead and not taken yet.
    size_t waitingBytes() const;

    // Called after every decode, on the thread that decoded, outside any lock (to count them).
    static void SetDecodedListener(void (*listener)()) { decoded_ = listener; }
    // Called after every Take, outside any lock of these pixels (the worker's budget has room).
    static void SetTakenListener(void (*listener)()) { taken_ = listener; }

private:
    enum class State { Waiting, Decoding, Ready, Taken };
    void RunDecode(std::unique_lock<std::mutex>& lock);

    Decode decode_;
    mutable std::mutex mutex_;
    std::condition_variable ready_;
    State state_ = State::Waiting;
    Bitmap bitmap_;
    std::string error_;
    static std::atomic<void (*)()> decoded_;
    static std::atomic<void (*)()> taken_;
};

}  // namespace Engine
