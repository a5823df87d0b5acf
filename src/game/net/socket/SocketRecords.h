// The records of the socket channel: its login, the client's information, the gift-code requests, and the
// description of a file offered for download.
#pragma once

#include <cstdint>
#include <string>

#include "engine/io/JsonRecord.h"
#include "game/foundation/JSONObject.h"
#include "game/shell/resources/update/FileOperation.h"

namespace nv {

struct PU0001Request {
    std::string imei;
    int channel = 0;
    JSON_FIELDS(imei, channel)
};

struct PU0001Response {
    int state = 0;  // 1: logged in
    int64_t userId = 0;
    std::string userName;
    JSON_FIELDS(state, userId, userName)
};

struct CheckVer {
    int channelId = 0;  // the numeric application version
    JSON_FIELDS(channelId)
};

struct exchangeRequest {
    std::string exchangeCode;
    JSON_FIELDS(exchangeCode)
};

struct ConfirmRequest {
    std::string exchangeCode;
    int giftId = 0;
    JSON_FIELDS(exchangeCode, giftId)
};

}  // namespace nv
