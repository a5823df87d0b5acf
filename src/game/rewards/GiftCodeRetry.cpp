/*
 * Sends the gift codes that the save still lists as unsettled once more after loading. The routine
 * waits for the player's record, goes through the notes one after another and passes each readable
 * reply to GiftCodes::Settle, which grants and clears. A failure leaves that note alone and moves
 * on to the next.
 */
#include "game/rewards/GiftCodeRetry.h"

#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "game/net/JsonPost.h"
#include "game/net/URL.h"
#include "game/player/UserInfo.h"
#include "game/rewards/GiftCodes.h"
#include "game/rewards/windows/ViewTiny_CDK.h"

namespace nv {

NV_COMPONENT(GiftCodeRetry);

void GiftCodeRetry::OnCreate() {
    StartRoutine(AskAgain());
}

Routine GiftCodeRetry::AskAgain() {
    while (!UserInfo::LoadEnd) co_await NextFrame();
    co_await Seconds(kWaitAfterLoad);
    // A copy: the settings' own exchange may settle a note meanwhile.
    const std::vector<GeneralKV> notes = UserInfo::UserData().m_listGiftCodesSent;
    for (const GeneralKV& note : notes) {
        Log::Info("gift code {} asked for again", note.m_strValue);
        const HttpRequest request = PostJson(URL::CDK_USE(), U::convert(GiftCodes::RequestOf(note)));
        co_await AwaitWithin(request, ViewTiny_CDK::kTimeLimit);
        // Past the time limit the request is dropped before the next code is asked for.
        if (!request.IsDone()) request.Abort();
        if (!request.IsDone() || request.Failed() || request.Status() != 200) {
            Log::Info("gift code {} is still unanswered", note.m_strValue);
            continue;
        }
        std::optional<CDKResponse> reply;
        try {
            reply = ReadReply<CDKResponse>(request.Text());
        } catch (const JsonRecordError& error) {
            Log::Warning("gift code reply: {}", error.what());
            continue;
        }
        Log::Info("gift code {} answered with state {}", note.m_strValue, reply->state);
        // Looks the note up again by key, so a code settled by the settings' exchange during the
        // wait is not granted twice.
        GiftCodes::Settle(note.m_strID, *reply);
    }
}

}  // namespace nv
