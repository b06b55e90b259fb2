/*
 * The constructor clears wantsUpdate_, so a new layout element starts without asking for updates.
 */
#include "platform/LayoutElement.h"

namespace Engine {

LayoutElement::LayoutElement() { wantsUpdate_ = false; }

}  // namespace Engine
