#pragma once

#include <vector>

#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class GoFishingBaseItem;
class HitArea;
class OnclickEnhance;

// The list of fishing places: nine cards on a sea chart of two pages.
class ViewTiny_GoFishing : public IView_Tiny {
public:
    static inline Ref<ViewTiny_GoFishing> Instance;

    void In() override;
    void OnTinyEscape() override;
    void Exit();

    // Draws every card anew from the player's level and purchases. The selected place stays as it is.
    void CreateAllPlace();

    // Each holds a card named by its index.
    Slots<Node> m_arrTmFishingParent{this, "m_arrTmFishingParent"};

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void ShowPage(int page, bool shown);
    void PageByDragging(HitArea& area);
    void OnDragOver();
    void TurnTo(int page);
    void _ShowPanelInAnima(bool bIn);
    Routine _OnBack();

    Slot<Node> m_tmPages{this, "m_tmPages"};
    Slot<Node> m_contest{this, "m_contest"};
    Slots<HitArea> m_objBgList{this, "m_objBgList"};
    Slot<OnclickEnhance> m_btnNextPage{this, "m_btnNextPage"};
    Slot<OnclickEnhance> m_btnFirstPage{this, "m_btnFirstPage"};

    std::vector<Ref<GoFishingBaseItem>> m_listGoFishingItem;
    float disCnt = 0;  // how far the finger has been dragged sideways
};

}  // namespace nv
