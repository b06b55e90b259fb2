// Right-to-left layout of any bytes, including invalid UTF-8: the laid-out text is always
// valid UTF-8, so no box is handed broken text.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/Utf8.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/QuietLog.h"
#include "localization/RTLUtils.h"

namespace {
bool IsValidUtf8(const std::string& text) { return Engine::Utf8::Encode(Engine::Utf8::Decode(text)) == text; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QuietLog quiet;
    if (size == 0) return 0;
    using TuvoCore::RTLUtils;
    RTLUtils::RTLData options;
    options.forceRTL = data[0] & 1;
    options.forceLTR = data[0] & 2;
    options.removeLines = data[0] & 4;
    options.lines = false;  // line breaking needs a text box
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto laidOut = RTLUtils::GetRTLText(text, &options, nullptr);
    if (!laidOut) return 0;
    FUZZ_CHECK(IsValidUtf8(*laidOut), "the laid-out text is valid UTF-8");
    return 0;
}
