#pragma once

#include <array>
#include <optional>

#include "../foundation/tables/ShippedTables.h"
#include "../shell/LoadedTexts.h"
#include "engine/core/Random.h"
#include "engine/io/Files.h"
#include "game/aquarium/UserAquaData.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/AchvData.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/HandBookMainData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/PropData.h"
#include "game/foundation/tables/QuestData.h"
#include "game/foundation/tables/XinChunData.h"
#include "game/items/PropCommon.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shop/CouponQuanData.h"
#include "pilot/PreparedSave.h"
#include "support/TemporaryFolder.h"

namespace nv {

// A loaded player without a screen: the shipped tables and English texts, a temporary data directory, a
// simulated calendar and seeded draws.
//
//   TestPlayer player;                               // a new one
//   TestPlayer player(PreparedSave::Named("rich"));
class TestPlayer {
public:
    static inline const DateTime kStart{2027, 3, 1, 12, 0, 0};

    explicit TestPlayer(const std::optional<PreparedSave>& save = std::nullopt) {
        Files::SetDataDirectory(m_folder.Path());
        Calendar::Simulate(kStart);
        Random::Seed(1);
        BuildManager::InitConfig("", "", "1.5", "1", "1");
        LoadShippedTables();
        LoadShippedTexts(Language::Lan_English);
        if (save) save->Write();
        Restart();
    }

    // Loads from disk as start-up does. What was not saved is lost.
    static void Restart() {
        UserInfo& user = UserInfo::Instance();
        UserInfo::LoadSettingData();
        user.LoadX();
        user.LoadChallengState();
        user.LoadFishState();
        user.LoadPassReset();
        user.LoadAllResetTime();
        user.LoadLevelOpenChallenge();
    }

    // Every kind of tank at its largest, and full: the largest save that the game writes.
    static void FillEveryTank() {
        UserAquaData& tanks = UserInfo::AquaData();
        for (const Data_Aquarium* row : GameData::ListAquarium) {
            if (!tanks.IsUserInclude(row->m_strAquaID)) tanks.BuyAqua(row->m_strAquaID);
        }
        for (std::string tank : std::vector(tanks.GetUserAqua())) {
            while (GameData::dicAquarium.Contains(UserAquaData::GetNextAquaID(tank)))
                tank = tanks.IncreaseAquaSize(tank);
            while (!tanks.IsFullCurAqua(tank)) tanks.AddFish(tank, std::make_shared<FishingAquaFish>());
        }
    }

    // Every list of the save at the largest that the game lets it reach, each entry as long as the game
    // writes it (FillEveryTank does the tanks): the largest save of an honest player. The lists that the game
    // does not bound are filled as years of daily play fill them (FillUnboundedLists).
    static void FillEveryList() {
        SaveData_UserInfo& main = UserInfo::UserData();
        const std::string date = WexoUtil::SafeDate8Seprate();
        // The bag at its largest, of the items with the longest ids, each with the largest uid.
        const InvenExtendData* last = GameData::GetLastBuySlot();
        main.m_nBagSlot = std::max(main.m_nBagSlot, last ? last->m_iAfterBagSize : UserInfo::SlotSizeMax);
        for (int64_t uid = 9'000'000'000; std::ssize(main.m_listProp) < main.m_nBagSlot; ++uid)
            main.m_listProp.emplace_back(PropCommon::m_listPropRod.back()->m_strID, 9999, uid);
        // Every fish recorded, its handbook entry claimed, every collection, achievement and place.
        main.m_listRecord.clear();
        for (const FishData* fish : GameData::ListFish) {
            FishingRecord& record = main.m_listRecord.emplace_back();
            record.m_strFishID = fish->m_strID;
            record.m_fFishLength = 1234.5678f;
            record.m_fFishWeight = 98765.4321f;
            record.m_strDate = date;
            record.m_bRead = record.m_bRewardDone = true;
            main.m_listHandBook.emplace_back(fish->m_strID, "99");
        }
        for (const HandBookMainData* book : GameData::ListHandBook) {
            BookCollectReward& reward = main.m_listCollectReward.emplace_back();
            reward.m_strMapID = book->m_strHandBookID;
            reward.m_iCollectionNum = 99;
        }
        AchievementInfo& achievements = UserInfo::AchvData();
        achievements.m_ListData.clear();
        for (const AchvData* row : AchievementInfo::GetAchivDataList()) {
            main.m_listAchvDone.emplace_back(row->m_strCjId, "");
            FishingAchvment& done = achievements.m_ListData.emplace_back();
            done.m_strAchvId = row->m_strCjId;
            done.m_strAchvFinishDate = date;
            done.m_iAchvJiFen = 99999;
        }
        main.m_listFirstEnter.clear();
        for (const MapData* place : GameData::m_listPlace)
            main.m_listFirstEnter.emplace_back(place->m_strID, date);
        for (const QuestData* quest : GameData::ListMainQuest)
            main.m_listFirstEnter.emplace_back(quest->m_strID, date);
        for (const RedPackData* packet : GameData::m_ListRedPack) main.DicRedPack.Set(packet->RP_date, 1);
        // Each fish in the tanks as a catch puts it there, with the longest ids.
        for (FishingAquarium& tank : UserInfo::AquaData().m_ListData) {
            for (const std::shared_ptr<FishingAquaFish>& fish : tank.m_listAquaFish) {
                if (!fish) continue;
                fish->m_strFishID = GameData::ListFish.back()->m_strID;
                fish->m_fFishWeight = 98765.4321f;
                fish->m_strStartDate = fish->m_strFishMoveDate = WexoUtil::DateToStr(DateTime::Now());
                fish->m_strAquaID = tank.m_strAquaID;
                fish->m_nAquaFishUID = 5;
                fish->m_strWordMapID = GameData::m_listPlace.back()->m_strID;
                fish->m_iGoldFish = fish->m_iGoldFishNeedGrow = 999999;
                fish->m_iGradeFish = fish->m_iGrowMax = fish->m_iTimeFishNeedGrow = 99;
            }
        }
        // The delivered orders that a save keeps before it forgets the oldest, as the server names them.
        for (int i = 0; i < 200; ++i) {
            const std::string id =
                fmt::format("NV{:010}{:08x}{:08x}", 1'000'000'000 + i, 0xfeedbeefu, 0xdeadbeefu);
            main.m_listDeliveredOrders.push_back(id);
            main.m_listDeliveredProducts.emplace_back(id, "com.nuvi.fishing.jewel6480");
        }
    }

    // The lists that the game never trims, as ten years of a heavy player's daily play fill them: the wheel's
    // free turn every day and ten of the largest jewel packs spun away (666 turns each), a competition's
    // prize every day, a thousand friends collected from, ten spring festivals of draws and coupons kept at
    // once.
    static void FillUnboundedLists() {
        SaveData_UserInfo& main = UserInfo::UserData();
        const std::string now = WexoUtil::DateToStr(DateTime::Now());
        constexpr std::array kWheel{"Ie_gold_01",   "Rod_0023_01",  "Line_0027_01", "Ie_vit_01",
                                    "Line_0012_01", "Bait_0100_01", "Ie_jewel_01",  "Drink_0007_01",
                                    "Sr_0023_01",   "Ie_jewel_01"};
        RandomGenerator draw(11);
        constexpr std::array kCounts{2000, 100, 5, 10, 3, 20, 50, 5, 100, 200};  // each sector's, as it pays
        for (int turn = 0; turn < 10'000; ++turn) {
            const int sector = draw.Range(0, 10);
            main.m_listFWRewardHistory.emplace_back(kWheel[sector], kCounts[sector]);
        }
        for (int day = 0; day < 3650; ++day) {
            const DateTime start = DateTime(2027, 3, 1, 9, 0, 0).AddDays(day);
            main.m_listGameEntryRewarded.emplace_back(WexoUtil::DateToStr(start) + "_Map_0081_01_Name", "1");
        }
        for (int uid = 0; uid < 1000; ++uid)
            main.m_dicFriendEnergyDay.Set(std::to_string(9'000'000 + uid), 29999);
        for (int draw = 0; draw < 1000; ++draw)
            main.m_listXinChunRewardHistory.emplace_back("Line_0027_01", now);
        for (int coupon = 0; coupon < 50; ++coupon) {
            CouponQuanData& kept = main.m_listCouponData.emplace_back();
            kept.m_strCouponID = "Coupon_0001_01";
            kept.m_iCouponNum = 1;
            kept.m_strOverDueTime = now;
        }
    }

    UserInfo& user = UserInfo::Instance();
    SaveData_UserInfo& data = UserInfo::UserData();
    FishingPlayData& play = UserInfo::PlayData();

private:
    TemporaryFolder m_folder;
};

}  // namespace nv
