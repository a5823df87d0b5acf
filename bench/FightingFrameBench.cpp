// One frame of a fight in the whole game, up to where the graphics driver takes over. The budget is 1 ms
// and 60 draw calls.

#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/render/FrameCollector.h"
#include "engine/scene/Frame.h"
#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/items/EquipInfo.h"
#include "pilot/Angler.h"

namespace nv {
namespace {

// The fish stays strong and far, so that the fight lasts as long as the measuring does.
void KeepFighting() {
    TargetFishInfo::m_fCurHP = TargetFishInfo::m_fHP;
    TargetFishInfo::m_fVirDist = Clamp(TargetFishInfo::m_fVirDist, 25.f, 40.f);
    ViewInGame_MainCtrl& reel = *InGameUICtrl::GetCtrl_Main();
    const float tension = EquipInfo::m_fCurTensRate;
    if (reel.m_bReelBtnDn ? tension > 0.85f : tension < 0.5f) reel.OnReelPress(!reel.m_bReelBtnDn);
}

void FightingFrame(benchmark::State& state) {
    static Pilot& pilot = *new Pilot({.save = PreparedSave::Named("level7")});
    if (!InGameStateCtrl::IsFighting()) {
        Angler angler(pilot);
        angler.GoFishing(1);
        angler.Cast();
        angler.Fight(InGameStateCtrl::IsFighting);
    }

    FrameCollector collector;
    int mostDraws = 0;
    for (auto _ : state) {
        KeepFighting();
        Frame::Run(Time::kStep, [&] { collector.Collect(); });
        mostDraws = std::max(mostDraws, collector.DrawCalls());
    }
    if (!InGameStateCtrl::IsFighting()) state.SkipWithError("the fight ended");
    state.counters["draws"] = mostDraws;
}

BENCHMARK(FightingFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->Repetitions(9)
    ->ReportAggregatesOnly();

}  // namespace
}  // namespace nv
