#include "Groups.h"

namespace Art {

void GenerateUi(Output&, const Context&) {}

}  // namespace Art
