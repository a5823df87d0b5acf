/*
 * Keeps the packaging facts in static fields, and turns the stored channel name into the servers'
 * number on demand.
 */
#include "game/shell/resources/BuildManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Text.h"

namespace nv {
namespace {

// Names are matched whole and by case. Several may share a number, as "uc" and "wdj" share 1006.
constexpr std::pair<std::string_view, int> kChannelIds[] = {
    {"baidu", 1000},  {"qihoo", 1001}, {"oppo", 1002},      {"nearme.gamecenter", 1002},
    {"mi", 1003},     {"m4399", 1004}, {"huawei", 1005},    {"uc", 1006},
    {"wdj", 1006},    {"yybb", 1007},  {"mz", 1008},        {"fsk", 1009},
    {"vivo", 1010},   {"anzhi", 1011}, {"ios", 60000},      {"tavor", 60001},
    {"belun", 60002}, {"nuvi", 60002}, {"appstore", 30001}, {"match", 1039},
};

}  // namespace

void BuildManager::InitConfig(std::string strSDKType, std::string strChannel, std::string strVersion,
                              std::string strInnerVer, std::string_view zqwver) {
    _strSDKType = std::move(strSDKType);
    _strChannel = std::move(strChannel);
    _strVersion = std::move(strVersion);
    _strInnerVersion = std::move(strInnerVer);
    // Parsed after the texts are stored, so a failure leaves them in place and the number at its
    // earlier value.
    const std::optional<int> number = ParseInt(zqwver);
    if (!number)
        throw std::invalid_argument("the inner version \"" + std::string(zqwver) + "\" is not an integer");
    _nInnerVersion = *number;
}

int BuildManager::GetChannelId() {
    for (const auto& [name, id] : kChannelIds) {
        if (name == _strChannel) return id;
    }
    // Also reached before InitConfig, since the empty channel matches no row.
    return 0;
}

}  // namespace nv
