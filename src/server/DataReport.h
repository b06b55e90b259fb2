#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/WebRequestLog.h"

namespace TuvoCore {

// What this app sent in this run and what it keeps on the device, gathered from the places
// themselves (the web layer's record, the files), never written by hand.
struct DataReport {
    struct Kept {
        bool exists = false;
        uintmax_t bytes = 0;
    };

    std::vector<Engine::WebRequestRecord> requests;
    Kept preferences;
    int cachedImages = 0;
    uintmax_t cachedImagesBytes = 0;
    Kept looks;
    int pictures = 0;

    static constexpr const char* kLooksFileName = "looks.json";

    static DataReport Gather();
    // The game's pictures in its album folder.
    static int CountPictures();
    // "0 B", "512 B", "12.3 KB", "4.0 MB".
    static std::string FormatBytes(uintmax_t bytes);
    // "0:07", "12:45": minutes and seconds of run time.
    static std::string FormatRunTime(double seconds);
    // One request as a line: when, where, the outcome.
    static std::string FormatRequest(const Engine::WebRequestRecord& record);

private:
    static Kept FileAt(const std::string& path);
};

}  // namespace TuvoCore
