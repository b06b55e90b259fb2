#pragma once
#include "core/Name_Window.h"

namespace TuvoCore {

// The game's popup windows: window name to template, in the order the back key walks them.
namespace WindowTable {
TuvoCore::Name_Window Rows();
}

}  // namespace TuvoCore
