#pragma once
#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"

// An empty engine, a known screen and a root canvas of scale 1 covering it.
class UiTestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Shutdown();
        Engine::Screen::Reset();
        Engine::Screen::SetSize(1000, 2000);
        canvasObject = Engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
    }
    void TearDown() override { Engine::Runtime::Shutdown(); }

    // A child rectangle with point anchors at `anchor`, pivot `pivot`.
    static Engine::RectTransform* Box(const char* name, Engine::GameObject* parent, Engine::Vector2 size,
                                      Engine::Vector2 position = {0, 0}, Engine::Vector2 anchor = {0.5f, 0.5f},
                                      Engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* g = Engine::GameObject::Create(name, parent);
        g->transform()->Place(anchor, pivot, position, size);
        return g->transform();
    }

    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
};
