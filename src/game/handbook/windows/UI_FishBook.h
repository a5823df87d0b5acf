#pragma once

#include <string>
#include <vector>

#include "engine/ui/Widget.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Anima_BookIcon;
class Animation;
class Grid;
class Label;
class OnclickEnhance;
class ScrollBar;
class ScrollView;
class ViewItem_BookMain;
class ViewItem_BookSub;
class ViewTiny_HandBookFishInfo;

// The handbook. Page 0 is the catalogue of books, and page p shows the fish of book p - 1. A page with
// first-catch rewards waiting dims, and reveals those fish one by one.
class UI_FishBook : public IView_Tiny {
public:
    // Makes the window if there is none.
    static Ref<UI_FishBook> Instance();

    // The number of species whose first-catch reward is waiting.
    static int PopBookNew();

    // The opener holds the input lock; it is released once the window has faded in.
    void Show(bool manual = false);
    void Exit();
    void OnTinyEscape() override;

    // `bDir` is true towards lower pages. A book without a page leaves the window where it is.
    void OnViewToSub(int iMainIndex, bool bDir, bool bComeFromCatalog);
    void _OnBack_Inner();
    bool IsOnCatalogue() const { return _iCurPage == 0; }

    // For the cells.
    void OnPageDrag(Vec2 delta);
    void ForBiddenDrag();
    void OnRequestFishInfo(const std::string& strFishId, bool bGotFish);
    void OnRewardClaimed(int book);

    Action m_actDefultIn;   // at the end of Show
    Action m_actDefultOut;  // during Exit

private:
    void OnCreate() override;
    void OnUpdate() override { _bTempTime -= Time::Delta(); }
    void OnDestroy() override;
    void _Init();
    Routine BuildFishCells();
    std::vector<Ref<ViewItem_BookSub>> WaitingCells(int book) const;
    Routine RevealRewards(int book, float delay);

    // UI_FishBook_Pages.cpp
    void BindPageControls();
    void Turn(bool bDir);
    void _ShowCatalogPage();
    void _ShowArrowActive();
    void SetChangeBetweenMainAndSub(bool bShow);
    Routine _ShowGridAnima(bool bIn);
    Routine _ShowPageAnima(int out, bool bDir, int in, bool bComeFromCatalog);
    void _PlayFadeOutAnima(int slot, int kept);

    Slot<Node> m_tmMain{this, "m_tmMain"};
    Slot<OnclickEnhance> m_btnLeftArrow{this, "m_btnLeftArrow"};
    Slot<OnclickEnhance> m_btnRightArrow{this, "m_btnRightArrow"};
    Slot<OnclickEnhance> m_btnDownArrow{this, "m_btnDownArrow"};
    Slot<OnclickEnhance> m_btnBackCateLog{this, "m_btnBackCateLog"};
    Slot<ScrollView> _panelSV{this, "_panelSV"};
    Slot<ScrollBar> m_tmScrollViewBar{this, "m_tmScrollViewBar"};
    Slot<Grid> m_gridMain{this, "m_gridMain"};
    Slot<Node> m_tmPercentTotal{this, "m_tmPercentTotal"};
    Slot<Label> m_AllSchedule_Book{this, "m_AllSchedule_Book"};
    Slot<Node> m_tmTopSub{this, "m_tmTopSub"};
    Slot<Anima_BookIcon> m_strip{this, "strip"};
    Slot<Label> m_lblTopPlace{this, "m_lblTopPlace"};
    Slot<Label> m_lblNum{this, "m_lblNum"};
    Slot<Label> m_lblLevel{this, "m_lblLevel"};
    Slot<Label> m_lblCurPage{this, "m_lblCurPage"};
    Slot<Label> m_lblTotalPage{this, "m_lblTotalPage"};
    Slots<Widget> m_arrTmSubItems{this, "m_arrTmSubItems"};
    Slot<Animation> m_animPage{this, "m_animPage"};
    Slot<Widget> m_sprBg{this, "m_sprBg"};  // the veil

    std::vector<Ref<ViewItem_BookMain>> _listMainHandBook;
    std::vector<std::vector<Ref<ViewItem_BookSub>>> _listSubBook;
    Ref<ViewTiny_HandBookFishInfo> m_viewInfo;
    int _iCurPage = 0;
    float _bTempTime = 0;  // drags are ignored while it is above 0
    bool m_hasCells = false;
};

}  // namespace nv
