// The records of the socket channel: its login, the client's information, the gift-code requests, and the
// description of a file offered for download.
#pragma once

#include <cstdint>
#include <string>

#include "engine/io/JsonRecord.h"
#include "game/foundation/JSONObject.h"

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

// A reply record that reads itself from the game's own JSON value.
class WexoResRep {
public:
    virtual ~WexoResRep() = default;
    virtual void Read(const JSONObject& /*json*/) {}
};

enum class FileType { FishPatches, FishTexture, FileList, FileListMD5, IsFileDownFinish, APK };

class PS0002DownFile : public WexoResRep {
public:
    std::string name;
    std::string url;
    std::string md5;  // in hexadecimal
    int size = 0;
    FileType fileType = FileType::FishPatches;

    // Missing members read as the empty text and 0.
    void Read(const JSONObject& json) override;
    // What follows the last '/'; all of it without one.
    static std::string _GetFileName(const std::string& url);
};

}  // namespace nv
