/*
 * Sends verification requests to the phone and leads each later answer back to the handler that
 * asked. setHandler gives every handler a number, Ask notes that number under the action, and
 * OnResult delivers only if it is still the current one. A window therefore calls setHandler
 * before getCode or commitCode.
 */
#include "game/platform/SMSSDK.h"

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/io/JsonRecord.h"
#include "game/platform/SdkCall.h"

namespace nv {
namespace {

constexpr const char* kObject = "SMSSDK";
constexpr const char* kResultMethod = "onResult";
constexpr int kCompleted = 1;
constexpr int kFailed = 2;

struct SmsResult {
    int status = 0;
    int action = 0;
    std::string res;
    JSON_FIELDS(status, action, res)
};

}  // namespace

SMSSDK& SMSSDK::Instance() {
    static SMSSDK sdk;
    return sdk;
}

void SMSSDK::Init(const std::string& appKey, const std::string& appSecret) {
    // Listening starts before SMS.init, so no early result is missed.
    Bridge::Listen(kObject, kResultMethod, [](std::string text) { Instance().OnResult(text); });
    SdkCall("SMS.init", appKey, appSecret);
}

void SMSSDK::setHandler(Handler handler) {
    m_handler = std::move(handler);
    // The first handler gets 1, which leaves 0 free to mean that nobody waits.
    ++m_handlerNumber;
}

void SMSSDK::getCode(int type, const std::string& phoneNumber, const std::string& zone) {
    // Noted before the call goes out, so that even an immediate answer finds its asker.
    Ask(kActionGetCode);
    SdkCall("SMS.getCode", type, phoneNumber, zone);
}

void SMSSDK::commitCode(const std::string& phoneNumber, const std::string& zone, const std::string& code) {
    Ask(kActionCommitCode);
    SdkCall("SMS.commitCode", phoneNumber, zone, code);
}

void SMSSDK::Ask(int action) {
    m_askedBy[action] = m_handlerNumber;
}

void SMSSDK::OnResult(const std::string& text) {
    SmsResult result;
    try {
        // Text that yields no record becomes a blank one, whose action 0 is turned away below.
        result = FromJsonText<SmsResult>(text).value_or(SmsResult{});
    } catch (const JsonRecordError& error) {
        return Log::Warning("SMS: an unreadable result: {}", error.what());
    }
    // Also guards the index: m_askedBy has three entries, so an action of 7 would read past its
    // end.
    if (result.action != kActionGetCode && result.action != kActionCommitCode) return;
    // If handler 1 asks for a code and handler 2 is then set, the answer finds 1 against 2 and is
    // dropped. The test for 0 covers results that come before any handler is set, when both
    // numbers are 0.
    if (m_askedBy[result.action] != m_handlerNumber || m_handlerNumber == 0) {
        return Log::Info("SMS: a result of action {} for a window that did not ask is dropped",
                         result.action);
    }
    // Cleared before the callback, which may ask for the same action again; clearing afterwards
    // would wipe that new request. A repeated result is dropped too.
    m_askedBy[result.action] = 0;
    if (result.status == kCompleted) {
        m_handler.onComplete(result.action, result.res);
    } else if (result.status == kFailed) {
        m_handler.onError(result.action, result.res);
    }
}

}  // namespace nv
