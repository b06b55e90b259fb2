/*
 * Moves one picture from Waiting through Decoding and Ready to Taken, each step under mutex_. Take
 * and DecodeAhead share RunDecode, which runs only for the thread that finds Waiting. The static
 * listeners serve all pictures.
 */
#include "engine/raster/PendingPixels.h"

#include <utility>

namespace Engine {

std::atomic<void (*)()> PendingPixels::decoded_{nullptr};
std::atomic<void (*)()> PendingPixels::taken_{nullptr};

void PendingPixels::RunDecode(std::unique_lock<std::mutex>& lock) {
    state_ = State::Decoding;
    // Decoding is set before the unlock, so no other thread starts decode_ while the lock is free.
    lock.unlock();
    std::string error;
    Bitmap bitmap = decode_(error);
    if (auto* listener = decoded_.load()) listener();
    lock.lock();
    bitmap_ = std::move(bitmap);
    error_ = std::move(error);
    state_ = State::Ready;
    ready_.notify_all();
}

Bitmap PendingPixels::Take(std::string& error) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (state_ == State::Waiting) RunDecode(lock);
    ready_.wait(lock, [this] { return state_ == State::Ready || state_ == State::Taken; });
    // A second Take gets an empty bitmap and leaves `error` untouched.
    if (state_ == State::Taken) return {};
    state_ = State::Taken;
    error = std::move(error_);
    decode_ = nullptr;
    Bitmap taken = std::move(bitmap_);
    lock.unlock();
    if (auto* listener = taken_.load()) listener();
    return taken;
}

bool PendingPixels::DecodeAhead() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (state_ != State::Waiting) return false;
    RunDecode(lock);
    return true;
}

size_t PendingPixels::waitingBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return state_ == State::Ready ? bitmap_.pixels.size() : 0;
}

}  // namespace Engine
