#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Screen.h"
#include "engine/os/DeviceInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"
#include "support/EngineFixture.h"

// One empty scene on a screen of the test's choosing; the main camera follows the screen, as
// the runner keeps it. Objects are made from templates, so their fields are set before their
// creation steps run, as a scene builder's are.
class ScreenFittingFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Log::SetQuiet(true);
        Engine::Log::ClearCaptured();
        Engine::Runtime::Boot({{"Screen", [](Engine::Scene&) {}}});
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Engine::Log::SetQuiet(false);
    }

    static void SetScreen(int width, int height) {
        Engine::Screen::SetSize(width, height);
        Engine::DeviceInfo::SetScreenSize(width, height);
    }
    static std::string ScreenName(int width, int height) {
        return std::to_string(width) + "x" + std::to_string(height);
    }

    // A node carrying a T that `configure` sets up before the creation steps run.
    template <typename T>
    static T* Make(const std::function<void(T&)>& configure, Engine::GameObject* parent = nullptr) {
        Engine::Prefab prefab("Fitted", [&configure](Engine::GameObject* p) {
            Engine::GameObject* g = Engine::GameObject::Create("Fitted", p);
            configure(*g->AddComponent<T>());
            return g;
        });
        return Engine::Instantiate<T>(prefab, parent);
    }
};

inline bool Near(float a, float b) { return std::fabs(a - b) < 1e-4f; }

inline void ExpectScale(const Engine::RectTransform* t, float s) {
    EXPECT_NEAR(t->localScale.x, s, 1e-4f);
    EXPECT_NEAR(t->localScale.y, s, 1e-4f);
    EXPECT_NEAR(t->localScale.z, s, 1e-4f);
}
