#include "Groups.h"

namespace Art {

void GenerateWearables(Output&, const Context&) {}

}  // namespace Art
