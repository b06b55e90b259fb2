#include "Groups.h"

namespace Art {

void GenerateCharacters(Output&, const Context&) {}

}  // namespace Art
