#include "Groups.h"

namespace Art {

void GenerateHair(Output&, const Context&) {}

}  // namespace Art
