/*
 * Translates the game's reports into Umeng calls through SdkCall, so none of them can disturb
 * play. Start-up runs InitWithAppKeyAndChannelId, which asks GetUmengAppId for the key; on R_iOS
 * that also clears _bOpen. The flag is shared by the whole class, but only StartLevel and
 * FinishLevel obey it. The two Judge methods send nothing: they prepare names for the caller.
 */
#include "game/platform/UmengSDK.h"

#include <algorithm>

#include "game/net/URL.h"
#include "game/platform/PluginsManager.h"
#include "game/platform/SdkCall.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {
namespace {

constexpr double kFenPerYuan = 100;

}  // namespace

void UmengSDK::InitWithAppKeyAndChannelId() {
    SdkCall("Umeng.Start", GetUmengAppId(), BuildManager::GetChannel());
    SdkCall("Umeng.GetDeviceInfo");
}

std::string UmengSDK::GetUmengAppId() {
    if (URL::ProjType != ProjType::R_iOS) return PluginsManager::Current().umengAppKey;
    // A side effect of asking for the key: level reports stop for the rest of the run, as nothing
    // sets the flag back.
    _bOpen = false;
    return {};
}

int UmengSDK::GetUmengChnnelId(int channelId) {
    constexpr std::pair<int, int> kSpecial[] = {{20000, 27}, {20001, 30}, {20002, 55},
                                                {20003, 57}, {30000, 96}, {30001, 97}};
    // Looked up first because the formula below would give other numbers: 20001 is 30 here, but 1
    // + 21 = 22 there.
    for (const auto& [ours, theirs] : kSpecial) {
        if (ours == channelId) return theirs;
    }
    // Keeps the last four digits and shifts them: 10005 gives 5 + 21 = 26.
    return channelId % 10000 + 21;
}

void UmengSDK::CashBuyJewel(double cash, int source, double diamond) {
    // 600 fen are reported as 6 yuan. CashBuyProp passes its cash on undivided.
    SdkCall("Umeng.Pay", cash / kFenPerYuan, source, diamond);
}

void UmengSDK::CashBuyProp(double cash, int source, std::string_view item, int amount, double price) {
    SdkCall("Umeng.Pay", cash, source, item, amount, price);
}

void UmengSDK::GetVirtualProp(std::string_view item, int amount, double price, VirMoneySource source) {
    // Shares the call name with GetVirtualMoney; the number of arguments tells an item from money.
    SdkCall("Umeng.Bonus", item, amount, price, source);
}

void UmengSDK::GetVirtualMoney(double coin, VirMoneySource source) {
    SdkCall("Umeng.Bonus", coin, source);
}

void UmengSDK::UseVirtualMoney(std::string_view item, int amount, double price) {
    SdkCall("Umeng.Buy", item, amount, price);
}

void UmengSDK::UseProp(std::string_view item, int amount, double price) {
    SdkCall("Umeng.Use", item, amount, price);
}

void UmengSDK::StartLevel(std::string_view level) {
    if (_bOpen) SdkCall("Umeng.StartLevel", level);
}

void UmengSDK::FinishLevel(std::string_view level) {
    if (_bOpen) SdkCall("Umeng.FinishLevel", level);
}

void UmengSDK::SendUmengEvent(std::string_view id) {
    SdkCall("Umeng.Event", id);
}

void UmengSDK::UmengEvent_LB(std::string_view id, std::string_view label) {
    SdkCall("Umeng.Event", id, label);
}

void UmengSDK::UmengEvent_Dic(std::string_view id, const OrderedMap<std::string, std::string>& attributes) {
    SdkCall("Umeng.Event", id, attributes);
}

std::string UmengSDK::JudgeEquipment(std::string_view id, EquipOpraType op, bool isGold) {
    const std::string item(id);
    switch (op) {
        // "rod" sold for gold gives "rod_sell", and strengthened with jewels "rod_iy_jewel". Sale
        // and repair have a gold form only, so the caller has to expect an empty text.
        case EquipOpraType::sell: return isGold ? item + "_sell" : "";
        case EquipOpraType::intensify: return item + (isGold ? "_iy_gold" : "_iy_jewel");
        case EquipOpraType::repair: return isGold ? item + "_service" : "";
        case EquipOpraType::buy: return item + (isGold ? "_buy_gold" : "_buy_jewel");
    }
    return {};
}

std::optional<std::string> UmengSDK::JudgeAquaMap(std::string_view name) {
    // The comparison is exact, so a name with an added space or number is not found.
    if (std::ranges::find(Map_Aqua, name) == Map_Aqua.end()) return std::nullopt;
    return std::string(name);
}

}  // namespace nv
