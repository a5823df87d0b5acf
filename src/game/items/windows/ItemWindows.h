// Small things that all the item windows do.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "game/items/StoreBaseItem.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/trades/TradeRecords.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shop/windows/ViewTiny_ShopBuy.h"

namespace nv::ItemWindows {

void Play(UI_SOUND sound);
// A step of an upgrade, reported with the item's level band: from level 1, 16 or 31.
void ReportUpgradeStep(const StoreBaseItem& item, std::string_view step);

// Writes texts into labels from the first on, and empties the labels that are left.
void ShowLines(std::span<const Ref<Label>> labels, std::span<const std::string> lines, Color color);

// Answers a trade that failed for want of jewels or gold. False, and nothing is shown, for any other failure.
bool ShowShortage(const ReqData_TradeIn& request, const ResData_TradeIn& result);
// The same, with a general message for the other failures.
void View_BuyFail(const ReqData_TradeIn& request, const ResData_TradeIn& result);

inline constexpr float kSaleFactor = 0.8f;
int Reduced(int price, float factor);  // rounded up
void ReportCoupon(const std::string& type, const std::string& id, bool withGold, float fullPrice,
                  float factor);
// Starts an upgrade or a refit. The spinner is up until the server has accepted the charge, or refused it.
void TradeWithServer(const ReqData_TradeIn& request, bool upgradeSuccess, DataEyeSDKType source,
                     Callback<ResData_TradeIn> onResult);

ReqData_TradeIn PurchaseRequest(const StoreBaseItem& item, bool withGold);
ReqData_TradeIn RepairRequest(const StoreBaseItem& item);

// Dialogs about an item. The caller sets ActJudge and shows them.
Ref<ViewTiny_ShopBuy> NewDialog(const StoreBaseItem& item, std::string_view title);
Ref<ViewTiny_ShopBuy> NewBuyMoreDialog(const StoreBaseItem& item);
Ref<ViewTiny_ShopBuy> NewRepairDialog(const StoreBaseItem& item);
// Shows a dialog whose gold button confirms, and which every other button closes.
void Confirm(Ref<ViewTiny_ShopBuy> dialog, Action onConfirm);
// Shows a dialog with prices. `onBuy` is told whether the gold was chosen, and the dialog stays open.
void OfferForSale(Ref<ViewTiny_ShopBuy> dialog, Callback<bool> onBuy);

}  // namespace nv::ItemWindows
