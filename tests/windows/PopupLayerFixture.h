#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameExtraSettings.h"
#include "core/SettingsManager.h"
#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/os/SystemDialog.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "scenes/WindowManagerTemplate.h"
#include "startup/GameSettingsValues.h"
#include "support/EngineFixture.h"
#include "windows/ParentalControl.h"
#include "windows/TuvoNotification.h"
#include "windows/Window.h"
#include "windows/WindowManager.h"

using namespace TuvoCore;

// A window that closes at once, as most popups do.
class PlainWindow : public TuvoCore::Window {
public:
    // The base part runs first and the end follows in the same call, with no animation between
    // them, so tests need not wait for a closing phase.
    void CloseWindow() override {
        Window::CloseWindow();
        CloseWindowEnd();
    }
};

// The popup layer alone: the window manager from its real template, the sound service (every
// played clip name is recorded) and a settings holder whose close sound is "window_close".
// Scenes are named after the game's, so the back-scene table can be exercised.
class PopupLayerTest : public EngineFixture {
protected:
    static constexpr const char* kDefaultClose = "window_close";

    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Log::ClearCaptured();
        Engine::Log::SetQuiet(true);
        Engine::Screen::SetSize(720, 1280);
        Engine::SystemDialog::ClearScript();
        Engine::SystemDialog::ClearShown();
        soundToken_ = TuvoCore::SoundManager::playCalled().Add(
            [this](const std::string& clip, float, float, int32_t, bool) { sounds.push_back(clip); });
    }
    void TearDown() override {
        TuvoCore::SoundManager::playCalled().Remove(soundToken_);
        EngineFixture::TearDown();
        Engine::Log::SetQuiet(false);
    }

    // Boots scenes named like the game's; the first one brings up the services.
    void Boot(std::vector<std::string> sceneNames = {"Home", "CharacterSelect", "Play"}) {
        std::vector<Engine::SceneEntry> list;
        for (size_t i = 0; i < sceneNames.size(); ++i) {
            const bool first = i == 0;
            // The builder outlives this call, since a later scene change runs it. That is why
            // first and the name are copied into it instead of being held by reference.
            list.push_back({sceneNames[i], [this, first, name = sceneNames[i]](Engine::Scene&) {
                                auto* canvas = Engine::GameObject::Create("Canvas");
                                canvas->AddComponent<Engine::Canvas>();
                                Engine::GameObject::Create(name + "Screen", canvas)->transform()->Stretch();
                                if (first) MakeServices();
                            }});
        }
        Engine::Runtime::Boot(std::move(list));
        Engine::Runtime::Step();
        // Cleared after the first step, so clips played while the services come up do not count in
        // a test's expectations.
        sounds.clear();
    }

    virtual void MakeServices() {
        Engine::GameObject::Create("SoundManager")->AddComponent<TuvoCore::SoundManager>();
        auto extra = std::make_shared<TuvoCore::GameExtraSettings>();
        extra->defaultCloseWindowSound = kDefaultClose;
        auto* holder = Engine::GameObject::Create("SettingsManager")->AddComponent<TuvoCore::SettingsManager>();
        holder->settings = GameSettingsValues::MainSettings();
        holder->extraSettings = extra;
        Engine::Instantiate(WindowManagerTemplate::Template(), nullptr);
    }

    TuvoCore::WindowManager* manager() const { return TuvoCore::WindowManager::instance().get(); }
    TuvoCore::ParentalControl* gate() const { return manager()->parentalControl.get(); }
    Engine::GameObject* canvas() const { return manager()->gameObject(); }

    // A window template of that name whose copy closes at once.
    static Engine::Prefab PlainTemplate(const std::string& name, const std::string& openSound = "window_open",
                                        const std::string& closeSound = "") {
        return Engine::Prefab(name, [name, openSound, closeSound](Engine::GameObject* parent) {
            auto* object = Engine::GameObject::Create(name + " (built)", parent);
            object->transform()->Stretch();
            auto* window = object->AddComponent<PlainWindow>();
            window->openWindowSoundName = openSound;
            window->closeWindowSoundName = closeSound;
            return object;
        });
    }
    void AddWindows(const std::vector<std::string>& names) {
        TuvoCore::WindowTemplateTable table;
        for (const auto& n : names) table.Add(n, PlainTemplate(n));
        manager()->AddWindows(table);
    }

    // Finds a direct child of the popup canvas, or null. A child whose destruction has been
    // requested still sits in the list until the frame ends, so it is skipped and a closed window
    // counts as gone at once.
    Engine::GameObject* OpenChild(const std::string& name) const {
        for (const auto& child : canvas()->children())
            if (child->name == name && !child->destroyRequested()) return child.get();
        return nullptr;
    }
    // Names come in sibling order, the order in which the children are drawn, so a test can
    // compare the stacking as well as the presence.
    std::vector<std::string> ChildNames() const {
        std::vector<std::string> names;
        for (const auto& child : canvas()->children())
            if (!child->destroyRequested()) names.push_back(child->name);
        return names;
    }
    int Count(const std::string& clip) const {
        int n = 0;
        for (const auto& s : sounds) n += s == clip ? 1 : 0;
        return n;
    }

    // Brings the gate up with a right-answer action that counts its runs.
    void RaiseGate() {
        manager()->OpenParentalControlWithAction([this] { ++guardedRuns; });
        Frames(2);
        ASSERT_TRUE(gate()->IsShown());
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Runtime::Step();
    }
    static void BackKey() {
        Engine::Input::InjectBackKey();
        Engine::Runtime::Step();
    }
    // Screen position of a button's centre.
    static Engine::Vector2 Centre(const Engine::Button* button) { return button->transform()->position(); }
    static void Tap(Engine::Vector2 p, int finger = 0) {
        Engine::Input::InjectPointerDown(finger, p);
        Engine::Input::InjectPointerUp(finger, p);
    }
    // Taps the digits of `answer` on the gate's pad and then its submit key, a frame each.
    void TypeOnPad(int answer) {
        for (Engine::Button* key : gate()->KeysFor(answer)) {
            Tap(Centre(key));
            Frames(1);
        }
    }
    // Never the product: the gate refuses it.
    int WrongAnswer() const { return gate()->RightAnswer() + 1; }

    std::vector<std::string> sounds;
    // Raised only by the action that RaiseGate hands over, so 0 means the guarded action has not
    // run.
    int guardedRuns = 0;

private:
    Engine::EventToken soundToken_ = 0;
};
