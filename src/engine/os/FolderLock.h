#pragma once
#include <string>

namespace Engine {

// One running copy of the game per data folder: an exclusive flock on a file in the folder,
// held for as long as this object lives and let go by the system however the process ends
// (a kill included), so a stale lock never keeps the game from starting.
class FolderLock {
public:
    static constexpr const char* kFileName = "instance.lock";
    enum class State {
        Held,        // this process owns the folder
        Taken,       // another live process holds it
        Unavailable  // no lock file could be made (a broken home): the run goes on without it
    };

    // Creates the folder when it is missing.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State state() const { return state_; }
    // Why the lock is Unavailable.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string error_;
};

}  // namespace Engine
