#pragma once
#include <functional>
#include <string>

#include "core/BackKeyTable.h"
#include "core/WindowTemplateTable.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace TuvoCore {

class AndroidDialog;
class ParentalControl;
class Window;

// The persistent popup layer: one canvas kept across scene changes that holds every open
// window, the parental gate, the notification banner and the exit dialog. Opens windows by
// name, puts the gate in front of parent-only ones, and turns the back key into closing the
// front popup or going back a scene.
class WindowManager : public Engine::Component {
public:
    static constexpr const char* kAndroidDialogScene = "AndroidDialog";
    static constexpr float kBackSlideTime = 0.5f;

    static Engine::Ref<WindowManager>& instance();

    WindowTemplateTable windows;
    BackKeyTable nameBackScene;
    Engine::Ref<Engine::GameObject> notification;
    Engine::Ref<ParentalControl> parentalControl;
    Engine::Ref<AndroidDialog> androidDialog;
    std::string parentalControlPopUpSoundName;
    std::string parentalControlHideSoundName;
    bool isBackButtonEnable = true;

    // The opened window, or none when nothing was opened.
    Window* OpenWindow(const std::string& windowName);
    void OpenWindowWithParentalControl(const std::string& windowName);
    void OpenParentalControlWithAction(std::function<void()> action);
    void OpenNotification(const std::string& message);
    // The banner with the sentence of `textKey` in the current language.
    void OpenLocalizedNotification(const std::string& textKey);
    void PlayHideSound();
    void ShowAndroidDialog();
    // What the back key acts on: the exit question, the banner, the gate, or the first open
    // window in table order; none when no popup is up.
    Engine::Component* GetActiveWindow();
    // Appends every entry, in order; a name present already fails with the duplicate-key error.
    void AddWindows(const WindowTemplateTable& windows);
    void AddNameBackScene(const BackKeyTable& nameBackScene);
    Engine::RectTransform* ParentalControlTransform() const;

    const WindowTemplateTable& windowTable() const { return windows; }
    const BackKeyTable& backSceneTable() const { return nameBackScene; }

    // Portrait (and square) or landscape reference of the popup canvas for a screen size.
    static void FitScalerToScreen(Engine::CanvasScaler& scaler, int screenWidth, int screenHeight);

    void Awake() override;
    // Takes the window and back-scene tables from the settings.
    void Start() override;
    // The back key, every frame.
    void Update() override;

private:
    void OnBackKey();
    void PlaySound(const std::string& clipName);
    void CloseFrontPopup(Engine::Component* front);
    void GoBackFromScene();
};

}  // namespace TuvoCore
