/*
 * Declares the Umeng wrapper together with the fixed texts it reports. Callers pass the constants
 * as item names to the static methods, which need no object; the one piece of state is _bOpen. The
 * mission ids come in through the Missions base. Since the constants are matched by their text in
 * the reports, that text has to stay stable even where the constant's name differs from it.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "game/platform/Missions.h"

namespace nv {

// Where money or an item came from.
enum class VirMoneySource {
    // Numbered by position, from 0 here to 10 for signin. GetVirtualProp and GetVirtualMoney hand
    // these values to the bridge, so a new source belongs at the end, where it leaves the existing
    // numbers alone.
    Paid,
    GameReward,
    enviroment,
    giftbox,
    SellFishEquip,
    SellFish,
    Task_Gold,
    Task_Jewel,
    HandBook,
    Achievement,
    signin
};
// Only selects a suffix in JudgeEquipment; the value itself is not sent by this class.
enum class EquipOpraType { sell, intensify, repair, buy };

// Reports income, spending and missions to the Umeng analytics SDK.
class UmengSDK : public Missions {
public:
    // What is gained.
    static constexpr const char* gold = "金币";
    // The reported text is Chinese for gold and energy but not for key, so a report must be
    // searched by value and not by constant name.
    static constexpr const char* energy = "体力";
    static constexpr const char* key = "key";

    // What money is spent on.
    static constexpr const char* buy_aqua_gold = "buy_aqua_gold";
    static constexpr const char* buy_aqua_jewel = "buy_aqua_jewel";
    static constexpr const char* extension_aqua_gold = "extension_aqua_gold";
    static constexpr const char* extension_aqua_jewel = "extension_aqua_jewel";
    // Named coin, reported as gold, as is open_silverbox_coin.
    static constexpr const char* intensify_bag_coin = "intensify_bag_gold";
    static constexpr const char* intensify_bag_jewel = "intensify_bag_jewel";
    static constexpr const char* open_silverbox_coin = "open_silverbox_gold";
    static constexpr const char* open_bronzebox_key = "open_bronzebox_key";
    static constexpr const char* open_goldbox_jewel = "open_goldbox_jewel";
    static constexpr const char* lotterydraw_gold = "lotterydraw_gold";
    static constexpr const char* lotterydraw_jewel = "lotterydraw_jewel";
    static constexpr const char* goldentouch_jewel = "goldentouch_jewel";
    static constexpr const char* goldertouch_ten = "点金十次";
    static constexpr const char* BuyEnergy_jewel = "BuyEnergy_jewel";
    static constexpr const char* Unlocklevel_jewel = "Unlocklevel_jewel";
    static constexpr const char* ChallengeAgain_jewel = "ChallengeAgain_jewel";
    static constexpr const char* ReturnMainTask_jewel = "ReturnMainTask_jewel";
    static constexpr const char* RefreshTimeTask_jewel = "RefreshTimeTask_jewel";
    static constexpr const char* RefreshDailyTask_jewel = "RefreshDailyTask_jewel";
    static constexpr const char* ChangeRoleName_jewel = "ChangeRoleName_jewel";
    static constexpr const char* BuyFailGiftBag_jewel = "BuyFailGiftBag_jewel";
    static constexpr const char* BuyTengLongTwoGift_jewel = "BuyFailGiftBag_jewel";
    static constexpr const char* Fishing_energy = "Fishing_energy";

    // JudgeAquaMap compares against these names, so they must equal the map names that callers
    // pass. Keep the size equal to the number of entries: a spare slot would hold an empty name,
    // and an empty argument would then count as a map.
    static constexpr std::array<std::string_view, 6> Map_Aqua{"水草林",   "珊瑚海", "迷仙境",
                                                              "黑色沉船", "钻石林", "光照谷"};

    static void InitWithAppKeyAndChannelId();
    // More than a getter: on R_iOS it returns an empty key and switches level reports off.
    static std::string GetUmengAppId();
    static int GetUmengChnnelId(int channelId);

    static void CashBuyJewel(double cash, int source, double diamond);  // cash in fen
    static void CashBuyProp(double cash, int source, std::string_view item, int amount, double price);
    static void GetVirtualProp(std::string_view item, int amount, double price, VirMoneySource source);
    static void GetVirtualMoney(double coin, VirMoneySource source);
    static void UseVirtualMoney(std::string_view item, int amount, double price);
    static void UseProp(std::string_view item, int amount, double price);

    // This and FinishLevel do nothing once _bOpen is false; the other reports ignore the flag.
    static void StartLevel(std::string_view level);
    static void FinishLevel(std::string_view level);

    static void SendUmengEvent(std::string_view id);
    static void UmengEvent_LB(std::string_view id, std::string_view label);
    // Shares the call name "Umeng.Event" with the two methods above, which send the id alone or
    // with one label.
    static void UmengEvent_Dic(std::string_view id, const OrderedMap<std::string, std::string>& attributes);

    // The item text of an operation, for UseVirtualMoney. Empty for a sale or repair in jewels.
    static std::string JudgeEquipment(std::string_view id, EquipOpraType op, bool isGold);
    // Gives the name back if it is in Map_Aqua and nullopt otherwise, so test the result before
    // use. JudgeEquipment signals "nothing to report" differently, with an empty string.
    static std::optional<std::string> JudgeAquaMap(std::string_view name);

private:
    // True until GetUmengAppId first runs on R_iOS, so level calls made before that still go out.
    static inline bool _bOpen = true;
};

}  // namespace nv
