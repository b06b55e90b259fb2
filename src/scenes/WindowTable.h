#pragma once
#include "core/WindowTemplateTable.h"

namespace TuvoCore {

// The game's popup windows: window name to template, in the order the back key walks them.
namespace WindowTable {
TuvoCore::WindowTemplateTable Rows();
}

}  // namespace TuvoCore
