#pragma once

#include <vector>

#include "engine/render/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/social/RankCtrl.h"

namespace nv {

class RankBaseItem;

// The rankings of the species just landed: the world's first places, those around the player's own, and the
// friends'. It opens with a short celebration when the catch moved the player up, and later from the two
// buttons of the success screen's ranking panel.
class ViewTiny_Rank : public IView_Tiny {
public:
    static constexpr int kAboveDisplay = 9999;

    void LoadData(const Go::Rank::ResRankData& data, const Go::Rank::Rank& selfFriend);
    void ShowUpView(Callback<bool> judge);
    void Show(bool isWorld);
    void _changeView(bool isWorld);
    void _Close();

    void In() override;
    void Out() override;
    void OnTinyEscape() override { Out(); }

    bool IsOnWorld() const { return _bViewOnWorld; }

private:
    void OnCreate() override;
    Ref<RankBaseItem> NewRow(const Ref<Node>& parent);
    Routine _ShowUpView(Callback<bool> judge);
    void PlayWorldUp();
    void SetBackgroundAlpha(float alpha);

    Slot<Animation> m_animBegin{this, "m_animBegin"};
    Slot<Animation> m_animWingsFly{this, "m_animWingsFly"};
    Slot<Node> m_tmRankBaseParent{this, "m_tmRankBaseParent"};
    Slot<RankBaseItem> m_rankSelf{this, "m_rankSelf"};
    Slot<Node> m_tmRankBaseParentF{this, "m_tmRankBaseParentF"};
    Slot<RankBaseItem> m_rankSelfF{this, "m_rankSelfF"};
    Slot<Panel> m_panelWorld{this, "m_panelWorld"};
    Slot<Panel> m_panelFriend{this, "m_panelFriend"};
    Slot<OnclickEnhance> m_btnViewTitle{this, "m_btnViewTitle"};
    Slot<OnclickEnhance> m_btnYes{this, "m_btnYes"};
    Slot<Label> m_lblFishName{this, "m_lblFishName"};
    Slot<Label> m_lblFishName2{this, "m_lblFishName2"};
    Slot<Label> m_lblSelfRankTop{this, "m_lblSelfRankTop"};
    Slot<Label> m_lblSelfRankBottom{this, "m_lblSelfRankBottom"};
    Slot<Label> m_lblSelfWeight{this, "m_lblSelfWeight"};
    Slot<Widget> m_widgetBG{this, "m_widgetBG"};
    Slot<Node> m_goWorldLine{this, "m_goWorldLine"};

    Go::Rank::ResRankData _data;
    Go::Rank::Rank _selfWorldRank;
    Go::Rank::Rank _selfFriendRank;
    std::vector<Ref<RankBaseItem>> _listWorldItem;
    std::vector<Ref<RankBaseItem>> _listFriendItem;
    bool _bViewOnWorld = true;
    bool _bBeginOfWorld = true;
    bool bWorldUp = false;
    bool _bFirstIn = true;
    bool _bCacheView = true;
};

}  // namespace nv
