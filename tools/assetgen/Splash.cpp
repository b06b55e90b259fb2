#include "Groups.h"

namespace Art {

void GenerateSplash(Output&, const Context&) {}

}  // namespace Art
