/*
 * Clears the update flag, because the element only holds sizes for reading.
 */
#include "engine/ui/LayoutElement.h"

namespace Engine {

LayoutElement::LayoutElement() { wantsUpdate_ = false; }

}  // namespace Engine
