/*
 * Reads, writes and deletes whole files by plain name inside the data folder. A name has to pass
 * IsValidName before it becomes a path, which Resolve does for the calls that touch the disk.
 * Reading opens the file and leaves checks and copying to ReadFd, while writing goes through
 * AtomicFile. Reasons for failure travel back through SetError, which accepts a null `error`.
 */
#include "engine/data/DataFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/os/AppPaths.h"

namespace Engine {
namespace {

// Returns false so that a failing bool function can set its reason and leave in one statement.
bool SetError(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// The full path, or empty with the reason in `error` (refused names are also logged).
std::string Resolve(const std::string& name, std::string* error) {
    std::string reason;
    if (!DataFiles::IsValidName(name, &reason)) {
        Log::Error("Refused data file name \"" + name + "\": " + reason);
        SetError(error, "invalid data file name: " + reason);
        return std::string();
    }
    const std::string folder = AppPaths::DataDir();
    if (folder.empty()) {
        SetError(error, "no data folder: AppPaths::SetIdentity was not called");
        return std::string();
    }
    return folder + "/" + name;
}

bool ReadFd(int fd, std::vector<uint8_t>& bytes, std::string* error) {
    // Asks the open descriptor, not the path, so the checks apply to the very file being read even
    // if the name is replaced meanwhile.
    struct stat info {};
    // Needed because opening a folder for reading succeeds on POSIX systems.
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return SetError(error, "not a regular file");
    // Checked before the resize, so an oversized file costs no memory. Exactly kMaxReadBytes still
    // passes.
    if (size_t(info.st_size) > DataFiles::kMaxReadBytes) return SetError(error, "file too large");
    bytes.resize(size_t(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return SetError(error, std::strerror(errno));
        if (n == 0) break;  // shrank while reading
        done += size_t(n);
    }
    // Drops the unread tail if the file shrank; bytes appended after fstat are not picked up.
    bytes.resize(done);
    return true;
}

}  // namespace

bool DataFiles::IsValidName(const std::string& name, std::string* reason) {
    if (name.empty()) return SetError(reason, "empty");
    if (name.size() > 255) return SetError(reason, "longer than 255 bytes");
    if (name == "." || name == "..") return SetError(reason, "not a file name");
    // Unsigned, because UTF-8 bytes from 0x80 up would be negative in a signed char and fail the
    // control character test.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\') return SetError(reason, "contains a path separator");
        if (c < 0x20 || c == 0x7f) return SetError(reason, "contains a control character");
    }
    return true;
}

// Unlike Resolve, it neither logs a refused name nor tells the reason.
std::string DataFiles::PathFor(const std::string& name) {
    std::string reason;
    if (!IsValidName(name, &reason)) return std::string();
    const std::string folder = AppPaths::DataDir();
    return folder.empty() ? std::string() : folder + "/" + name;
}

bool DataFiles::Exists(const std::string& name) {
    const std::string path = Resolve(name, nullptr);
    struct stat info {};
    // Follows links, and a folder of that name counts as not existing.
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<uint8_t>> DataFiles::ReadAllBytes(const std::string& name, std::string* error) {
    const std::string path = Resolve(name, error);
    if (path.empty()) return std::nullopt;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open " + path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // Kept apart from `error` so the path can be put in front of it.
    std::string why;
    const bool ok = ReadFd(fd, bytes, &why);
    ::close(fd);
    if (!ok) {
        SetError(error, "cannot read " + path + ": " + why);
        return std::nullopt;
    }
    // An empty file gives an empty vector, which callers must tell apart from nullopt.
    return bytes;
}

bool DataFiles::WriteAllBytes(const std::string& name, const void* data, size_t size, std::string* error) {
    const std::string path = Resolve(name, error);
    if (path.empty()) return false;
    std::error_code ec;
    // A folder that exists already is no error here.
    std::filesystem::create_directories(AppPaths::DataDir(), ec);
    if (ec) return SetError(error, "cannot create " + AppPaths::DataDir() + ": " + ec.message());
    return AtomicFile::Write(path, data, size, error);
}

bool DataFiles::WriteAllBytes(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error) {
    return WriteAllBytes(name, bytes.data(), bytes.size(), error);
}

void DataFiles::RemoveStaleTemporaries() {
    // Without an identity there is no folder to sweep, so this does nothing.
    if (AppPaths::HasIdentity()) AtomicFile::RemoveStaleTemporariesIn(AppPaths::DataDir());
}

bool DataFiles::Delete(const std::string& name, std::string* error) {
    const std::string path = Resolve(name, error);
    if (path.empty()) return false;
    // ENOENT means the file was gone already, which is the outcome asked for.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
    return SetError(error, "cannot delete " + path + ": " + std::strerror(errno));
}

}  // namespace Engine
