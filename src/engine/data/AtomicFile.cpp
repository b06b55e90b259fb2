/*
 * Writes files by replacement and cleans up after writes that were cut short. A write fills a
 * uniquely named temporary beside the target, flushes it, renames it over the target and then
 * flushes the folder, calling the optional observer before each of these steps. The process id in
 * a temporary's name links the two halves: cleanup parses it back and removes only files whose
 * writer no longer runs. The observer pointer and the name counter are the shared state, both
 * atomic.
 */
#include "engine/data/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Engine {
namespace {

std::atomic<AtomicFile::StepObserver*> gObserver{nullptr};

void RunHook(AtomicFile::Step step) {
    if (AtomicFile::StepObserver* observer = gObserver.load()) observer->BeforeStep(step);
}

// Reads errno, so it has to run before any close or unlink that could overwrite it.
std::string Describe(const char* what, const std::string& path) {
    return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// A bare name such as "prefs.json" has an empty parent; "." stands in because opening an empty
// path fails.
std::string FolderOf(const std::string& path) {
    std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

// The process id separates running processes and the counter separates writes within one, so two
// writes to the same path do not share a temporary.
std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
}

bool WriteFully(int fd, const char* data, size_t size) {
    // Watched, the data goes in small chunks so that a crash drill can stop between any two.
    const size_t chunk = gObserver.load() ? 256 : size;
    size_t done = 0;
    while (done < size) {
        RunHook(AtomicFile::Step::Write);
        // With an observer, 600 bytes go out as 256, 256 and 88. A write may also accept fewer
        // bytes than asked, so the loop advances by what was taken. Size 0 skips the loop and
        // leaves an empty file.
        size_t want = std::min(chunk, size - done);
        ssize_t n = ::write(fd, data + done, want);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// "<target>.tmp-<pid>-<n>", as TemporaryName makes them.
bool ParseTemporaryName(const std::string& name, std::string& target, pid_t& writer) {
    // The last ".tmp-" counts, so a target may contain that text itself. "prefs.json.tmp-812-3"
    // splits at 10 into target "prefs.json" and tail "812-3", giving writer 812.
    const size_t at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0) return false;
    const std::string tail = name.substr(at + 5);
    const size_t dash = tail.find('-');
    const auto digits = [](const std::string& text) {
        // At most ten digits keeps stoll from overflowing; the pid_t range is checked separately
        // below.
        return !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string::npos;
    };
    if (dash == std::string::npos || !digits(tail.substr(0, dash)) || !digits(tail.substr(dash + 1))) return false;
    const long long pid = std::stoll(tail.substr(0, dash));
    if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
    target = name.substr(0, at);
    writer = pid_t(pid);
    return true;
}

// A process that exists, also one of another user (EPERM): its temporaries may be mid-write.
bool ProcessIsAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

bool Fail(std::string* error, const std::string& message, const std::string& temporary) {
    if (!temporary.empty()) ::unlink(temporary.c_str());
    if (error) *error = message;
    return false;
}

}  // namespace

bool AtomicFile::Write(const std::string& path, const void* data, size_t size, std::string* error) {
    const std::string temporary = TemporaryName(path);
    RunHook(Step::Open);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Passes no temporary to Fail: with O_EXCL the open also fails when the name exists, and that
    // file belongs to someone else.
    if (fd < 0) return Fail(error, Describe("Cannot create", temporary), std::string());
    bool written = WriteFully(fd, static_cast<const char*>(data), size);
    if (!written) {
        // The message is built before close, which may change errno.
        std::string message = Describe("Cannot write", temporary);
        ::close(fd);
        return Fail(error, message, temporary);
    }
    RunHook(Step::Sync);
    if (::fsync(fd) != 0) {
        std::string message = Describe("Cannot flush", temporary);
        ::close(fd);
        return Fail(error, message, temporary);
    }
    if (::close(fd) != 0) return Fail(error, Describe("Cannot close", temporary), temporary);
    RunHook(Step::Rename);
    if (::rename(temporary.c_str(), path.c_str()) != 0) return Fail(error, Describe("Cannot replace", path), temporary);
    RunHook(Step::SyncFolder);
    // The new content is in place; a failed folder flush only weakens durability, so it is no error.
    SyncFolder(FolderOf(path));
    return true;
}

void AtomicFile::RemoveStaleTemporaries(const std::string& path) {
    const std::string target = std::filesystem::path(path).filename().string();
    RemoveStaleTemporariesIn(FolderOf(path), [&target](const std::string& name) { return name == target; });
}

void AtomicFile::RemoveStaleTemporariesIn(const std::string& folder,
                                          const std::function<bool(const std::string& target)>& ours) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // The increment sets ec afresh, so a file that cannot be removed does not end the scan; a
    // folder that cannot be opened skips the loop.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::string target;
        pid_t writer = 0;
        if (!ParseTemporaryName(name, target, writer) || ProcessIsAlive(writer)) continue;
        if (ours && !ours(target)) continue;
        if (it->is_regular_file(ec)) fs::remove(it->path(), ec);
    }
}

std::string AtomicFile::MoveAside(const std::string& path) {
    std::error_code ec;
    // Tries 1 to 999. A failed rename gives up at once instead of trying the next number.
    for (int n = 1; n < 1000; ++n) {
        std::string aside = path + ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        return ec ? std::string() : aside;
    }
    return std::string();
}

void AtomicFile::SetStepObserver(StepObserver* observer) { gObserver = observer; }

}  // namespace Engine
