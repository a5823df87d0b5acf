#pragma once

#include <array>
#include <string>

#include "engine/core/Callback.h"

namespace nv {

// The phone's SMS verification service: it texts a code to a number and checks the code typed. Its results
// come later, as one JSON text {"status", "action", "res"}: status 1 completes an action, 2 fails it.
// The plug-in manager starts it with its app key and secret.
class SMSSDK {
public:
    static constexpr int kTextCode = 0;  // the service can also call and speak the code (1)
    static constexpr int kActionGetCode = 1;
    static constexpr int kActionCommitCode = 2;

    // A window that asks. It passes callbacks bound to itself, so that a late result finds nobody.
    struct Handler {
        Callback<int, const std::string&> onComplete;
        Callback<int, const std::string&> onError;
    };

    static SMSSDK& Instance();

    // The app secret goes to the phone only: no log line carries it.
    void Init(const std::string& appKey, const std::string& appSecret);

    // Results of later requests go to this handler, in place of any earlier one.
    void setHandler(Handler handler);
    void getCode(int type, const std::string& phoneNumber, const std::string& zone);
    void commitCode(const std::string& phoneNumber, const std::string& zone, const std::string& code);

private:
    void Ask(int action);
    void OnResult(const std::string& text);

    Handler m_handler;
    int m_handlerNumber = 0;
    // For each action, the handler that last asked for it; 0 when nobody waits. A result for a window that
    // did not ask, or was replaced since it asked, is dropped.
    std::array<int, 3> m_askedBy{};
};

}  // namespace nv
