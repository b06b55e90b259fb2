#include "core/FlipParams.h"

namespace TuvoCore {

// A record that FlipLayout reads; it has nothing to do per frame.
FlipParams::FlipParams() { wantsUpdate = false; }

}  // namespace TuvoCore
