// Cost of the UI systems for the play screen's strip: a horizontal scroll view holding 100
// thumbnails (an image each, with a picture child) laid out by a grid and a size fitter.
#include <benchmark/benchmark.h>

#include "engine/app/EngineContext.h"
#include "engine/base/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

using namespace Engine;

namespace {
struct Strip {
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

Strip BuildStrip(int thumbnails) {
    Screen::SetSize(1080, 1920);
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {945, 2048};
    scaler->matchWidthOrHeight = 0.05f;
    auto* view = GameObject::Create("Strip", canvasObject);
    view->transform()->Place({0.5f, 0}, {0.5f, 0}, {0, 0}, {945, 300});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    auto* content = GameObject::Create("Content", view);
    content->transform()->Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {0, 300});
    auto* grid = content->AddComponent<GridLayoutGroup>();
    grid->cellSize = {200, 250};
    grid->spacing = {20, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedRowCount;
    grid->constraintCount = 1;
    auto* fit = content->AddComponent<ContentSizeFitter>();
    fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < thumbnails; ++i) {
        auto* thumb = GameObject::Create("Thumb", content);
        thumb->AddComponent<Image>();
        auto* picture = GameObject::Create("Picture", thumb);
        picture->transform()->Stretch();
        picture->AddComponent<Image>()->raycastTarget = false;
    }
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->transform();
    scroll->vertical = false;
    Runtime::Step();
    return {scroll, content->transform()};
}

void BM_RaycastScrollOf100(benchmark::State& state) {
    EngineContext context;
    BuildStrip(100);
    const Vector2 point{540, 150};  // over a thumbnail in the middle of the strip
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        EventSystem::RaycastAll(point, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastScrollOf100);

void BM_LayoutScrollOf100(benchmark::State& state) {
    EngineContext context;
    BuildStrip(100);
    for (auto _ : state) LayoutRebuilder::RebuildAll();
}
BENCHMARK(BM_LayoutScrollOf100);

// A whole frame without drawing while a finger drags the strip: input, raycasts, scroll,
// layout, and the rest of the frame loop.
void BM_FrameWhileDraggingScrollOf100(benchmark::State& state) {
    EngineContext context;
    BuildStrip(100);
    Input::InjectPointerDown(0, {540, 150});
    Runtime::Step();
    float x = 540;
    for (auto _ : state) {
        x = x > 100 ? x - 3 : 900;
        Input::InjectPointerMove(0, {x, 150});
        Runtime::Step();
    }
}
BENCHMARK(BM_FrameWhileDraggingScrollOf100);
}  // namespace
