#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace nv {

// A step of a gift window.
enum class DataEyeStrType {
    Click,
    ClickAndBuy,
    BuySuccess,
    ClickSale,
    ClickSaleSuccess,
    ClickClose,
    ClickEscape,
    Click_UIShow,
    Auto_UIShow,
    All_UIshow
};

// What a trade is for.
enum class DataEyeSDKType {
    gold = 1,
    jewel,
    enegy,
    MainTask,
    TimeLimitTask,
    DailyTask,
    PopUnlockLevel,
    BagFull,
    HighUpgrade,
    OneKeyUpgrade,
    NormalUpgrade,
    Baptize,
    NotBaptize
};

// Guards the older reports in the windows.
struct OldDataEyesCtrl {
    static constexpr bool OldDataEyes = false;
};

// Reports to the DataEye analytics SDK. It is closed in this build: only an event with a label gets through.
class DataEyeSDK : public Component {
public:
    using Text = std::string_view;
    using Params = OrderedMap<std::string, std::string>;

    static constexpr const char* Event_Fishing = "钓鱼";
    static constexpr const char* Event_FishingParam_Ret = "结果";
    static constexpr const char* StayTime = "停留时间";

    static inline bool _bClose = true;
    static inline bool bDataLock = false;  // holds back plain events

    static void Init(Text version);
    static void SetLevel(int level);

    static void GainVirtualMoney(Text reason, Text coinType, int64_t gain, int64_t left);
    static void LostVirtualMoney(Text reason, Text coinType, int64_t lost, int64_t left);
    static void BuyItem(Text itemId, int count, int currency, Text currencyType, Text consumePoint);
    static void GetItem(Text itemId, int count, Text reason);
    static void ConsumeItem(Text itemId, int count, Text reason);
    static void PaymentSuccess(Text orderId, Text giftName, double amount, Text paymentType);

    static constexpr int DC_MainLine = 1;  // the type of a main quest
    static void TaskBegin(Text taskId, int type);
    static void TaskComplete(Text taskId);
    static void TaskFail(Text taskId, Text reason);
    static void LevelBegin(Text levelId);
    static void LevelComplete(Text levelId);
    static void LevelFail(Text levelId, Text reason);

    static void OnEventCount(Text eventId, int n);
    static void OnEvent(Text eventId, const Params* map = nullptr);
    static void OnEvent(Text eventId, Text label);
    static void SendDataEyeEvent(Text eventId, const Params* map = nullptr) { OnEvent(eventId, map); }
    // Event_Fishing is gathered here, with the equipment, and sent at its end.
    static void OnEventBegin(Text eventId, const Params* map = nullptr);
    static void OnEventEnd(Text eventId, Text reason);
    static void OnEventBegin_Time(Text eventId);
    static void OnEventEnd_Time(Text eventId);
    // Sends the event; then index 0 begins it and its timer, and any other ends both.
    static void AddDataEyeEventEasily(int index, Text eventId, Text param = {});
    static void AutoSelectEvent_FailedChest(DataEyeStrType step);

    static std::string GetEnergyEventName(int nAdd, int nPrice);
    // The player's level as a band, 1 to 3.
    static int JudgeLevel();

    static inline std::optional<std::string> m_strStartLevel;  // the level under way

private:
    void OnDestroy() override;

    static inline OrderedMap<std::string, float> m_DicTime;
    static inline float m_fFishingStart = 0;
    static inline Params m_DicFishParam;
};

namespace DD {

inline void L(std::string_view event) {
    DataEyeSDK::OnEvent(event);
}
inline void L(std::string_view event, std::string_view description) {
    DataEyeSDK::OnEvent(event, description);
}

// One of the older reports, sent only while those are switched on.
inline void Old(std::string_view event) {
    if (OldDataEyesCtrl::OldDataEyes) L(event);
}
inline void Old(std::string_view event, std::string_view description) {
    if (OldDataEyesCtrl::OldDataEyes) L(event, description);
}

}  // namespace DD

}  // namespace nv
