// A scroll notice on its way to the server and on its way back, and the socket's error record.
#pragma once

#include <string>

#include "engine/io/JsonRecord.h"

namespace nv {

struct GoNoticeList {
    int uid = 0;
    std::string N;  // the finished text, in the sender's language
    int NType = 0;
    int NAction = 0;
    int NValue = 0;
    JSON_FIELDS(uid, N, NType, NAction, NValue)
};

struct PN0001Response {
    std::string n;
    int uid = 0;
    int nType = 0;
    int nAction = 0;
    int nValue = 0;
    JSON_FIELDS(n, uid, nType, nAction, nValue)
};

struct ErrorBeans {
    int state = 0;
    std::string transcode;  // the request that failed
    std::string message;
    JSON_FIELDS(state, transcode, message)
};

}  // namespace nv
