// An account of a social platform, and what such a platform's login answers.
#pragma once

#include <optional>
#include <string>

#include "engine/io/JsonRecord.h"

namespace nv {

struct ThirdUser {
    std::optional<std::string> userID;
    std::optional<std::string> userName;
    std::optional<std::string> userIcon;  // the address of the head picture
    std::optional<std::string> Plat;
};

struct ThirdUserInfo {
    std::string headimgurl;
    std::string nickname;
    std::string country;
    JSON_FIELDS(headimgurl, nickname, country)
};

struct ThirdUserIos {
    std::string uid;
    JSON_FIELDS(uid)
};

}  // namespace nv
