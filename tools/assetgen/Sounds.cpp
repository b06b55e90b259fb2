#include "Groups.h"

namespace Art {

void GenerateSounds(Output&, const Context&) {}

}  // namespace Art
