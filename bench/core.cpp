/*
 * Times the engine's basic scene work: a whole step over many updating objects or running tweens,
 * following a Ref, and finding a component by type. Each benchmark makes its own EngineContext
 * before any object, and builds its scene outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/app/EngineContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Tween.h"

using namespace Engine;

namespace {
// Update does almost nothing, so the frame time is mostly the engine's cost of reaching each
// object.
class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += 1.f; }
};
class Other : public Component {};

void FrameWithUpdatingObjects(benchmark::State& state) {
    EngineContext context;
    for (int i = 0; i < state.range(0); ++i) GameObject::Create("o")->AddComponent<Spinner>();
    // One untimed step keeps first-frame work out of the measurement.
    Runtime::Step();
    for (auto _ : state) Runtime::Step();
}
BENCHMARK(FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

void FrameWithRunningTweens(benchmark::State& state) {
    EngineContext context;
    for (int i = 0; i < state.range(0); ++i) {
        auto* g = GameObject::Create("t");
        // Endless loops keep the half-second tweens running however many steps are timed.
        Tweens::MoveBy(g, {10, 0, 0}, 0.5f).SetLoops(-1, LoopType::PingPong);
    }
    Runtime::Step();
    for (auto _ : state) Runtime::Step();
}
BENCHMARK(FrameWithRunningTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void RefDereference(benchmark::State& state) {
    EngineContext context;
    Ref<GameObject> ref(GameObject::Create("r"));
    for (auto _ : state) benchmark::DoNotOptimize(ref.get());
}
BENCHMARK(RefDereference);

void GetComponentOnFourComponents(benchmark::State& state) {
    EngineContext context;
    auto* g = GameObject::Create("g");
    g->AddComponent<Other>();
    g->AddComponent<Other>();
    // Added last, so a search in order of adding passes both Others first.
    g->AddComponent<Spinner>();
    for (auto _ : state) benchmark::DoNotOptimize(g->GetComponent<Spinner>());
}
BENCHMARK(GetComponentOnFourComponents);
}  // namespace
