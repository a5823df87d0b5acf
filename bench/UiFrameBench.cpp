// One frame of a busy interface, up to where the graphics driver takes over: 2,000 live nodes, 300 of
// them visible widgets. The budget is 0.5 ms and 10 draw calls.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/render/FrameCollector.h"
#include "engine/scene/Scene.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "support/UiStage.h"

namespace nv {
namespace {

// Six columns of cells, each of five nodes that are all widgets.
std::string Page(int cells, int y) {
    std::string xml = fmt::format(
        R"(<Panel name="page" pos="0 {}" clip="640 1100"><Grid name="grid" pivot="Center" columns="6" cell="104">)",
        y);
    for (int i = 0; i < cells; ++i) {
        xml += R"(<Sprite name="cell" sprite="card" size="100"><Button/>
            <Sprite name="icon" sprite="iconGold" size="50"/>
            <Label name="title" text="Perch 河鲈" pos="0 34" width="90" fontSize="16" outline="#036"/>
            <Sprite name="dot" sprite="redDot" size="20" pos="38 38"/>
            <Label name="count" text="12,480" pos="0 -34" fontSize="18"/></Sprite>)";
    }
    return xml + "</Grid></Panel>";
}

enum class Load { Still, Scrolling, ChangingTree };

void UiFrame(benchmark::State& state, Load load) {
    const UiStage stage(Page(60, 0) + Page(340, 8000));
    const Ref<Node> grid = stage["grid"];
    const Ref<Node> dot = stage["dot"];
    Label& counter = stage.Get<Label>("count");
    state.counters["nodes"] = double(Scene::ActiveNodes().size());
    state.counters["visible"] = double(VisibleWidgets().size());
    FrameCollector collector;
    for (auto _ : state) {
        const int frame = Time::FrameCount();
        counter.SetText(std::to_string(frame));
        if (load == Load::Scrolling) grid->SetLocalY(float(frame % 20));
        if (load == Load::ChangingTree) dot->SetActive(frame % 2 == 0);
        Frame::Run(Time::kStep, [&] { collector.Collect(); });
    }
    state.counters["draws"] = collector.DrawCalls();
}

BENCHMARK_CAPTURE(UiFrame, Still, Load::Still)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UiFrame, Scrolling, Load::Scrolling)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UiFrame, ChangingTree, Load::ChangingTree)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv
