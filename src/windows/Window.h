#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace TuvoCore {

// Base of every popup window. A window template is a prefab whose object carries a component
// derived from Window; opening makes a fresh copy on the window manager's canvas, just below
// the parental gate, and closing destroys that copy.
class Window : public Engine::Component {
public:
    std::string openWindowSoundName;
    std::string closeWindowSoundName;

    // Raised with the new copy after it was made, and with an instance when it starts closing.
    static Engine::Event<Window*>& OnWindowOpenEvent();
    static Engine::Event<Window*>& OnWindowCloseEvent();

    // Opens a copy of the template (templates are prefabs, so this is the template's side of
    // opening). None when a copy is open already or the template refuses.
    static Window* OpenWindow(const Engine::Prefab& windowTemplate);

    // A template may refuse to open while a condition does not hold (the more-games window
    // without a game to promote). The rule is kept by template name.
    static void SetOpenRule(const std::string& templateName, std::function<bool()> mayOpen);

    // The close entry of an instance: raises the close event and plays the close sound.
    // Subclasses call this first and end with CloseWindowEnd.
    virtual void CloseWindow();
    // Destroys the instance (at the end of the frame).
    void CloseWindowEnd();

private:
    static std::map<std::string, std::function<bool()>>& OpenRules();
    static bool Refuses(const std::string& templateName);
};

}  // namespace TuvoCore
