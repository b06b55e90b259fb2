/*
 * Collects the figures for the data report and formats them as text. Gather() takes a snapshot
 * from the request log, the preferences file, FileManager and the album folder, so the numbers do
 * not follow later changes. The Format functions are pure and can be called without a report.
 */
#include "server/DataReport.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/data/DataFiles.h"
#include "engine/data/GallerySaver.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AppPaths.h"
#include "server/FileManager.h"

namespace TuvoCore {

namespace {
// A file read stays on the device: its folder and name say enough.
std::string ShortFilePath(const std::string& path) {
    // Keeps the last folder and the name: "/home/a/b.png" has its last two slashes at 5 and 7 and
    // becomes ".../a/b.png". A path with fewer than two slashes is returned whole.
    const size_t last = path.rfind('/');
    const size_t before = last == std::string::npos || last == 0 ? std::string::npos : path.rfind('/', last - 1);
    return before == std::string::npos ? path : "..." + path.substr(before);
}

}  // namespace

DataReport::Kept DataReport::FileAt(const std::string& path) {
    Kept kept;
    if (path.empty()) return kept;
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    // A missing or unreadable file is reported as not existing, with 0 bytes.
    if (ec) return kept;
    kept.exists = true;
    kept.bytes = size;
    return kept;
}

int DataReport::CountPictures() {
    const std::string pictures = Engine::AppPaths::PicturesDir();
    if (pictures.empty() || !Engine::AppPaths::HasIdentity()) return 0;
    const std::filesystem::path album =
        std::filesystem::path(pictures) / Engine::GallerySaver::CleanAlbumName(Engine::AppPaths::Product());
    int count = 0;
    std::error_code ec;
    // The error code overload makes a missing album an empty range, so the count is 0 instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(album, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png") ++count;
    return count;
}

DataReport DataReport::Gather() {
    DataReport report;
    report.requests = Engine::WebRequestLog::Records();
    report.preferences = FileAt(Engine::PlayerPrefs::FilePath());
    // Without a cache manager both image figures stay at 0.
    if (const FileManager* cache = FileManager::instance().get()) {
        report.cachedImages = cache->StoredImagesCount();
        report.cachedImagesBytes = cache->StoredImagesBytes();
    }
    report.looks = FileAt(Engine::DataFiles::PathFor(kLooksFileName));
    report.pictures = CountPictures();
    return report;
}

std::string DataReport::FormatBytes(uintmax_t bytes) {
    if (bytes < 1024) return std::to_string(bytes) + " B";
    const char* units[] = {"KB", "MB", "GB"};
    double value = static_cast<double>(bytes) / 1024.0;
    int unit = 0;
    // Stops at GB, so larger sizes show as many GB. 1536 bytes give 1.5 after the first division
    // and print as "1.5 KB".
    while (value >= 1024.0 && unit < 2) {
        value /= 1024.0;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
}

std::string DataReport::FormatRunTime(double seconds) {
    // Rounds down, and negative or NaN times count as 0. 765.9 seconds become 765, printed as
    // "12:45"; there is no hour field, so 3600 prints as "60:00".
    const long whole = seconds > 0 ? static_cast<long>(std::floor(seconds)) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

std::string DataReport::FormatRequest(const Engine::WebRequestRecord& record) {
    // A record without a host is shown by its scheme and shortened path.
    const std::string where =
        record.host.empty() ? record.scheme + ": " + ShortFilePath(record.path) : record.host + record.path;
    const std::string outcome = record.finished ? record.outcome : "...";
    return FormatRunTime(record.startedAt) + "  " + where + "  (" + outcome + ")";
}

}  // namespace TuvoCore
