/*
 * Drives one shared game by script and measures work on the calling thread's processor clock.
 * Starting a fight and making a trip both act on that same game, so each goes on from the state
 * the last one left. A fight is started first, then kept going frame by frame.
 */
#include "WholeGame.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include "game/fishing/InGameStateCtrl.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/items/EquipInfo.h"
#include "pilot/Angler.h"

namespace nv::WholeGame {
namespace {

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// A variable set to empty counts as unset.
bool OnASlowDisk() {
    const char* folder = std::getenv("NUVIFIN_SLOW_DISK");
    return folder && *folder;
}

Pilot& Game() {
    // Allocated and never deleted, so the game's teardown does not run at process exit.
    static Pilot& pilot = *new Pilot({
        .game = {.dataDirectory = OnASlowDisk() ? std::getenv("NUVIFIN_SLOW_DISK") : ""},
        .save = PreparedSave::Named("rich"),
        .diskKeepsUp = false,
    });
    return pilot;
}

void StartFight() {
    Angler angler(Game());
    if (InGameStateCtrl::IsFighting()) return;
    angler.GoFishing(1);
    angler.Cast();
    angler.Fight(InGameStateCtrl::IsFighting);
}

void KeepFighting() {
    TargetFishInfo::m_fCurHP = TargetFishInfo::m_fHP;
    TargetFishInfo::m_fVirDist = Clamp(TargetFishInfo::m_fVirDist, 25.f, 40.f);
    ViewInGame_MainCtrl& reel = *InGameUICtrl::GetCtrl_Main();
    const float tension = EquipInfo::m_fCurTensRate;
    // Two thresholds keep the button from flickering: a held reel is let go above 0.85, a free one
    // pressed below 0.5. At 0.7 either stays as it is.
    if (reel.m_bReelBtnDn ? tension > 0.85f : tension < 0.5f) reel.OnReelPress(!reel.m_bReelBtnDn);
}

void MakeTrip() {
    Game().Run("home\nwait 2");
    // Each opened by its button, but the wheel, which no button of home reaches on this server.
    constexpr std::pair<const char*, const char*> kWindows[] = {
        {"tap bottomRight/bag", "back"},   {"tap bottomRight/handbook", "back"},
        {"tap toggle\ntap chest", "back"}, {"rewards wheel", "tap second/**/close"},
        {"tap recharge", "back"},          {"tap bottomRight/aquarium", "back"}};
    // The first pair becomes "tap bottomRight/bag", "wait 4", "back", "wait 4", one command a
    // line.
    for (const auto& [open, close] : kWindows) Game().Run(fmt::format("{}\nwait 4\n{}\nwait 4", open, close));
    Game().Run("recover\nfish 3");
}

double Milliseconds(const std::function<void()>& work) {
    const double start = ThreadMilliseconds();
    work();
    return ThreadMilliseconds() - start;
}

}  // namespace nv::WholeGame
