#include "Groups.h"

namespace Art {

void GenerateFlags(Output&, const Context&) {}

}  // namespace Art
