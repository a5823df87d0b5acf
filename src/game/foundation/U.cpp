/*
 * Thin wrappers over the event bus, plus a lenient conversion from text to integer.
 */
#include "game/foundation/U.h"

#include "engine/core/Text.h"
#include "game/devtools/DebugSwitch.h"

namespace nv::U {

void L(std::string_view strEvtKey, EventHandler actJudge) {
    EventManager::Subscribe(strEvtKey, std::move(actJudge));
}

void OL(std::string_view strResKey, EventHandler actJudge) {
    // Subscribed without a handler first, because the handler needs the subscription in order to
    // end it.
    const ISubscriber subscription = EventManager::Subscribe(strResKey);
    subscription.SetHandler([subscription, actJudge](const EventArgs& args) {
        // Runs before the unsubscribing, so a handler that throws goes on listening.
        actJudge(args);
        subscription.Unsubscribe();
    });
}

void ListenerAtOnce(std::string_view strCode, EventHandler actJudge) {
    OL(strCode, std::move(actJudge));
}

void D(std::string_view strEvtKey) {
    EventManager::UnSubscriber(strEvtKey);
}

int i2s(std::string_view s) {
    const std::optional<int> number = ParseInt(s);
    if (!number && DebugSwitch::GameLog) Log::Info("not an integer: {}", s);
    return number.value_or(0);
}

}  // namespace nv::U
