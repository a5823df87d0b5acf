/*
 * Runs the three pages of the friend window over one pool of rows. ShowPage sets the state and
 * RefreshCurrView rebuilds the page from the lists in FriendCtrl: the page's Fill method takes
 * rows from Row in order, then Layout parks the rest and stacks those in use. Deleting and
 * applying go out through SocialCtrl::GoGoGo with a map keyed by user id. The callbacks given here
 * show messages and release the wait, and leave the lists alone.
 */
#include "game/social/windows/ViewTiny_Friend.h"

#include <charconv>
#include <cmath>

#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "game/foundation/EventManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewMask.h"
#include "game/social/FloatingTexts.h"
#include "game/social/FriendCtrl.h"
#include "game/social/SocialCtrl.h"
#include "game/social/windows/ViewItem_FriendInfo.h"

namespace nv {
namespace {

using namespace Go::Social;

constexpr const char* kRowTemplate = "UI/Social/ViewItem_FriendInfo";
const NeededTemplates kRows({kRowTemplate}, "a row of the friends");
constexpr float kDeleteWait = 3;

FriendCtrl& Data() {
    return *FriendCtrl::Instance();
}

void Play() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::CloseUI1);
}

bool Listed(const std::vector<FriendCtrl::FriendRow>& rows, int uid) {
    return std::ranges::any_of(rows, [uid](const FriendCtrl::FriendRow& row) { return row->UID == uid; });
}

}  // namespace

NV_COMPONENT(ViewTiny_Friend);

void ViewTiny_Friend::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_Friend::Out);
    m_btnAddFriend->onClick.Set(this, [this] {
        Play();
        ShowPage(ViewState::Recommend, true);
    });
    m_btnBackAdd->onClick.Set(this, [this] {
        Play();
        ShowPage(ViewState::Main, true);
    });
    m_btnDeleteFriend->onClick.Set(this, &ViewTiny_Friend::OnDeleteFriend);
    m_btnDeleteCancel->onClick.Set(this, [this] {
        Play();
        ShowPage(ViewState::Main, false);
    });
    m_btnDeleteEnsure->onClick.Set(this, &ViewTiny_Friend::OnDeleteEnsure);
    m_btnFindAndApply->onClick.Set(this, &ViewTiny_Friend::OnFindAndApply);
}

void ViewTiny_Friend::Show() {
    In();
    ShowPage(ViewState::Main, true);
}

void ViewTiny_Friend::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_Friend::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
    EventManager::Notify("friendclose");
}

void ViewTiny_Friend::OnTinyEscape() {
    if (_eViewState == ViewState::Main) return Out();
    // From a page below Main, escape goes back to Main first. The scroll position is reset only
    // when coming from Recommend; leaving the delete page keeps it, as that page lists the same
    // friends.
    ShowPage(ViewState::Main, _eViewState == ViewState::Recommend);
}

void ViewTiny_Friend::ShowPage(ViewState state, bool isInit) {
    _eViewState = state;
    RefreshCurrView(isInit);
}

// ---- Rebuilding

void ViewTiny_Friend::RefreshCurrView(bool isInit) {
    // Has to be set before the Fill method runs, because Layout reads it there and clears it
    // again. It holds for one rebuild.
    _bCurrRefreshIsInit = isInit;
    switch (_eViewState) {
        case ViewState::Main: FillMain(); break;
        case ViewState::MainOfDelete: FillDelete(); break;
        case ViewState::Recommend: FillRecommend(); break;
    }
    m_goSelfInfo->SetActive(_eViewState != ViewState::Recommend);
    m_goFindInfo->SetActive(_eViewState == ViewState::Recommend);
    m_goBtnParentDelete->SetActive(_eViewState == ViewState::MainOfDelete);
    // Reads the state set one line above, so the order matters. The normal buttons' parent is
    // active on Recommend as well as on Main.
    m_goBtnParentNormal->SetActive(!m_goBtnParentDelete->IsActive());
    RefreshLimitInfo();
    ViewMask::Lock(false);
}

void ViewTiny_Friend::FillMain() {
    m_rowTemplate->InitSelf(Data().m_SelfData);
    int used = 0;
    // Requests come first, capped at kShownRequests, and the friends follow without a cap. With 5
    // requests and 10 friends, rows 0 to 2 are requests, rows 3 to 12 are friends, and used ends
    // at 13. The rows are told their place counted from 1.
    for (const FriendCtrl::FriendRow& request : Data().m_listNewApplyData) {
        if (used == kShownRequests) break;
        Row(used)->InitForNewApply(request, used + 1);
        ++used;
    }
    for (const FriendCtrl::FriendRow& other : Data().m_listFriendData) {
        Row(used)->InitForMyFriend(other, used + 1);
        ++used;
    }
    Layout(used);
}

void ViewTiny_Friend::FillDelete() {
    m_rowTemplate->InitSelf(Data().m_SelfData);
    int used = 0;
    for (const FriendCtrl::FriendRow& other : Data().m_listFriendData) {
        Row(used)->InitForDelete(other, used + 1);
        ++used;
    }
    Layout(used);
}

void ViewTiny_Friend::FillRecommend() {
    int used = 0;
    for (const FriendCtrl::RecommendRow& other : Data().m_listRecommendsData) {
        Row(used)->InitForRecommend(other, used + 1);
        ++used;
    }
    Layout(used);
}

// Reuses a pooled row or adds a single new one. That is enough as long as callers ask for 0, 1, 2
// and so on without gaps; an index further past the end would still lie outside the list after the
// push.
Ref<ViewItem_FriendInfo> ViewTiny_Friend::Row(int i) {
    if (i >= static_cast<int>(_listFriendInfo.size()))
        _listFriendInfo.push_back(Instantiate<ViewItem_FriendInfo>(kRowTemplate, &m_grid->GetNode()));
    const Ref<ViewItem_FriendInfo> row = _listFriendInfo[i];
    // A reused row may be in the parking place, so it goes back under the grid. Its sibling index
    // has to match its place in the list because Layout positions the grid's children in their
    // order.
    row->SetParent(&m_grid->GetNode());
    row->GetNode().SetSiblingIndex(i);
    return row;
}

// Rows that are not needed wait hidden in the parking place.
void ViewTiny_Friend::Layout(int used) {
    for (size_t i = used; i < _listFriendInfo.size(); ++i) {
        _listFriendInfo[i]->GetNode().SetParent(m_tmCacheContainer);
        _listFriendInfo[i]->GetNode().SetActive(false);
    }
    if (_bCurrRefreshIsInit) m_scrollItems->ResetPosition();
    _bCurrRefreshIsInit = false;
    // Unused rows have left the grid by now, so they take up no place here. The cell height is cut
    // to a whole number: 96.5 puts the rows at 0, -96, -192.
    const float height = std::trunc(m_grid->CellSize().y);
    int i = 0;
    for (const Ref<Node>& child : m_grid->GetNode().Children())
        child->SetLocalPosition({0, -i++ * height, 0});
}

void ViewTiny_Friend::RefreshLimitInfo() {
    m_lblTodayEnergySendCount->SetText(
        LocalizationFish::Get("_Friend_GiftsLeft", Data().remainSendEnergy, Data().maxSendEnergy));
    m_lblFriendCount->SetText(LocalizationFish::Get("_Friend_Limit", Data().maxFriend));
}

// ---- Deleting

void ViewTiny_Friend::OnDeleteFriend() {
    Play();
    if (Data().m_listFriendData.empty()) return FloatingTexts::Red("您还没有好友呢!");
    ShowPage(ViewState::MainOfDelete, false);
}

void ViewTiny_Friend::OnDeleteEnsure() {
    Play();
    Targets chosen;
    for (const Ref<ViewItem_FriendInfo>& row : _listFriendInfo) {
        const Node& node = row->GetNode();
        // The pool also contains parked rows. Asking for rows active in the tree keeps a mark left
        // on one of those out of the request.
        if (node.IsActiveInTree() && row->IsEnabled() && row->m_bWillDelete)
            chosen[ToText(row->Data().UID)] = 1;
    }
    if (chosen.empty()) return FloatingTexts::Red("请选择需要删除的好友!");
    // Locked before sending, so that a reply can only come after the lock and end it with a time
    // of 0.
    ViewMask::LockCircleTime(kDeleteWait);
    SocialCtrl::GoGoGo("remove", std::move(chosen), [](int result) {
        ViewMask::LockCircleTime(0);  // answered
        if (result == static_cast<int>(JudgeState::Success)) FloatingTexts::Green("已处理");
    });
}

// ---- Searching

std::optional<int> ViewTiny_Friend::ReadUserId(std::string_view text) {
    int id = 0;
    // Parsing stops at the first character that is no digit, so for "12a" the id is 12 but end is
    // short of the text's end, and the input is rejected. 2147483648 sets error, "0" and "-5" fail
    // the lower bound, and a leading space or plus sign is not accepted either.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || id < 1) return std::nullopt;
    return id;
}

void ViewTiny_Friend::OnFindAndApply() {
    const std::string& text = m_inputFindUserId->Value();
    if (text.empty()) return;
    const std::optional<int> id = ReadUserId(text);
    if (!id) return;  // anything but a whole number does nothing
    if (*id == Data().m_SelfData.UID) return FloatingTexts::Red("无法申请自己为好友");
    // Searches all requests, including those beyond the three that the main page shows. The first
    // check that matches decides which message appears.
    if (Listed(Data().m_listNewApplyData, *id)) return FloatingTexts::Red("您已收到对方的好友请求");
    if (Listed(Data().m_listFriendData, *id)) return FloatingTexts::Red("对方已经是你的好友");
    SocialCtrl::GoGoGo("apply", Targets{{ToText(*id), 1}}, [](int result) {
        if (result == static_cast<int>(JudgeState::Success)) FloatingTexts::Green("申请已发送");
    });
}

}  // namespace nv
