#include "windows/WindowManager.h"

#include "core/PersistentService.h"
#include "platform/CanvasScaler.h"
#include "platform/Log.h"
#include "platform/Screen.h"

namespace TuvoCore {

Engine::Ref<WindowManager> WindowManager::instance;

void WindowManager::Awake() {
    PersistentService::Claim(instance, this);
    // A copy that lost to the instance still sets its canvas up: it goes at the end of the frame.
    FitCanvasToScreenShape();
}

void WindowManager::FitCanvasToScreenShape() {
    auto* scaler = GetComponent<Engine::CanvasScaler>();
    if (!scaler) return;
    bool landscape = Engine::Screen::width() > Engine::Screen::height();
    scaler->referenceResolution = landscape ? Engine::Vector2{2048, 945} : Engine::Vector2{945, 2048};
    scaler->matchWidthOrHeight = landscape ? 0.95f : 0.05f;
}

void WindowManager::AddWindows(const Name_Window& table) {
    for (const auto& [name, window] : table)
        if (!windows.Add(name, window)) return;
}

void WindowManager::AddNameBackScene(const Name_Back_Scene& table) {
    for (const auto& [name, config] : table)
        if (!nameBackScene.Add(name, config)) return;
}

Engine::GameObject* WindowManager::OpenWindow(const std::string& windowName) {
    const Engine::Prefab* window = windows.Find(windowName);
    if (!window) {
        Engine::Log::Error("No window found with name " + windowName);
        return nullptr;
    }
    if (!window->valid()) {
        Engine::Log::Error("Window is null for name " + windowName);
        return nullptr;
    }
    Engine::Log::Warning("WindowManager: windows cannot open yet; " + windowName + " stays closed", gameObject());
    return nullptr;
}

}  // namespace TuvoCore
