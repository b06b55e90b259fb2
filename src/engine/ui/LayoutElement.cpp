/*
 * Constructs the element with wantsUpdate cleared; it only answers size queries.
 */
#include "engine/ui/LayoutElement.h"

namespace Engine {

LayoutElement::LayoutElement() { wantsUpdate = false; }

}  // namespace Engine
