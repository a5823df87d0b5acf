#pragma once

namespace nv {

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

    // Whether there is something to collect, to open, or to let off.
    static bool KnotGetActivityShow();
    static bool RedPackGetActivityShow();
    static bool FireWorkGetActivityShow();
    // Whether the home menu's New Year button, which it says is showing or not, gets a dot.
    static bool GiveXinChunShowActivity(bool buttonShown);
};

}  // namespace nv
