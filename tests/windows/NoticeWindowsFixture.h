#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/Constants.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/os/AndroidBridge.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Button.h"
#include "scenes/WindowTable.h"
#include "windows/PopupLayerFixture.h"

using namespace TuvoCore;

// The popup layer with the game's real window table, and a desktop whose handlers are
// scripted: no process starts, and every view intent is written down.
class NoticeWindowsTest : public PopupLayerTest {
protected:
    void SetUp() override {
        PopupLayerTest::SetUp();
        Engine::PlayerPrefs::DeleteKey(TuvoCore::Constants::PreferenceKeys::kHideRateUsForever);
        Engine::AndroidBridge::ClearCalls();
        Engine::AndroidSystemRunner runner;
        runner.capture = [this](const std::vector<std::string>& argv) {
            Engine::ProcessOutput out;
            out.started = true;
            out.exitCode = 0;
            // xdg-mime query default x-scheme-handler/<scheme>
            if (argv.size() == 4 && argv[0] == "xdg-mime" && schemes.count(argv[3].substr(17)))
                out.output = "handler.desktop\n";
            return out;
        };
        runner.launch = [](const std::vector<std::string>&, std::string*) { return true; };
        runner.isOnPath = [](const std::string&) { return true; };
        Engine::AndroidBridge::SetRunner(runner);
    }
    void TearDown() override {
        Engine::AndroidBridge::SetRunner(Engine::AndroidSystemRunner{});
        Engine::AndroidBridge::ClearCalls();
        Engine::PlayerPrefs::DeleteKey(TuvoCore::Constants::PreferenceKeys::kHideRateUsForever);
        PopupLayerTest::TearDown();
    }
    void MakeServices() override {
        PopupLayerTest::MakeServices();
        manager()->AddWindows(WindowTable::Rows());
    }

    // The addresses handed to the system, each with whether a handler took it.
    static std::vector<std::pair<std::string, bool>> Opened() {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& call : Engine::AndroidBridge::Calls())
            if (call.name == "StartViewIntent") out.push_back({call.args.at(0), call.ok});
        return out;
    }

    template <typename W>
    W* Open(const std::string& name) {
        TuvoCore::Window* window = manager()->OpenWindow(name);
        return window ? dynamic_cast<W*>(window) : nullptr;
    }
    // The button of that name anywhere under `root`.
    static Engine::Button* ButtonNamed(Engine::GameObject* root, const std::string& name) {
        Engine::GameObject* found = root->FindDescendant(name);
        return found ? found->GetComponent<Engine::Button>() : nullptr;
    }
    // Clicks a button through its click listeners, as a tap on it would.
    static void Click(Engine::GameObject* root, const std::string& name) {
        Engine::Button* button = ButtonNamed(root, name);
        ASSERT_NE(button, nullptr) << name;
        button->Press();
    }
    // Answers the gate that is up, right or wrong, with real taps on the pad.
    void AnswerGate(bool right) {
        ASSERT_TRUE(gate()->IsShown());
        TypeOnPad(right ? gate()->RightAnswer() : WrongAnswer());
    }

    std::set<std::string> schemes{"https"};  // a desktop browser, no store app
};
