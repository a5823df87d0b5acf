#pragma once

#include <array>

#include "engine/render/Animation.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"
#include "game/presentation/SceneEnvCtrlV2.h"
#include "game/shell/framework/IView_UI.h"

namespace nv {

// The painted house behind the home menu. It passes through day, dusk and night every ten minutes, keeps
// the menu's gifts and its title moving, and brings in the top bar and the fish with it.
class UI_House : public IView_UI {
public:
    using DayState = SceneEnvCtrlV2::DayState;

    static inline Ref<UI_House> Instance;

    // Takes away the start-up screen, in a moment, if it is still there.
    static void DismissStartScreen();

    void InitHouseIn() { In(); }
    void In() override;

    DayState m_eCurrDayState = DayState::baitian;
    Slot<Picture> m_waterTex{this, "m_waterTex"};  // the water under the house, where the player's fish swim

private:
    // Turns a gift icon when it runs out.
    struct GiftTimer {
        float left;
        float reload;
        bool due;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void InitializeHouse();
    void _FitMode();
    void ChangeHouse();
    void _UpdateDay(DayState state);
    void _BlendChange();

    void _CommonTop();
    void _FishTank();
    void PlayGiftAnim(std::size_t gift);
    Routine PlayTitle();

    void _DragHouseStart();
    void _DragHouseBg(Vec2 delta);
    void _DragHouseEnd();

    Slot<Node> m_scenery{this, "m_scenery"};
    Slot<Picture> m_texMainBg{this, "m_texMainBg"};
    Slot<Picture> m_texMinorBg{this, "m_texMinorBg"};  // in front: the hour that is fading
    Slot<Grid> m_clouds{this, "m_clouds"};
    Slot<HitArea> m_dragArea{this, "m_dragArea"};
    Slots<Animation> m_gifts{this, "m_gifts"};
    Slots<Animation> m_titleParts{this, "m_titleParts"};
    std::array<GiftTimer, 3> m_giftTimers{{{2, 0, true}, {0.15f, 0.15f, false}, {0.25f, 0.25f, false}}};
    RoutineHandle m_title;
    float _fCheckIt = 0;  // since the clock was last read
    float _fDragStartX = 0;
};

}  // namespace nv
