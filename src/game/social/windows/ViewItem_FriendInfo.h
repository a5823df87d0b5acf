/*
 * Declares a row that can be reused: any Init method may follow any other, since each sets the
 * mode and all flags anew. Except for the own player, the records are shared with the caller, so a
 * change made by a button is seen on both sides.
 */
#pragma once

#include <memory>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewItem.h"
#include "game/social/SocialRecords.h"

namespace nv {

// One line of the friend window: the own player, a request, a friend with the energy buttons, a friend to
// be deleted, or a player on offer.
class ViewItem_FriendInfo : public IViewItem {
public:
    // Kept so that UpdateIt knows which Init to repeat.
    enum class InnerType { Self, NewApply, MyFriend, Delete, Recommend };

    using FriendRow = std::shared_ptr<Go::Social::FriendItemData>;
    using RecommendRow = std::shared_ptr<Go::Social::RecommendsItemData>;

    // The avatar's sprite; an id the game has no picture for shows the first avatar.
    static std::string AvatarSprite(const std::string& avatarId);

    // Copies the record, while the other Init methods keep the pointer they get. That pointer must
    // not be null, as it is read without a check.
    void InitSelf(const Go::Social::FriendItemData& data);
    void InitForNewApply(FriendRow data, int idx);
    void InitForMyFriend(FriendRow data, int idx);
    void InitForDelete(FriendRow data, int idx);
    void InitForRecommend(RecommendRow recommendData, int idx);
    void UpdateIt();

    InnerType Mode() const { return _innerType; }
    const Go::Social::FriendItemData& Data() const { return *_data; }
    // Has a meaning in Delete mode only: the other Init methods do not reset it, so look at Mode()
    // first.
    bool m_bWillDelete = false;

private:
    void OnCreate() override;
    void ClearFlags();
    void ApplyFlags();
    void ShowCard(const Player& card, bool showUid);
    void RefreshEnergyButtons();
    void RefreshApplyButton();

    void OnAccept();
    void OnIgnore();
    void OnApply();
    void OnGive();
    void OnCollect();
    void OnSelectToDelete();

    Slot<Node> m_goNewApplyModeParent{this, "m_goNewApplyModeParent"};
    Slot<Node> m_goMyFriendModeParent{this, "m_goMyFriendModeParent"};
    Slot<Node> m_goFindModeParent{this, "m_goFindModeParent"};
    Slot<OnclickEnhance> m_btnApplyRecommend{this, "m_btnApplyRecommend"};
    Slot<OnclickEnhance> m_btnApplyAccept{this, "m_btnApplyAccept"};
    Slot<OnclickEnhance> m_btnApplyIgnore{this, "m_btnApplyIgnore"};
    Slot<OnclickEnhance> m_btnEnergyGet{this, "m_btnEnergyGet"};
    Slot<OnclickEnhance> m_btnEnergySend{this, "m_btnEnergySend"};
    Slot<OnclickEnhance> m_btnSelectToDelete{this, "m_btnSelectToDelete"};
    Slot<Label> m_lblIdx{this, "m_lblIdx"};
    Slot<Label> m_lblName{this, "m_lblName"};
    Slot<Label> m_lblSelfUid{this, "m_lblSelfUid"};
    Slot<Label> m_lblLevel{this, "m_lblLevel"};
    Slot<Sprite> m_iconAvatar{this, "m_iconAvatar"};
    Slot<Node> m_goEnergySendIcon{this, "m_goEnergySendIcon"};
    Slot<Node> m_goEnergySending{this, "m_goEnergySending"};
    Slot<Node> m_widgetSelectCheck{this, "m_widgetSelectCheck"};
    Slot<Node> m_goNewFriendTag{this, "m_goNewFriendTag"};

    InnerType _innerType = InnerType::Self;
    // Starts with an empty record, so that Data() and InitSelf have something to work on before
    // any row is given.
    FriendRow _data = std::make_shared<Go::Social::FriendItemData>();
    // Null until the first InitForRecommend; OnApply and RefreshApplyButton rely on it being set.
    RecommendRow _dataRecommend;
    int _iIdx = 0;

    // What ApplyFlags is to show. Changing a flag has no visible effect until ApplyFlags runs.
    bool _bActiveNewApply = false;
    bool _bActiveMy = false;
    bool _bActiveFind = false;
    bool _bActiveSelectDelete = false;
    bool _bActiveEnergyGet = false;
    bool _bActiveEnergySend = false;
    bool _bActiveNewFriendTag = false;
};

}  // namespace nv
