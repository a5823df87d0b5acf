#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/framework/IViewItem.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class Grid;
class OnclickEnhance;
class RenwuItem;
class ScrollView;
struct MapData;

// A quest of a chain: done, running or not begun. Only the first two can be tapped.
class ViewItem_MainQuest : public IViewItem {
public:
    void Init(int idx, std::shared_ptr<RenwuItem> quest, Action onTap);
    // The index of the chain's running quest; -1 when there is none.
    void UpdateData(int currDoingQuestIdx);

private:
    int m_iItemIndex = 0;
    std::shared_ptr<RenwuItem> m_data;
};

// A place, with how far its chain has come.
class ViewItem_MapQuest : public IViewItem {
public:
    void Init(const MapData& place, Action onTap);
    void SetSelected(bool selected);
};

// A look back over the main quests of every place. Nothing opens it at present.
class ViewTiny_MainQuest : public IView_Tiny {
public:
    void ShowIt();
    void CloseIt();
    void In() override;
    void OnTinyEscape() override { CloseIt(); }

private:
    void OnCreate() override;
    void _SelectPlace(int index);
    void _ShowQuestZ(std::shared_ptr<RenwuItem> quest);
    void _UpdateQuestList();

    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Grid> m_gridByPlace{this, "m_gridByPlace"};
    Slot<Grid> m_gridByQuest{this, "m_gridByQuest"};
    Slot<ScrollView> m_scorllQuestList{this, "m_scorllQuestList"};

    std::vector<Ref<ViewItem_MapQuest>> _listPlaceCache;
    std::vector<Ref<ViewItem_MainQuest>> _listQuestCache;
    std::string m_strCurrMapId;
};

}  // namespace nv
