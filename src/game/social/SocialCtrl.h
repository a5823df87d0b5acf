#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "game/social/SocialRecords.h"

namespace nv {

// The client of the friend service. It logs in once the save is loaded and the device registered, sends every
// friend request, shows the server's refusals, and hands every good reply to its listeners. Start-up adds it
// only while the developer switch GoDoor::Daddy is on.
class SocialCtrl : public Component {
public:
    // What a judge hears besides a reply's state.
    static constexpr int kNoReply = -2;
    static constexpr int kTimedOut = -1;

    static Ref<SocialCtrl> Instance() { return s_instance; }
    static inline bool SocialOK = false;  // the login at start has been answered

    // Does nothing without the component: the judge is then never called. Otherwise the judge hears once how
    // the request ended: kNoReply, kTimedOut, or the reply's state (JsonParseErr for one that cannot be read,
    // 98 for one about another player). Only a state of 1 also reaches the listeners.
    static void GoGoGo(const std::string& code, std::optional<Go::Social::Targets> target,
                       Callback<int> actJudge = {});
    static void JudgeCommonErrState(int state);

    void _TryFriend(const std::string& code, std::optional<Go::Social::Targets> target,
                    Callback<int> actJudge);
    void _Login();

    std::optional<Go::Social::ResGoCommon> CacheRes;  // the last reply read
    Event<const Go::Social::ResGoCommon&> OnDataRefresh;

private:
    void OnCreate() override { s_instance = this; }
    void OnStart() override { StartRoutine(LoginWhenReady()); }
    Routine LoginWhenReady();
    void OnReply(bool ok, const std::optional<std::string>& reply, const Callback<int>& actJudge);

    static inline Ref<SocialCtrl> s_instance;
};

}  // namespace nv
