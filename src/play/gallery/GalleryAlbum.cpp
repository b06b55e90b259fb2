/*
 * Finds, lists, cleans up and deletes the saved pictures in the game's album folder. Listing,
 * cleaning and deleting all go through IsGamePictureName, so a change to the accepted names
 * changes what may be removed as well as what is shown.
 */
#include "play/gallery/GalleryAlbum.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/data/AtomicFile.h"
#include "engine/data/GallerySaver.h"
#include "engine/os/AppPaths.h"

namespace TuvoCore {

namespace fs = std::filesystem;

std::string GalleryAlbum::Folder() {
    const std::string pictures = Engine::AppPaths::PicturesDir();
    if (pictures.empty() || !Engine::AppPaths::HasIdentity()) return std::string();
    return (fs::path(pictures) / Engine::GallerySaver::CleanAlbumName(Engine::AppPaths::Product())).string();
}

// `ticks` is written only on success. The suffix must match in case too, and a bare ".png" fails
// because at least one digit is needed.
bool GalleryAlbum::IsGamePictureName(const std::string& fileName, int64_t& ticks) {
    constexpr size_t kMaxDigits = 18;  // fits int64
    const std::string suffix = ".png";
    if (fileName.size() <= suffix.size() || fileName.size() > kMaxDigits + suffix.size()) return false;
    if (fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
    const std::string digits = fileName.substr(0, fileName.size() - suffix.size());
    // Checked before std::stoll, which would accept a sign or leading spaces and throw on text
    // without a number. Eighteen digits stay below the int64 limit of about 9.2e18.
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
    ticks = std::stoll(digits);
    return true;
}

std::vector<GalleryPicture> GalleryAlbum::List() {
    std::vector<GalleryPicture> pictures;
    const std::string folder = Folder();
    if (folder.empty()) return pictures;
    std::error_code ec;
    // A folder that cannot be opened sets `ec` and gives an empty range, so the list comes back
    // empty.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        GalleryPicture picture{entry.path().string(), name, 0};
        if (!entry.is_regular_file(ec) || !IsGamePictureName(name, picture.ticks)) {
            Engine::Log::Warning("Gallery: " + name + " is not a picture of this game; skipped");
            continue;
        }
        const uintmax_t size = entry.file_size(ec);
        // A file whose size cannot be read is skipped here as well, with the same warning.
        if (ec || size > kMaxFileBytes) {
            Engine::Log::Warning("Gallery: " + name + " is too large for a picture of this game; skipped");
            continue;
        }
        pictures.push_back(std::move(picture));
    }
    // Names with equal ticks, such as "7.png" and "007.png", are ordered by name, so the result
    // does not depend on the directory's order.
    std::sort(pictures.begin(), pictures.end(), [](const GalleryPicture& a, const GalleryPicture& b) {
        return a.ticks != b.ticks ? a.ticks > b.ticks : a.fileName > b.fileName;
    });
    return pictures;
}

void GalleryAlbum::RemoveStaleTemporaries() {
    const std::string folder = Folder();
    if (folder.empty()) return;
    Engine::AtomicFile::RemoveStaleTemporariesIn(folder, [](const std::string& target) {
        int64_t ticks = 0;
        return IsGamePictureName(target, ticks);
    });
}

bool GalleryAlbum::Delete(const GalleryPicture& picture) {
    int64_t ticks = 0;
    const fs::path path(picture.path);
    // The folders are compared as written, without resolving links or "..", so pass the path as
    // List built it.
    if (!IsGamePictureName(path.filename().string(), ticks) || path.parent_path() != fs::path(Folder())) {
        Engine::Log::Error("Gallery: refused to delete " + picture.path + ": not a picture of this album");
        return false;
    }
    std::error_code ec;
    // fs::remove returns false without an error when the file is already gone; that counts as a
    // failure too, logged without a reason.
    if (!fs::remove(path, ec) || ec) {
        Engine::Log::Error("Gallery: could not delete " + picture.path + (ec ? ": " + ec.message() : ""));
        return false;
    }
    return true;
}

}  // namespace TuvoCore
