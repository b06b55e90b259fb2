#include "Groups.h"

namespace Art {

void GeneratePortfolio(Output&, const Context&) {}

}  // namespace Art
