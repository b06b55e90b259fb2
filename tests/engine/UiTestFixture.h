#pragma once
#include <gtest/gtest.h>

#include "engine/base/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "support/EngineFixture.h"

// An empty engine, a known screen and a root canvas of scale 1 covering it.
class UiTestFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::Screen::SetSize(1000, 2000);
        canvasObject = Engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
    }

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
