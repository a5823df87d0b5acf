// One frame of a fight in the whole game: up to where the graphics driver takes over, and then drawn.

#include <algorithm>
#include <ctime>
#include <vector>

#include <benchmark/benchmark.h>

#include "WholeGame.h"
#include "engine/host/Screen.h"
#include "engine/host/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameCollector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/fishing/InGameStateCtrl.h"

namespace nv {
namespace {

void FightingFrame(benchmark::State& state) {
    WholeGame::StartFight();
    FrameCollector collector;
    std::vector<double> times;
    int mostDraws = 0;
    for (auto _ : state) {
        WholeGame::KeepFighting();
        times.push_back(
            WholeGame::Milliseconds([&] { Frame::Run(Time::kStep, [&] { collector.Collect(); }); }));
        mostDraws = std::max(mostDraws, collector.DrawCalls());
    }
    if (!InGameStateCtrl::IsFighting()) return state.SkipWithError("the fight ended");
    std::ranges::sort(times);
    state.counters["frame_ms_median"] = times[times.size() / 2];
    state.counters["frame_ms_p99"] = times[times.size() * 99 / 100];
    state.counters["draw_calls"] = mostDraws;
}
BENCHMARK(FightingFrame)->Unit(benchmark::kMillisecond)->Iterations(5000);

// Processor time of all threads, since a software renderer has its own.
double MillisecondsToDraw(Window& window) {
    constexpr int kFrames = 30;
    window.Capture();  // loads the pictures and the shaders
    const std::clock_t start = std::clock();
    for (int i = 0; i < kFrames; ++i) window.Capture();
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kFrames;
}

// A camera that hides all the others, and sees nothing but what is put under it.
Ref<Node> CreateBareCamera() {
    const Ref<Node> node = Node::Create("BareCamera");
    node->SetPosition({0, -9000, 0});
    const Ref<Camera> camera = node->AddComponent<Camera>();
    camera->depth = 100;
    camera->orthographic = true;
    camera->farClip = 2;
    camera->layers = LayerMask::Of({node->GetLayer()});
    return node;
}

void AddFullScreenLayer(Ref<Node> camera) {
    const MaterialPtr material = Material::Create("Custom/WC_Sky");
    material->SetMainTexture(Texture::Load("Map/Sky/Day"));
    material->SetTexture("_Texture2", Texture::Load("Map/Sky/Dusk"));
    material->SetFloat("_Blend", 0.5f);
    const Ref<MeshRenderer> quad = MeshRenderer::Create("Layer", Mesh::Quad(), camera);
    quad->SetMaterial(material);
    quad->GetNode().SetLocalPosition({0, 0, 1});
    quad->GetNode().SetLocalScale(2);
}

// In blended, twice-textured full-screen layers, a unit that holds from one machine to the next. Clearing the
// screen and reading it back are taken off both sides.
void DrawnFightingFrame(benchmark::State& state) {
    WholeGame::StartFight();
    Window window(
        {.width = Screen::Width(), .height = Screen::Height(), .offscreen = true, .asInPlay = true});
    // The clock counts every thread's time, the readying of the ways of drawing too.
    while (Shader::IsPreparing()) window.DrawFrame();
    for (auto _ : state) {
        const double fight = MillisecondsToDraw(window);
        const Ref<Node> camera = CreateBareCamera();
        const double bare = MillisecondsToDraw(window);
        AddFullScreenLayer(camera);
        const double layer = MillisecondsToDraw(window);
        camera->Destroy();
        state.counters["frame_layers"] = (fight - bare) / (layer - bare);
    }
}
BENCHMARK(DrawnFightingFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace nv
