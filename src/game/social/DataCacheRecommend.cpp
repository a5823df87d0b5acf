/*
 * Keeps recommended players in a JSON file and tells whether they belong to the server's day.
 * TryLocal loads the file through Read, and SaveIt stores what Write builds, so the keys and types
 * must agree in each pair of Read and Write.
 */
#include "game/social/DataCacheRecommend.h"

#include "engine/io/Files.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"

namespace nv {
namespace {

// Read passes this text to DateTime::Parse, so a new format must be one that it accepts.
constexpr const char* kDateFormat = "yyyy/MM/dd HH:mm:ss";

}  // namespace

std::filesystem::path DataCacheRecommend::File() {
    return std::filesystem::path(UserInfo::RootPath()) / kFile;
}

bool DataCacheRecommend::TryLocal() {
    if (!_bInit) {
        if (const std::optional<std::string> text = Files::Read(File())) {
            Read(JSONObject(*text));
        } else {
            CacheDay = WexoUtil::DefaultDate();
            ServerDay = WexoUtil::ServerDateTime();
            listCacheData.clear();
        }
        // Set on both paths, so a missing file is not looked for again.
        _bInit = true;
    }
    if (Log::NetLog) Log::Info("Recommend TryLocal:{}/{}", CacheDay.DayOfYear(), ServerDay.DayOfYear());
    return CacheDay.DayOfYear() == ServerDay.DayOfYear();
}

void DataCacheRecommend::Read(const JSONObject& json) {
    // Emptied first: when "t2" is no array, the list stays empty instead of keeping the earlier
    // players.
    listCacheData.clear();
    const std::optional<DateTime> day = DateTime::Parse(json["t1"].str());
    // An unreadable day becomes the default date, and the players are still loaded.
    CacheDay = day.value_or(WexoUtil::DefaultDate());
    ServerDay = WexoUtil::ServerDateTime();
    const JSONObject& players = json["t2"];
    if (players.type() != JSONObject::Type::ARRAY) return;
    for (const JSONObject& player : players.list()) listCacheData.emplace_back().Read(player);
}

void DataCacheRecommend::Write(JSONObject& json) const {
    json.SetField("t1", CacheDay.ToString(kDateFormat));
    JSONObject players = JSONObject::arr();
    for (const Go::Social::RecommendsItemData& player : listCacheData) {
        JSONObject row = JSONObject::obj();
        player.Write(row);
        players.Add(std::move(row));
    }
    json.SetField("t2", std::move(players));
}

void DataCacheRecommend::SaveIt() const {
    JSONObject json = JSONObject::obj();
    Write(json);
    UserInfo::SaveRootPath();
    // A failed write is only logged, and the data in memory stays as it is.
    if (!Files::WriteAtomic(File(), json.ToString())) Log::Warning("cannot write {}", File().string());
    if (Log::NetLog) Log::Info("好友推荐数据存储: \n {}", json.ToStringFormat());
}

}  // namespace nv

namespace nv::Go::Social {

void RecommendsItemData::Read(const JSONObject& json) {
    UID = json["t1"].i();
    Name = json["t2"].str();
    Avatar = json["t3"].str();
    Level = json["t4"].i();
    // Only two states survive the file: a WaitAccept is written as false and comes back as Nil.
    applyState = json["t5"].b() ? FriendRecommendApplyState::AlreadySend : FriendRecommendApplyState::Nil;
}

void RecommendsItemData::Write(JSONObject& json) const {
    json.SetField("t1", UID);
    json.SetField("t2", std::string_view(Name));
    json.SetField("t3", std::string_view(Avatar));
    json.SetField("t4", Level);
    json.SetField("t5", applyState == FriendRecommendApplyState::AlreadySend);
}

}  // namespace nv::Go::Social
