/*
 * Reports the preferred height of the text on the same object, or -1 without one.
 */
#include "windows/TextLayoutSize.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace TuvoCore {

float TextLayoutSize::preferredHeight() const {
    const Engine::Text* text = gameObject()->GetComponent<Engine::Text>();
    return text ? text->preferredHeight() : -1;
}

}  // namespace TuvoCore
