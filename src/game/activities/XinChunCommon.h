#pragma once

namespace nv {

struct RedPackData;

// The New Year activity: seven daily tasks pay knots, knots open red packets, and those hold fireworks.
// Its state is in the main save.
class XinChunCommon {
public:
    static constexpr const char* m_XinChunjie = "XinChun_jie";  // the knot's id

    // Resets the tasks on a new day.
    static void InitXinChunActivity();
    static void RefreshXinChunQuest();

    static void UpdateSignIn();
    static void UpdateDailyQuest();
    static void UpdateAllFishingInfo(int Rare);

    // Fireworks sell for money until their event ends. Those that the player holds outside it (bought or
    // delivered too late for it, or kept past its end) are lit as ever, from the home menu's New Year button.
    static bool FireWorksOnSale();

    // Whether there is something to collect, to open, or to let off.
    static bool KnotGetActivityShow();
    static bool RedPackGetActivityShow();
    static bool FireWorkGetActivityShow();
    // Whether the home menu's New Year button, which it says is showing or not, gets a dot.
    static bool GiveXinChunShowActivity(bool buttonShown);

    // Adds knots, and tells the player. The caller saves.
    static void GiveXinChunjie(int Count);
    static void ShowKnots(int Count);
    // Pays a task's knots and marks them collected, saved together. False, and nothing paid, for a task
    // short of its goal or collected already.
    static bool CollectTask(int task, int knots);
    // Opens a red packet: its knots for its fireworks, jewels and gold, saved at once. False, and nothing
    // changed, for a packet already opened or one that the player lacks the knots for.
    static bool GiveRedPack(const RedPackData& data);
};

}  // namespace nv
