#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Slot.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/ScrollView.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// The row of tanks along the bottom of the aquarium. It also clears the screen for watching, on request
// or when the player has been idle, and takes the player from one tank to another.
class ViewInner_Aquarium : public IViewInner {
public:
    static constexpr float kSlideSeconds = 0.335f;
    static inline Ref<ViewInner_Aquarium> Instance;

    void Show();
    // Rebuilds the cards and the list of fish, and opens that.
    void UpdateItem();
    // Changes the tank being viewed, behind a door.
    void Enter(std::string tank);
    // Puts back the buttons that any card has out.
    void ScaningOtherItemsBtn();
    void PlayOutAquaAnima();

private:
    enum class WatchMode { WM1_FullScreen, WM2_NotFull, Leaving };

    void OnCreate() override;
    void OnUpdate() override;
    Routine EnterIn(std::string tank);
    void ScrollEnd();
    void _ClickBlankPos();
    void _FullScreenIn();
    void _FullScreenOut();
    void SlideBars(bool in);
    bool IsInUse() const;

    Slot<Grid> m_grid{this, "grid"};
    Slot<ScrollView> m_scrollView{this, "view"};
    Slot<Node> m_tmBottom{this, "bar"};
    Slot<OnclickEnhance> m_btnFullScreen{this, "fullScreen"};
    Slot<HitArea> m_btnBlank{this, "blank"};

    WatchMode _eWatchMode = WatchMode::WM2_NotFull;
    float _fTimeAutoFullCur = 0;
};

}  // namespace nv
