#pragma once

#include "game/shell/framework/IViewInner.h"

namespace nv {

class Label;
class ProgressBar;

// The loading screen on the way into a fishing place: one of its fish, a tip and a bar. Whoever starts
// the way calls PreReady, the scene manager brings the screen in, and the fishing session ends it by
// taking ValueTo to 1.
class View_Loading : public IViewInner {
public:
    static Ref<View_Loading> Instance();  // makes it, if need be
    static bool Run() { return _instance && _instance->Running(); }
    // The driver compiles the drawing of the screen's fish in the first frame that shows it, as the player
    // taps to go fishing. At the start one is drawn under the start screen, too small to see, and goes with
    // it.
    static void DrawAFishUnder(Ref<Node> startScreen);

    void PreReady();
    void YieldPreReady();   // PreReady and Ready, for a caller that does not wait
    RoutineHandle Ready();  // done when the screen has come in
    void ValueTo(float v);

    void In() override;

    Action m_BeforeCall;  // as the screen comes in
    Action m_EndCall;     // shortly before it goes

    // Cleared as the screen comes in. Quest popups wait until the fishing session sets it.
    static inline bool QuestTryShow = false;

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine _TryFish();
    void ShowFish(const std::string& fishId, int index, Ref<Node> model);
    void Init();
    Routine OnLoadingEnd();

    static inline Ref<View_Loading> _instance;

    Slot<ProgressBar> m_sprProgressFore{this, "m_sprProgressFore"};
    Slot<Node> m_tmFishParent{this, "m_tmFishParent"};
    Slot<Label> m_lblDes{this, "m_lblDes"};
    Ref<Node> m_tmFishMode;
    bool m_bLoadingEndRun = false;
};

}  // namespace nv
