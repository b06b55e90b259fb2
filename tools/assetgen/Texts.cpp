#include "Groups.h"

namespace Art {

void GenerateTexts(Output&, const Context&) {}

}  // namespace Art
