// The competition's requests. They do not wait for the registration.

#include "game/net/GoUtil.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

constexpr float kRegistrationRetrySeconds = 3;

// The requests do not wait for the registration, so UserID is "0" until the player has an id.
// Fields not named here keep their defaults.
DataGameEntryInt PlayersEntry() {
    return {.GameName = TUI_WorldSphere::GameEntryName(), .UserID = std::to_string(GoUtil::UID())};
}

template <class Record>
GoCallback ParsingInto(Callback<const std::optional<Record>&> callback) {
    // The callback gets nothing both after a failure and for a reply that Parse refuses. The
    // kGoTimeout text comes with ok false, so it never reaches Parse. bCanTyrSend is set only
    // after the callback has returned.
    return [callback](bool ok, const GoReply& reply) {
        callback(ok && reply ? Record::Parse(*reply) : std::nullopt);
        GoUtil::bCanTyrSend = true;
    };
}

}  // namespace

void GoUtil::TrySendGameEntryGetAll(Callback<const std::optional<DataGameEntryWithMe>&> actDefult,
                                    int rewardId, bool bToday, bool goScene) {
    DataGameEntryInt entry = PlayersEntry();
    entry.ListLimitMin = rewardId;
    entry.IsToday = bToday;
    entry.IsGoScene = goScene;
    TrySendGameEntryInfo(ParsingInto(std::move(actDefult)), "getTitle", std::move(entry));
}

// Sent again, a few seconds apart, until the service has answered it, as long as the trip lasts.
void GoUtil::TrySendGameEntryZhuCe() {
    const std::string game = TUI_WorldSphere::GameEntryName();
    if (game.empty()) return;
    TrySendGameEntryInfo(
        [game](bool ok, const GoReply& reply) {
            if (ok && reply) return;
            // While the network is down the send fails before it returns, so the delay also keeps
            // this from calling itself without end. The name is compared first, so a trip that has
            // ended or changed stops the repeats.
            PreStart::Instance()->After(kRegistrationRetrySeconds, [game] {
                if (TUI_WorldSphere::GameEntryName() == game) TrySendGameEntryZhuCe();
            });
        },
        "UserZhuce", PlayersEntry());
}

void GoUtil::TrySendGameEntryBaseInfo(Callback<const std::optional<DataGameEntryOfBase>&> actDefult) {
    // The empty payload is written as null, which makes the body "getBaseInfo=null".
    TrySendGameEntryInfo(ParsingInto(std::move(actDefult)), "getBaseInfo", {});
}

void GoUtil::TrySendGameEntryInfo(GoCallback actDefult, std::string type, GoPayload data) {
    UnCheckSend({GoProtocol::gameEntry, std::move(type), std::move(data), std::move(actDefult)});
}

}  // namespace nv
