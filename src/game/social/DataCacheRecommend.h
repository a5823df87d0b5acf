#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/social/SocialRecords.h"

namespace nv {

// A cache of the recommended players in the player's folder, as plain JSON: "t1" the day it belongs to,
// "t2" the players. The friend data makes one; nothing consults it yet.
class DataCacheRecommend {
public:
    static constexpr const char* kFile = "recommend.wtf";

    // Reads the file the first time. True when the cache belongs to the day of the server's date (the day of
    // the year alone is compared).
    bool TryLocal();
    void Read(const JSONObject& json);
    void Write(JSONObject& json) const;
    void SaveIt() const;

    DateTime CacheDay;
    DateTime ServerDay;
    std::vector<Go::Social::RecommendsItemData> listCacheData;

private:
    static std::filesystem::path File();

    bool _bInit = false;
};

}  // namespace nv
