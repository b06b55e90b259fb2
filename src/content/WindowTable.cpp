#include "content/WindowTable.h"

namespace WindowTable {

// No window template is made yet; each window adds its row here when it exists.
TuvoCore::Name_Window Rows() { return {}; }

}  // namespace WindowTable
