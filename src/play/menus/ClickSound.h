#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/IPointerDownHandler.h"

namespace TuvoCore {

// Plays a sound as soon as a finger goes down on its object.
class ClickSound : public Engine::Component, public Engine::IPointerDownHandler {
public:
    ClickSound();

    std::string clipName;
    float volume = 1.f;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
};

}  // namespace TuvoCore
