#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/scene/Component.h"
#include "game/platform/StatisticsRecords.h"

namespace nv {

// The game's own statistics. Fights, changes of money and payments are kept in lists until the server has
// taken them, across runs too; everything else is sent once and forgotten. Features report through GoUtil,
// except for coupons. Start-up adds the component, and without it reports are dropped.
class DataCollect : public Component {
public:
    static void OnFightingResult(const FightingResult& result);
    static void OnMoneyChange(int addGold, int addCash, const std::string& useWhy);
    static void OnPaySuccess(int price, const std::string& productId);
    static void sendGiftStatis(const std::string& productId, const std::string& place, int process);

    static void LevelUp();
    static void RecordStepByStep(const std::string& key, int step);
    static void DailyQuestStatistic(const std::string& questId, int completeType);
    static void DataOfLotteryTable(const std::string& lotteryId, const std::string& lotteryType,
                                   int lotteryCount, int jewelCount);
    static void DefeatTable(const std::string& defeatId, int defeatType);
    static void ChargingTable(const std::string& chargingId, int chargingType);
    static void Evt(const std::string& key, const std::string& value);
    static void _CouponDrop(const std::string& type, const std::string& id, const std::string& name,
                            const std::string& validPeriod, const std::string& discount,
                            const std::string& price);
    static void _CouponUse(const std::string& type, const std::string& id, const std::string& name,
                           const std::string& payType, const std::string& originalPrice,
                           const std::string& discount, const std::string& price);

private:
    // A list that goes to the server whole, one send at a time.
    template <class Entry>
    struct Queue {
        const char* code;
        const char* file;
        std::optional<size_t> limit;  // a longer list is dropped when it is loaded
        Statistics::ListOf<Entry> record{};
        bool sending = false;

        void Load();
        bool Save() const;
    };
    static constexpr size_t kLongestQueue = 100;

    void OnCreate() override { s_instance = this; }
    void OnStart() override { StartRoutine(LogInAndLoad()); }
    void OnAppQuit() override;

    Routine LogInAndLoad();
    template <class Entry>
    Routine Append(Queue<Entry>* queue, Entry entry);
    Routine SendGift(Statistics::GiftStatis record);
    template <class Record>
    static void Send(const char* code, Record record);

    static inline Ref<DataCollect> s_instance;

    Queue<FightingResult> _listFr{"fr", "l_fr.json", kLongestQueue};
    Queue<Statistics::MoneyChange> _listMoney{"money", "l_money.json", kLongestQueue};
    Queue<Statistics::PayLog> _ListPayLog{"pay", "l_pay.json", std::nullopt};
    bool _bOnLoading = true;
    bool _bOnSendGiftStatis = false;
};

}  // namespace nv
