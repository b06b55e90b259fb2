/*
 * Hands the focus navigator a hold at the object's centre; the last callback returns the point it
 * gets unchanged.
 */
#include "play/girl/GirlFocus.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/FocusNavigator.h"

namespace TuvoCore {

void GirlFocus::OnSubmit() {
    const Engine::Vector2 middle = transform()->WorldRect().center();
    Engine::FocusNavigator::Hold(
        middle, middle, [middle] { return middle; }, [](bool, Engine::Vector2 at) { return at; });
}

}  // namespace TuvoCore
