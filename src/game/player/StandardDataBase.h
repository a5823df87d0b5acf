#pragma once

namespace nv {

class JSONObject;

// The two "Enough" members mean that there was not enough.
enum class TradeResultState {
    Code_TradeEnoughGold = -3,
    Code_TradeEnoughJewel = -2,
    Code_TradeSuccess = 100
};

// The result codes, and the names of the trades that a request can ask for.
namespace StandardMsg {

inline constexpr int Code_TradeSuccess = 100;
inline constexpr int Code_TradeEnoughGold = -3;
inline constexpr int Code_TradeEnoughJewel = -2;

inline constexpr const char* Evt_Trade_BuyItem = "buyItem";
inline constexpr const char* Evt_Trade_RapairItem = "repairItem";
inline constexpr const char* Evt_Trade_BaptizeItem = "baptizeItem";
inline constexpr const char* Evt_Trade_NotBaptizeItem = "NotbaptizeItem";
inline constexpr const char* Evt_Trade_UpgradeItem = "upgradeItem";
inline constexpr const char* Evt_Trade_ExtensionBag = "extensionBag";
inline constexpr const char* Evt_Trade_RefreshDaily = "refreshDaily";
inline constexpr const char* Evt_Trade_BuyPlace = "buyPlace";

}  // namespace StandardMsg

// The base of every save record and of every trade request and result. Records use the keys "t1", "t2" ...,
// older saves "m1", "m2" ... A missing key reads as 0, false or empty. RecordKeys.h turns a table of keys
// into all three operations.
class StandardDataBase {
public:
    virtual ~StandardDataBase() = default;

    virtual void DataSetFromJson(const JSONObject& json) = 0;
    virtual void DataToJson(JSONObject& json) const = 0;
    virtual void CompatibleHistoryJson(const JSONObject&) {}
    virtual int TradeCode() const { return 0; }

    bool IsCodeEqual(int code) const { return TradeCode() == code; }
    bool IsCodeEqual(TradeResultState state) const {
        using enum TradeResultState;
        const bool known =
            state == Code_TradeSuccess || state == Code_TradeEnoughGold || state == Code_TradeEnoughJewel;
        return known && IsCodeEqual(static_cast<int>(state));
    }
    bool IsCodeFail() const { return !IsCodeEqual(StandardMsg::Code_TradeSuccess); }

protected:
    StandardDataBase() = default;
    StandardDataBase(const StandardDataBase&) = default;
    StandardDataBase& operator=(const StandardDataBase&) = default;
};

}  // namespace nv
