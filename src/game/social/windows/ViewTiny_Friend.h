#pragma once

#include <vector>

#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class ViewItem_FriendInfo;

// The friend window: the own line, the requests and the friends with their energy buttons, a page to delete
// friends, and a page to find players and ask them. It takes its data from FriendCtrl, which rebuilds it
// after every reply, and goes when it closes.
class ViewTiny_Friend : public IView_Tiny {
public:
    enum class ViewState { Main, MainOfDelete, Recommend };

    static constexpr int kShownRequests = 3;

    void Show();
    void RefreshCurrView(bool isInit);
    void RefreshLimitInfo();
    void SetToMain() { _eViewState = ViewState::Main; }
    bool StateOnDelete() const { return _eViewState == ViewState::MainOfDelete; }
    void CloseIt() { Out(); }
    void _RefreshForUserFind() {}

    void In() override;
    void Out() override;
    void OnTinyEscape() override;

    ViewState State() const { return _eViewState; }
    // The id typed for a search, when it is a whole number from 1 to 2147483647.
    static std::optional<int> ReadUserId(std::string_view text);

private:
    void OnCreate() override;
    void ShowPage(ViewState state, bool isInit);
    void FillMain();
    void FillDelete();
    void FillRecommend();
    Ref<ViewItem_FriendInfo> Row(int i);
    void Layout(int used);

    void OnDeleteFriend();
    void OnDeleteEnsure();
    void OnFindAndApply();

    Slot<Label> m_lblTodayEnergySendCount{this, "m_lblTodayEnergySendCount"};
    Slot<Label> m_lblFriendCount{this, "m_lblFriendCount"};
    Slot<Node> m_goSelfInfo{this, "m_goSelfInfo"};
    Slot<Node> m_goFindInfo{this, "m_goFindInfo"};
    Slot<ViewItem_FriendInfo> m_rowTemplate{this, "m_rowTemplate"};
    Slot<TextInput> m_inputFindUserId{this, "m_inputFindUserId"};
    Slot<Label> BigTitleLb{this, "BigTitleLb"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnBackAdd{this, "m_btnBackAdd"};
    Slot<OnclickEnhance> m_btnFindAndApply{this, "m_btnFindAndApply"};
    Slot<OnclickEnhance> m_btnAddFriend{this, "m_btnAddFriend"};
    Slot<OnclickEnhance> m_btnDeleteFriend{this, "m_btnDeleteFriend"};
    Slot<OnclickEnhance> m_btnDeleteEnsure{this, "m_btnDeleteEnsure"};
    Slot<OnclickEnhance> m_btnDeleteCancel{this, "m_btnDeleteCancel"};
    Slot<Node> m_goBtnParentNormal{this, "m_goBtnParentNormal"};
    Slot<Node> m_goBtnParentDelete{this, "m_goBtnParentDelete"};
    Slot<ScrollView> m_scrollItems{this, "m_scrollItems"};
    Slot<Grid> m_grid{this, "m_grid"};
    Slot<Node> m_tmCacheContainer{this, "m_tmCacheContainer"};

    std::vector<Ref<ViewItem_FriendInfo>> _listFriendInfo;
    bool _bCurrRefreshIsInit = true;
    ViewState _eViewState = ViewState::Main;
};

}  // namespace nv
