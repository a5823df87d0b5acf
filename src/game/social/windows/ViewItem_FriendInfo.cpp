/*
 * Shows one row in one of five modes and answers its buttons. Each Init method stores the mode and
 * the record, clears the flags, sets those its mode needs, and lets ApplyFlags switch the nodes
 * before the texts are written. Accepting and declining go straight to SocialCtrl, while
 * applications and energy go through FriendCtrl. UpdateIt repeats the Init of the current mode, so
 * a changed record can be shown again without its owner's help.
 */
#include "game/social/windows/ViewItem_FriendInfo.h"

#include "engine/core/Text.h"
#include "engine/ui/Atlas.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/social/FloatingTexts.h"
#include "game/social/FriendCtrl.h"
#include "game/social/SocialCtrl.h"

namespace nv {
namespace {

using namespace Go::Social;

constexpr const char* kAvatarPrefix = "MainUI_";
constexpr const char* kFirstAvatar = "001";

// Touches a node only when its state differs, as ApplyFlags runs over all of them at each refresh.
void Switch(const Ref<Node>& node, bool active) {
    if (node->IsActive() != active) node->SetActive(active);
}

void Play() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::CloseUI1);
}

}  // namespace

NV_COMPONENT(ViewItem_FriendInfo);

// Id "007" gives MainUI_007 if the atlas has it, otherwise MainUI_001. The ranking rows use this
// too.
std::string ViewItem_FriendInfo::AvatarSprite(const std::string& avatarId) {
    const std::string name = kAvatarPrefix + avatarId;
    return Atlas::Find(name) ? name : std::string(kAvatarPrefix) + kFirstAvatar;
}

void ViewItem_FriendInfo::OnCreate() {
    m_btnApplyAccept->onClick.Set(this, &ViewItem_FriendInfo::OnAccept);
    m_btnApplyIgnore->onClick.Set(this, &ViewItem_FriendInfo::OnIgnore);
    m_btnApplyRecommend->onClick.Set(this, &ViewItem_FriendInfo::OnApply);
    m_btnEnergySend->onClick.Set(this, &ViewItem_FriendInfo::OnGive);
    m_btnEnergyGet->onClick.Set(this, &ViewItem_FriendInfo::OnCollect);
    m_btnSelectToDelete->onClick.Set(this, &ViewItem_FriendInfo::OnSelectToDelete);
}

// ---- The modes

void ViewItem_FriendInfo::InitSelf(const FriendItemData& data) {
    _innerType = InnerType::Self;
    *_data = data;
    ClearFlags();
    ApplyFlags();
    ShowCard(data, true);
    // ShowCard leaves the index label alone in this mode, so a number from an earlier use of the
    // row is cleared here.
    m_lblIdx->SetText("");
}

void ViewItem_FriendInfo::InitForNewApply(FriendRow data, int idx) {
    _innerType = InnerType::NewApply;
    _data = std::move(data);
    _iIdx = idx;
    ClearFlags();
    _bActiveNewApply = true;
    ApplyFlags();
    ShowCard(*_data, false);
}

void ViewItem_FriendInfo::InitForMyFriend(FriendRow data, int idx) {
    _innerType = InnerType::MyFriend;
    _data = std::move(data);
    _iIdx = idx;
    ClearFlags();
    _bActiveMy = true;
    _bActiveNewFriendTag = _data->isNewFriend;
    ApplyFlags();
    ShowCard(*_data, false);
    // Comes last because the energy buttons depend on the record: the first ApplyFlags has them
    // off, and this call sets their flags and applies them again.
    RefreshEnergyButtons();
}

void ViewItem_FriendInfo::InitForDelete(FriendRow data, int idx) {
    _innerType = InnerType::Delete;
    _data = std::move(data);
    _iIdx = idx;
    ClearFlags();
    _bActiveMy = true;
    _bActiveSelectDelete = true;
    ApplyFlags();
    ShowCard(*_data, false);
    // Each Init for deletion starts unticked, so an UpdateIt in this mode drops the player's tick.
    m_bWillDelete = false;
    Switch(m_widgetSelectCheck, false);
}

void ViewItem_FriendInfo::InitForRecommend(RecommendRow recommendData, int idx) {
    _innerType = InnerType::Recommend;
    _dataRecommend = std::move(recommendData);
    _iIdx = idx;
    ClearFlags();
    _bActiveFind = true;
    ApplyFlags();
    // A new record is made instead of writing into the old one, which may be a row shared with a
    // list. ShowCard and Data() can then work as in the other modes.
    _data = std::make_shared<FriendItemData>();
    _data->Avatar = _dataRecommend->Avatar;
    _data->Name = _dataRecommend->Name;
    _data->Level = _dataRecommend->Level;
    _data->UID = _dataRecommend->UID;
    ShowCard(*_data, true);
    RefreshApplyButton();
}

// The row pointers are passed as copies, so each Init can move its parameter back into the same
// field. For Self the record is assigned to itself, which changes nothing.
void ViewItem_FriendInfo::UpdateIt() {
    switch (_innerType) {
        case InnerType::Self: return InitSelf(*_data);
        case InnerType::NewApply: return InitForNewApply(_data, _iIdx);
        case InnerType::MyFriend: return InitForMyFriend(_data, _iIdx);
        case InnerType::Delete: return InitForDelete(_data, _iIdx);
        case InnerType::Recommend: return InitForRecommend(_dataRecommend, _iIdx);
    }
}

void ViewItem_FriendInfo::ClearFlags() {
    _bActiveNewApply = _bActiveMy = _bActiveFind = false;
    _bActiveSelectDelete = _bActiveEnergyGet = _bActiveEnergySend = _bActiveNewFriendTag = false;
}

void ViewItem_FriendInfo::ApplyFlags() {
    Switch(m_goNewApplyModeParent, _bActiveNewApply);
    Switch(m_goMyFriendModeParent, _bActiveMy);
    Switch(m_goFindModeParent, _bActiveFind);
    Switch(m_btnSelectToDelete->GetNode(), _bActiveSelectDelete);
    Switch(m_btnEnergyGet->GetNode(), _bActiveEnergyGet);
    Switch(m_btnEnergySend->GetNode(), _bActiveEnergySend);
    Switch(m_goNewFriendTag, _bActiveNewFriendTag);
}

// The UID is shown for the own player and for players on offer; the other modes empty the label.
void ViewItem_FriendInfo::ShowCard(const Player& card, bool showUid) {
    if (_innerType != InnerType::Self) m_lblIdx->SetText(ToText(_iIdx));
    m_lblSelfUid->SetText(showUid ? LocalizationFish::Get("_Friend_Id", card.UID) : "");
    m_iconAvatar->SetSprite(AvatarSprite(card.Avatar));
    m_lblName->SetText(card.Name);
    m_lblLevel->SetText(LocalizationFish::Get("_Friend_Level", card.Level));
}

// Needs a friend's record in _data. Nil hides the collect button, GetOk enables it and GetEnd
// disables it; the gift button stays visible, enabled at Nil and disabled at Sended.
void ViewItem_FriendInfo::RefreshEnergyButtons() {
    _bActiveEnergyGet = true;
    switch (_data->energyGetState) {
        case FriendEnergyState::GetEnd:
            m_btnEnergyGet->SetText(LocalizationFish::Get("已领"));
            m_btnEnergyGet->SetIsEnabled(false);
            break;
        case FriendEnergyState::GetOk:
            m_btnEnergyGet->SetText(LocalizationFish::Get("领取"));
            m_btnEnergyGet->SetIsEnabled(true);
            break;
        case FriendEnergyState::Nil: _bActiveEnergyGet = false; break;
        case FriendEnergyState::Sended: break;
    }
    _bActiveEnergySend = true;
    if (_data->energySendState == FriendEnergyState::Sended) {
        m_btnEnergySend->SetText(LocalizationFish::Get("已送"));
        m_btnEnergySend->SetIsEnabled(false);
    } else if (_data->energySendState == FriendEnergyState::Nil) {
        m_btnEnergySend->SetText(LocalizationFish::Get("送出"));
        m_btnEnergySend->SetIsEnabled(true);
    }
    // The mode flags still hold what Init set, so applying all of them again changes just the
    // energy buttons.
    ApplyFlags();
    Switch(m_goEnergySendIcon, true);
    Switch(m_goEnergySending, false);
}

void ViewItem_FriendInfo::RefreshApplyButton() {
    const auto show = [this](const char* key, bool enabled) {
        m_btnApplyRecommend->SetText(LocalizationFish::Get(key));
        m_btnApplyRecommend->SetIsEnabled(enabled);
    };
    // Only Nil leaves the button enabled, so a player can be applied to once from this row.
    switch (_dataRecommend->applyState) {
        case FriendRecommendApplyState::Nil: return show("申请一下", true);
        case FriendRecommendApplyState::AlreadySend: return show("已经申请", false);
        case FriendRecommendApplyState::IsFriend: return show("已是好友", false);
        case FriendRecommendApplyState::WaitAccept: return show("被申请中", false);
    }
}

// ---- The buttons

void ViewItem_FriendInfo::OnAccept() {
    Play();
    // UID 42 goes out as the target {"42": 1}. The judge captures nothing of the row, so it may
    // run after the row is gone. It speaks up on success alone, as SocialCtrl shows the server's
    // refusals, and the row itself is not changed here.
    SocialCtrl::GoGoGo("accpet", Targets{{ToText(_data->UID), 1}}, [](int result) {
        if (result == static_cast<int>(JudgeState::Success)) FloatingTexts::Green("已成功处理");
    });
}

// The request is declined, which the friend service takes as a removal of the one who asked.
void ViewItem_FriendInfo::OnIgnore() {
    Play();
    SocialCtrl::GoGoGo("remove", Targets{{ToText(_data->UID), 1}}, [](int result) {
        if (result == static_cast<int>(JudgeState::Success)) FloatingTexts::Green("已成功处理");
    });
}

void ViewItem_FriendInfo::OnApply() {
    Play();
    FriendCtrl::Instance()->AddToApply(ToText(_dataRecommend->UID));
    // Written into the shared record, so the button stays disabled when the same record is shown
    // again by UpdateIt or another row.
    _dataRecommend->applyState = FriendRecommendApplyState::AlreadySend;
    RefreshApplyButton();
    FloatingTexts::Green("好友申请已发送");
}

// The buttons are drawn again from _data right after the call, so they show whatever state the
// record has by then.
void ViewItem_FriendInfo::OnGive() {
    FriendCtrl::Instance()->GiveEnergy(*_data);
    RefreshEnergyButtons();
}

void ViewItem_FriendInfo::OnCollect() {
    // The collect button is also visible in the Sended state, where a tap must do nothing.
    if (_data->energyGetState != FriendEnergyState::GetOk) return;
    FriendCtrl::Instance()->CollectEnergy(*_data);
    RefreshEnergyButtons();
}

// Only marks the row; nothing is sent from here. The mark is public for whoever carries out the
// deletion.
void ViewItem_FriendInfo::OnSelectToDelete() {
    Play();
    m_bWillDelete = !m_bWillDelete;
    Switch(m_widgetSelectCheck, m_bWillDelete);
}

}  // namespace nv
