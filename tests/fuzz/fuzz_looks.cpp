// The kept looks file: a file either is refused or its looks, written back, read the same.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietLog.h"
#include "play/LookStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    LookStore::Looks looks;
    std::string error;
    if (!LookStore::Decode(std::string(reinterpret_cast<const char*>(data), size), looks, error)) return 0;
    LookStore::Looks again;
    FUZZ_CHECK(LookStore::Decode(LookStore::Encode(looks), again, error), "written looks read back");
    FUZZ_CHECK(again == looks, "read, write, read gives the same looks");
    return 0;
}
