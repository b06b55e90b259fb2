// The texture cache's stored name list: every name it accepts stays a plain file name inside
// the data folder, and a list written back reads the same.
#include <cstdint>
#include <string>

#include "engine/data/DataFiles.h"
#include "engine/data/Json.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietLog.h"
#include "server/FileManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    using TuvoCore::FileManager;
    FileManager::NameList list;
    std::string error;
    if (!FileManager::ParseNameList(std::string(reinterpret_cast<const char*>(data), size), list, error)) return 0;
    for (const std::string& name : list.list) {
        FUZZ_CHECK(FileManager::IsValidCacheName(name), "accepted names are cache names");
        FUZZ_CHECK(Engine::DataFiles::IsValidName(FileManager::FileNameOf(name)),
                   "accepted names stay plain file names");
        FUZZ_CHECK(name.find('/') == std::string::npos && name != "." && name != "..", "no name leads elsewhere");
    }
    FileManager::NameList again;
    FUZZ_CHECK(
        FileManager::ParseNameList(Engine::Json::Dump({{"list", list.list}}), again, error) && again.list == list.list,
        "read, write, read gives the same list");
    return 0;
}
