#pragma once

#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/shell/dialogs/CommonUIReminder.h"

namespace nv {

class ActivityInfo;
class Camera;
class ViewTiny_CommonMask;
class View_GameStartLoading;
class Widget;

// The boot object. It runs the start-up (PreStart_Chain.cpp), then lives on for the whole run as the host
// of the long-lived managers and of routines that must outlive a window or a scene. It also tells the
// player what they are short of, and leaves notifications when the game is paused (PreStart_Services.cpp).
class PreStart : public Component {
public:
    static Ref<PreStart> Instance() { return _instance; }
    static Ref<Node> m_goEvt() { return _instance->_goEvt; }  // carries the managers

    // Also works without a boot scene, so that rules can be tested without one.
    static RoutineHandle GoCoroutine(Routine routine);
    static void EndCoroutine(const RoutineHandle& routine) { routine.Stop(); }
    static Routine WaitNet(float seconds, Action action);

    // In interface units; the first two are rounded up.
    static int ScreenWidth();
    static int ScreenHeight();
    static float fScreenWidth();
    static float fScrrenHeight();
    static float ActiveHeight();  // the interface root's, in units
    static void ReSizeFullScreen(Ref<Widget> texture);

    // Repeats what start-up derives from the save, after a cloud save has replaced that.
    static void ReLoad();

    static void WeXo_EnergyMark();
    static void WeXo_JewelMark(int count, Action action = {});
    static void WeXo_GoldMark(Action unused = {});
    template <class... Args>
    static void EasySmallMark(std::string_view key, const Args&... args) {
        CommonUIReminder::ShowCommonMark(key, "", {}, args...);
    }

    void CommonMarkDestroy(bool scaleCtrl);
    Ref<ActivityInfo> AddShopCompent();

    static inline float GameLoadPercent = 0;  // from 0 to 1
    static inline bool FirstGuide = false;    // a new player, who starts in the first place
    static inline bool iszqw_one = false;     // the lead tutorial has prepared its overlay
    static inline DateTime m_currServerTime;  // as the fortune wheel last fetched it

    bool loadfinish = false;
    Ref<ViewTiny_CommonMask> commonMask;  // the guide mask that the tutorial opened last

    Slot<Node> UIRoot{this, "UI Root"};
    Slot<Node> UIRoot3D{this, "UI Root 3D"};
    Slot<Camera> UI_camera{this, "UI_camera"};
    Slot<Camera> UI_camera3D{this, "UI_camera3D"};

private:
    void OnCreate() override;
    void OnStart() override { StartRoutine(StartUp()); }
    void OnAppPause(bool paused) override;

    Routine StartUp();
    void _Load_LoadingView();
    void _UpdateProgress_GameLoad();
    void _ActGameStartTo();
    static bool InTestScene();

    // The chain's steps, in order.
    Routine _Load1_AddCommonScripts();
    Routine _Load_Sound();
    Routine _Load_Option();
    Routine _Load_ReadBaseFont();
    Routine _Load_ReadBaseData();
    Routine _Load_AllInfoLoad();
    Routine _LoadNetBoard();
    Routine _LoadNetImage();
    Routine _LocalizeMutilLang();
    Routine _LoadEnd();
    void _PreInitAd();

    static inline Ref<PreStart> _instance;

    Slot<Node> _goEvt{this, "evt"};
    Slot<View_GameStartLoading> m_UILoading{this, "View_GameStartLoading"};
    float _fIdxLoading = 1;
    bool _bPreInitAd = false;  // the iOS path's server time is later than the default date
};

}  // namespace nv
