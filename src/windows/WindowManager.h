#pragma once
#include <string>

#include "core/Name_Back_Scene.h"
#include "core/Name_Window.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace TuvoCore {

// The persistent popup-window service on its own canvas. So far it keeps the window and
// back-scene tables and answers opening requests for names it does not know; opening a known
// window comes with the window base.
class WindowManager : public Engine::Component {
public:
    static Engine::Ref<WindowManager> instance;

    // The opened window, or none when nothing was opened.
    Engine::GameObject* OpenWindow(const std::string& windowName);
    // Appends every entry, in order; a name present already fails with the duplicate-key error.
    void AddWindows(const Name_Window& windows);
    void AddNameBackScene(const Name_Back_Scene& nameBackScene);

    const Name_Window& windowTable() const { return windows; }
    const Name_Back_Scene& backSceneTable() const { return nameBackScene; }

    void Awake() override;

private:
    void FitCanvasToScreenShape();

    Name_Window windows;
    Name_Back_Scene nameBackScene;
};

}  // namespace TuvoCore
