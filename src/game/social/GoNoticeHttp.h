#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "game/net/NoticeRecords.h"
#include "game/social/windows/ViewTiny_ScrollNotice.h"

namespace nv {

enum class ScrollNoticeType { LegendaryFish = 1, UpGradeMax, Coupon, FortuneWheel, Chest, XinChunChouJian };
enum class ScrollNoticeItemType { None, Rod, Reel, Line, Lure };

// Announces the player's successes: on the player's own banner at once, and through the notice server to
// everyone else. It lives in the boot scene.
class GoNoticeHttp : public Component {
public:
    static Ref<GoNoticeHttp> Instance() { return s_instance; }
    // The banner; empty without a boot scene.
    static Ref<ViewTiny_ScrollNotice> ScrollNotice();

    // `eventKey` is one of "_Play_Bulletin01" to "06". A test notice is posted but not shown.
    static void SendAllEvent(const std::string& eventKey, const std::string& itemOrFishId,
                             ScrollNoticeType kind, ScrollNoticeItemType action, int value,
                             bool isTest = false);
    static void TrySend(GoNoticeList record);

    // Fetches the notices every two minutes, for ever.
    static Routine TryScrollNotice();

private:
    void OnCreate() override { s_instance = this; }
    void OnStart() override;

    Routine _waitReceive(GoNoticeList record);
    Routine DrainQueue();

    static inline Ref<GoNoticeHttp> s_instance;

    Slot<ViewTiny_ScrollNotice> m_ScrollNotice{this, "m_ScrollNotice"};
    bool _bNetOK = true;  // whether the last post got through
    std::deque<GoNoticeList> _dataQueue;
};

}  // namespace nv
