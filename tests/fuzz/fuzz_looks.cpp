// The kept looks file: a file either is refused or its looks and studio choices, written back,
// read the same.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietLog.h"
#include "play/looks/LookStore.h"

using namespace TuvoCore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    LookStore::Looks looks;
    LookStore::Studios studios;
    std::string error;
    if (!LookStore::Decode(std::string(reinterpret_cast<const char*>(data), size), looks, studios, error)) return 0;
    LookStore::Looks again;
    LookStore::Studios studiosAgain;
    FUZZ_CHECK(LookStore::Decode(LookStore::Encode(looks, studios), again, studiosAgain, error),
               "written looks read back");
    FUZZ_CHECK(again == looks, "read, write, read gives the same looks");
    FUZZ_CHECK(studiosAgain == studios, "read, write, read gives the same studio choices");
    return 0;
}
