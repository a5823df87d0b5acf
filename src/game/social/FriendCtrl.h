#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/social/DataCacheRecommend.h"
#include "game/social/SocialRecords.h"

namespace nv {

class ViewTiny_Friend;

// The player's friends, the requests to them and the players on offer, rebuilt from every good reply of the
// friend service; the batching of the clicks that go to it; and the daily energy that friends give. Start-up
// adds it only while the developer switch GoDoor::Daddy is on.
class FriendCtrl : public Component {
public:
    using FriendRow = std::shared_ptr<Go::Social::FriendItemData>;
    using RecommendRow = std::shared_ptr<Go::Social::RecommendsItemData>;

    static constexpr int kEnergyPerFriend = 5;
    static constexpr float kLoginPatience = 10;  // seconds of real time before the window gives up

    static Ref<FriendCtrl> Instance() { return s_instance; }
    static inline int EDay = 0;  // the server's day of the last good reply

    // Logs in afresh and opens the friend window.
    void TryShowFriend();

    void AddToApply(const std::string& uid);
    void AddToSendEnergy(const std::string& uid);
    void AddToGetEnergy(const std::string& uid);

    // The row buttons. Collecting asks the server, and grants the energy that its answer says it gave,
    // saved with the day's mark.
    void GiveEnergy(Go::Social::FriendItemData& row);
    void CollectEnergy(Go::Social::FriendItemData& row);
    // The rule of it: false, and nothing asked, for a friend already collected from on this server day.
    bool TakeEnergy(Go::Social::FriendItemData& row);
    // The server has given the player the energy of each of these friends on its day `day`: each that was not
    // collected from on that day is granted now, with its mark in the same save, so that a kill keeps both or
    // neither. Returns the energy granted.
    static int GrantCollected(const Go::Social::Targets& friends, int day);
    // No answer came to a collection of these friends: their rows can be collected again, and the player
    // hears that nothing was collected.
    void ReopenCollections(const Go::Social::Targets& friends);

    void UpdateFriendEnergy_AlreadyGet(const std::vector<int64_t>& uids);
    void UpdateFriendEnergy_SendMark(int64_t uid);
    void UpdateRecommendApply_SendMark(int64_t uid);
    void _TryRefreshLimitInfo();

    void _DataRefresh(const Go::Social::ResGoCommon& res);
    void _TryRefreshFriendView(bool isInit);
    bool _CheckFriendUI();

    Go::Social::FriendItemData m_SelfData;
    std::vector<FriendRow> m_listNewApplyData;
    std::vector<FriendRow> m_listFriendData;
    std::vector<RecommendRow> m_listRecommendsData;
    int remainSendEnergy = 0;
    int maxSendEnergy = 0;
    int currGetEnergy = 0;
    int maxGetEnergy = 0;
    int maxFriend = 20;

private:
    // One of the three batched requests.
    struct Batch {
        const char* code;
        Go::Social::Targets pending;
        float lastAddition = 0;
    };

    void OnCreate() override { s_instance = this; }
    void OnStart() override;
    void AddTo(Batch& batch, const std::string& uid);
    Routine Flush(Batch* batch);
    Routine _TryShowFriend();

    Batch _cacheApplyDic{"apply"};
    Batch _cacheSendEnergyDic{"sendEnergy"};
    Batch _cacheGetEnergyDic{"getEnergy"};
    std::map<int64_t, Go::Social::FriendEnergyState> _dicCacheFriend;
    DataCacheRecommend _dataCacheRec;
    Ref<ViewTiny_Friend> _viewFriend;

    static inline Ref<FriendCtrl> s_instance;
};

}  // namespace nv
