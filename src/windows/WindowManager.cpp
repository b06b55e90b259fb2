/*
 * Opens windows by name, puts actions behind the parental gate, shows the notification banner and
 * decides what the back key does. Start fills the two lookup tables from the settings, and only on
 * the instance that holds the session's slot. Update passes a back key press to OnBackKey, which
 * tries the front popup, then the registered handlers, then the scene's own way back, and stops at
 * the first that takes it. Popups are not tracked in a list: GetActiveWindow works out the front
 * one from the scene on each press.
 */
#include "windows/WindowManager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "audio/SoundManager.h"
#include "core/GameSession.h"
#include "core/PersistentService.h"
#include "core/ScreenLoader.h"
#include "core/SettingsManager.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "localization/LocalizationManager.h"
#include "localization/LocalizedText.h"
#include "windows/AndroidDialog.h"
#include "windows/BackKeyHandlers.h"
#include "windows/ExitDialog.h"
#include "windows/ParentalControl.h"
#include "windows/TuvoNotification.h"
#include "windows/Window.h"

namespace TuvoCore {

Engine::Ref<WindowManager>& WindowManager::instance() { return GameSession::Get<Engine::Ref<WindowManager>>(); }

namespace {
// The class name as written in code, without its namespace ("RectTransform").
std::string TypeName(const Engine::Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns a buffer allocated with malloc, so it must be released with
    // std::free, not delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    // Cuts after the last "::": in "Engine::RectTransform" it is found at 6, and the text from 8
    // on is "RectTransform". A name without one is returned whole.
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

Engine::GameObject* DirectChildNamed(Engine::GameObject* parent, const std::string& name) {
    for (const auto& child : parent->children())
        if (child->name == name) return child.get();
    return nullptr;
}
}  // namespace

void WindowManager::Awake() {
    PersistentService::Claim(instance(), this);
    // A copy that lost to the instance() still sets its canvas up: it goes at the end of the frame.
    if (auto* scaler = GetComponent<Engine::CanvasScaler>())
        FitScalerToScreen(*scaler, Engine::Screen::width(), Engine::Screen::height());
}

void WindowManager::Start() {
    // A copy that lost the claim leaves its tables empty.
    if (instance().get() != this) return;
    const GameExtraSettings* extra = SettingsManager::ExtraSettingsOrNone();
    if (!extra) return;
    AddWindows(extra->windows);
    AddNameBackScene(extra->nameBackScene);
}

void WindowManager::FitScalerToScreen(Engine::CanvasScaler& scaler, int screenWidth, int screenHeight) {
    // A square screen counts as portrait: 1000 by 1000 gets the 945 by 2048 reference and a match
    // of 0.05, while 1920 by 1080 gets 2048 by 945 and 0.95.
    const bool landscape = screenWidth > screenHeight;
    scaler.uiScaleMode = Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight;
    scaler.referenceResolution = landscape ? Engine::Vector2{2048, 945} : Engine::Vector2{945, 2048};
    scaler.matchWidthOrHeight = landscape ? 0.95f : 0.05f;
}

void WindowManager::AddWindows(const WindowTemplateTable& table) {
    for (const auto& [name, window] : table)
        if (!windows.Add(name, window)) return;
}

void WindowManager::AddNameBackScene(const BackKeyTable& table) {
    for (const auto& [name, config] : table)
        if (!nameBackScene.Add(name, config)) return;
}

Engine::RectTransform* WindowManager::ParentalControlTransform() const {
    // Window::OpenWindow takes null as no gate, and leaves the new window where it was placed.
    return parentalControl ? parentalControl->transform() : nullptr;
}

void WindowManager::PlaySound(const std::string& clipName) {
    if (clipName.empty() || !SoundManager::instance()) return;
    SoundManager::instance()->Play(clipName, 1.f, 1.f, 0, false);
}

Window* WindowManager::OpenWindow(const std::string& windowName) {
    const Engine::Prefab* window = windows.Find(windowName);
    if (!window) {
        Engine::Log::Error("No window found with name " + windowName);
        return nullptr;
    }
    // The name is known here, but its prefab is unusable; this gets a message of its own to tell
    // it from a missing entry.
    if (!window->valid()) {
        Engine::Log::Error("Window is null for name " + windowName);
        return nullptr;
    }
    return Window::OpenWindow(*window);
}

void WindowManager::OpenWindowWithParentalControl(const std::string& windowName) {
    Engine::Ref<WindowManager> self(this);
    // The name is captured by value because the gate may run the action long after the caller's
    // string is gone.
    OpenParentalControlWithAction([self, windowName] {
        if (self) self->OpenWindow(windowName);
    });
}

void WindowManager::OpenParentalControlWithAction(std::function<void()> action) {
    PlaySound(parentalControlPopUpSoundName);
    if (!parentalControl) {
        Engine::Log::Error("The window manager has no parental gate; the guarded action stays locked.", gameObject());
        return;
    }
    // The routine is started on the gate, not on the manager, and the gate takes over the action.
    // Nothing guarded has run when this method returns.
    parentalControl->StartCoroutine(parentalControl->Init(std::move(action), nullptr));
}

void WindowManager::OpenNotification(const std::string& message) {
    PlaySound(parentalControlPopUpSoundName);
    if (!notification) return;
    // Off and on again: a banner already showing restarts its animation and its timer.
    if (notification->activeSelf()) notification->SetActive(false);
    // Activating runs the banner's OnEnable, which starts the pop-in and the closing timer; the
    // message is filled in right after.
    notification->SetActive(true);
    if (auto* banner = notification->GetComponent<TuvoNotification>())
        LocalizedText::ShowInCurrentLanguage(banner->message.get(), message);
}

void WindowManager::OpenLocalizedNotification(const std::string& textKey) {
    const LocalizationManager* localization = LocalizationManager::instance().get();
    // Without a localization manager the key itself is shown as the message.
    OpenNotification(localization ? localization->GetLocalizedSentence(textKey).sentence : textKey);
}

void WindowManager::PlayHideSound() { PlaySound(parentalControlHideSoundName); }

void WindowManager::ShowAndroidDialog() {
    if (androidDialog) androidDialog->ShowDialog();
}

// Returns the popup that the back key should close, or null when none is open. The checks run from
// front to back and the first match wins, so their order must follow what covers what on the
// canvas.
Engine::Component* WindowManager::GetActiveWindow() {
    // The exit question stands in front of everything, the gate and the banner included.
    if (androidDialog && androidDialog->exitDialog && androidDialog->exitDialog->IsShown())
        return androidDialog->exitDialog.get();
    if (notification && notification->activeSelf())
        if (auto* banner = notification->GetComponent<TuvoNotification>()) return banner;
    // From the request on: a back key during the gate's set-up frames cancels the gate.
    if (parentalControl && (parentalControl->IsShown() || parentalControl->IsSettingUp())) return parentalControl.get();
    // Open windows are recognised by name among the canvas's direct children, and the table's own
    // order decides which one is found first.
    for (const auto& [name, windowTemplate] : windows) {
        Engine::GameObject* open = DirectChildNamed(gameObject(), name);
        if (!open) continue;
        if (auto* window = open->GetComponent<Window>()) return window;
        // Something else under a window's name: the back key reports it by its type.
        return open->transform();
    }
    return nullptr;
}

void WindowManager::Update() {
    if (!Engine::Input::BackKeyDown()) return;
    // A press during a loading screen is ignored, so the key cannot start a second scene change on
    // top of the first.
    if (ScreenLoader::instance() && ScreenLoader::instance()->IsLoadingScreen()) return;
    if (!isBackButtonEnable) return;
    OnBackKey();
}

void WindowManager::OnBackKey() {
    if (Engine::Component* front = GetActiveWindow()) {
        CloseFrontPopup(front);
        return;
    }
    // A handler that returns true has used the press, and the scene stays.
    if (BackKeyHandlers::Offer()) return;
    GoBackFromScene();
}

// Closes each kind of popup through its own method, so that its animation, sound or answer runs.
// For a Window the call is virtual and reaches the subclass. A kind returned by GetActiveWindow
// without a branch here ends in the error log.
void WindowManager::CloseFrontPopup(Engine::Component* front) {
    if (auto* exit = dynamic_cast<ExitDialog*>(front))
        exit->AnswerNo();
    else if (auto* window = dynamic_cast<Window*>(front))
        window->CloseWindow();
    else if (auto* gate = dynamic_cast<ParentalControl*>(front))
        gate->Hide();
    else if (auto* banner = dynamic_cast<TuvoNotification*>(front))
        banner->CloseWindow();
    else
        Engine::Log::Error("No case found for a window " + TypeName(*front));
}

void WindowManager::GoBackFromScene() {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    if (!scene) return;
    const BackSceneLoadConfig* entry = nameBackScene.Find(scene->name());
    // In a scene without an entry the back key does nothing.
    if (!entry) return;
    // This name stands for the exit question and is not loaded as a scene, so it must be tested
    // before the two ways of loading.
    if (entry->backScene == kAndroidDialogScene) {
        ShowAndroidDialog();
    } else if (entry->withAnimation) {
        if (ScreenLoader::instance())
            ScreenLoader::instance()->MoveToScene(entry->backScene, ScreenTransitionDirection::Left, kBackSlideTime,
                                                  ScreenTransition::Slide, nullptr);
    } else {
        Engine::SceneManager::LoadScene(entry->backScene);
    }
}

}  // namespace TuvoCore
