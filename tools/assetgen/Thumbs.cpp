#include "Groups.h"

namespace Art {

void GenerateThumbs(Output&, const Context&) {}

}  // namespace Art
