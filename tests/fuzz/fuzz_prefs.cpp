// Stored preferences: any file either is refused or reads back the same after being written.
#include <cstdint>
#include <string>

#include "engine/data/PrefsCodec.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietLog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    using Engine::PrefsCodec;
    const std::string text(reinterpret_cast<const char*>(data), size);
    PrefsCodec::Values values;
    std::string error;
    // A refusal is a normal outcome for random bytes, as long as it comes with a message.
    if (!PrefsCodec::Decode(text, values, error)) {
        FUZZ_CHECK(!error.empty(), "a refused file names its fault");
        return 0;
    }
    for (const auto& [key, value] : values) {
        // The pointer is null when the value holds another type, so only strings are measured.
        const std::string* s = std::get_if<std::string>(&value);
        FUZZ_CHECK(!s || s->size() <= PrefsCodec::kMaxStringBytes, "no stored string is over the limit");
    }
    // The round trip compares decoded values, not text, so input laid out differently from what
    // Encode writes is no finding.
    const std::string written = PrefsCodec::Encode(values);
    PrefsCodec::Values again;
    FUZZ_CHECK(PrefsCodec::Decode(written, again, error), "what was written reads back");
    FUZZ_CHECK(again == values, "read, write, read gives the same values");
    return 0;
}
