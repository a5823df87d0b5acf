#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/io/JsonRecord.h"

namespace nv {

struct ErrorBeans;
struct PA0001Response;
struct PAM0001Response;
struct PN0001Response;

// Hands what the activity, board and notice servers say to the features that it concerns.
// A reader that meets an entry without a part it needs throws, and what it has applied until then stays.
class NetReceiver {
public:
    // The server's time at start-up, which decides what timed events run.
    static inline DateTime m_CurrTime;

    // Each is called when its reader has finished, with whether any entry was added.
    static inline Callback<bool> ActivityListAct;
    static inline Callback<bool> CallBoardListAct;
    static inline Callback<bool> NoticeListAct;

    static void Receive_ActivityList(std::string_view strTransCode, const PA0001Response& rs);
    static void Receive_CallBoardList(const PAM0001Response& rs);
    static void Receive_NoticeList(const std::vector<PN0001Response>& rs);

    // Publishes (true, resp), or (false, *error) if there is one.
    static void DogReceive_CDKFind(std::string_view strTransCode, const JsonValue& resp,
                                   const ErrorBeans* error);

    // Whether `timer` lies strictly between the two.
    static bool CompareTime(std::string_view start_game, std::string_view end_time, DateTime timer);
};

}  // namespace nv
