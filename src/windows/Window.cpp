/*
 * Opens a window template as a named copy on the manager's canvas and runs the common part of
 * closing. Opening passes through the checks for a manager, an open copy and an open rule before
 * anything is created; sound and event follow once the copy is in place. Closing is split in two,
 * so a subclass can animate between CloseWindow, which announces it, and CloseWindowEnd, which
 * destroys the object.
 */
#include "windows/Window.h"

#include "audio/SoundManager.h"
#include "core/GameSession.h"
#include "core/SettingsManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "windows/WindowManager.h"

namespace TuvoCore {

Engine::Event<Window*>& Window::OnWindowOpenEvent() { return GameSession::ValueOf<&Window::OnWindowOpenEvent>(); }
Engine::Event<Window*>& Window::OnWindowCloseEvent() { return GameSession::ValueOf<&Window::OnWindowCloseEvent>(); }

namespace {
// Sound names may be left empty on purpose: that means silence, not a missing clip.
void PlaySound(const std::string& clipName) {
    if (clipName.empty() || !SoundManager::instance()) return;
    SoundManager::instance()->Play(clipName, 1.f, 1.f, 0, false);
}

Engine::GameObject* DirectChildNamed(Engine::GameObject* parent, const std::string& name) {
    for (const auto& child : parent->children())
        if (child->name == name) return child.get();
    return nullptr;
}
}  // namespace

std::map<std::string, std::function<bool()>>& Window::OpenRules() { return GameSession::ValueOf<&Window::OpenRules>(); }

void Window::SetOpenRule(const std::string& templateName, std::function<bool()> mayOpen) {
    // An empty function removes the rule, and the template may then open freely again.
    if (mayOpen)
        OpenRules()[templateName] = std::move(mayOpen);
    else
        OpenRules().erase(templateName);
}

bool Window::Refuses(const std::string& templateName) {
    auto rule = OpenRules().find(templateName);
    // A template without a rule is never refused; one with a rule is asked afresh at each attempt
    // to open.
    return rule != OpenRules().end() && !rule->second();
}

Window* Window::OpenWindow(const Engine::Prefab& windowTemplate) {
    WindowManager* manager = WindowManager::instance().get();
    if (!manager) {
        Engine::Log::Error("No window manager to open " + windowTemplate.name() + " on");
        return nullptr;
    }
    Engine::GameObject* canvas = manager->gameObject();
    const std::string& name = windowTemplate.name();
    if (DirectChildNamed(canvas, name)) return nullptr;
    if (Refuses(name)) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(windowTemplate, canvas);
    if (!copy) return nullptr;
    // The object has to carry the template's name: the check for an open copy finds it by that
    // name, and WindowManager::GetActiveWindow searches the canvas by name too.
    copy->name = name;
    auto* window = copy->GetComponent<Window>();
    if (!window) {
        Engine::Log::Error("The template " + name + " makes no window", copy);
        // Otherwise the copy would stay on the canvas and block later attempts under the same
        // name.
        Engine::Destroy(copy);
        return nullptr;
    }
    // Taking the gate's place pushes the gate one up, so it stays in front of every window.
    if (Engine::RectTransform* gate = manager->ParentalControlTransform())
        copy->SetSiblingIndex(gate->gameObject()->GetSiblingIndex());
    PlaySound(window->openWindowSoundName);
    OnWindowOpenEvent().Raise(window);
    return window;
}

void Window::CloseWindow() {
    OnWindowCloseEvent().Raise(this);
    // The default is looked up only at closing, for a window that names no sound itself, and is
    // then kept in the field.
    if (closeWindowSoundName.empty() && SettingsManager::instance())
        closeWindowSoundName = SettingsManager::instance()->ExtraSettings().defaultCloseWindowSound;
    PlaySound(closeWindowSoundName);
}

void Window::CloseWindowEnd() { Engine::Destroy(gameObject()); }

}  // namespace TuvoCore
