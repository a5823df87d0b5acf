/*
 * Carries an App Store purchase from the iOS callback to the player's goods. IosPayCallBack reads
 * the report and sends a purchased receipt to the server through StartIosVerifyReq; an accepted
 * answer reaches PayResultIos, which starts Deliver in a routine and closes the transaction with
 * the store once the save is on the disk. Deliver has ParsePaymentInfo list the goods, updates the
 * product's window, grants, records the order id and saves. The recorded ids keep a repeated
 * answer from granting twice, so the steps from that check to the save must keep their order.
 */
#include "game/payment/AppleTrade.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/io/Digest.h"
#include "engine/scene/Time.h"
#include "game/devtools/DebugSwitch.h"
#include "game/fishing_ui/UI_InGame.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/ViewInner_InGameAction.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/GiftData.h"
#include "game/foundation/tables/PayData.h"
#include "game/items/BagViewItemType.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/net/GoUtil.h"
#include "game/net/URL.h"
#include "game/payment/DeliveredOrders.h"
#include "game/payment/FaHuoXiTong.h"
#include "game/payment/OrderGateway.h"
#include "game/payment/PayId.h"
#include "game/payment/ProductCollection.h"
#include "game/payment/TPayMsg.h"
#include "game/payment/apple/AppleProducts.h"
#include "game/platform/SingleIOSPlugin.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/AchievementInfo.h"
#include "game/rewards/S_Reward.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/BuildManager.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"
#include "game/shop/windows/ViewTiny_ExperienceGift.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"

namespace nv {

NV_COMPONENT(AppleTrade);

namespace {

using Lines = std::vector<ViewTiny_CDKShow::exchangeitem>;
using enum IosPayType;

// These values are compared with the "state" number in the iOS side's message, so they cannot be
// renumbered here alone.
enum IosPayState { kPurchased = 1, kFailed = 2, kInDeal = 3 };
// A purchase that goes through reports 4 when the iOS side announces it, before the server has
// checked the receipt, and 5 when the goods are delivered. A failed one reports 3.
enum ChargingStep { kFailedStep = 3, kPurchasedStep = 4, kDeliveredStep = 5 };
constexpr int kNoItem = -9999;
constexpr int kNewHandRow = 60;
constexpr int kExperienceRow = 3;
constexpr int kTengLongRow = 33;
constexpr float kLostOrderWait = 2;
constexpr float kPostPatience = 10;
constexpr const char* kNewHandDrink = "Drink_0002_01";

// A missing or null key reads as 0, which a caller cannot tell from a 0 that was sent. For "state"
// this drops the message: the states begin at 1, so 0 falls to the default branch.
int Number(const JsonValue& json, const char* key) {
    const auto value = json.find(key);
    if (value == json.end() || value->is_null()) return 0;
    return static_cast<int>(json_detail::ReadInteger(*value));
}

std::string Text(const JsonValue& json, const char* key) {
    const auto value = json.find(key);
    return value == json.end() || value->is_null() ? "" : json_detail::ReadText(*value);
}

// The statistics key that the window of a product keeps; none for the experience gift.
void ReportCharging(int type, int step) {
    // Types without a case of their own, the jewel tiers among them, are counted under the jewel
    // shop's key.
    switch (static_cast<IosPayType>(type)) {
        case ChaoJi_6: return GoUtil::ChargingTable(ViewTiny_TyrantGift::charging, step);
        case Tuhao_30: return GoUtil::ChargingTable(ViewTiny_FailedChest::charging, step);
        case TengLongGift: return GoUtil::ChargingTable(ViewTiny_TengLongGift::charging, step);
        case TiYanGift: return;
        default: return GoUtil::ChargingTable(ViewTiny_BuyJewel::charging, step);
    }
}

// With the defaults, an item has count 0 and the kind EtcItem. Rods and reels are listed that way,
// while gold and jewels must name their kind.
RewardItem Item(const std::string& id, int count = 0, RewardType kind = RewardType::EtcItem) {
    return {.m_eRewardType = kind, .m_iCount = count, .m_strItemId = id};
}

bool IsDelivered(const std::string& orderId) {
    return DeliveredOrders::Holds(orderId);
}

void RefreshFishingGifts() {
    if (UISceneManager::IsInGame()) ViewInner_InGameAction::Instance()->UpdateGiftState();
}

// The newcomer gift's one button opens the bag on its rod tab, or the fishing scene's bag.
void ShowNewHandDone() {
    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    dialog->TitleText("_BuyComplete");
    dialog->ContentText("_Gift_BuySuc");
    dialog->Btn1Text("_Bag_Goto");
    dialog->ActJudge1 = [](Ref<ViewTiny_Common> self, bool yes) {
        self->Hide();
        // The fishing scene's view outlives the scene.
        const Ref<UI_InGame> game = UISceneManager::IsInGame() ? UI_InGame::Existing() : nullptr;
        // Outside the fishing scene `game` is null even if the view still exists, so both tests on
        // it come out false and a yes opens the ordinary bag below.
        const bool failShowing = game && game->m_fail->RunningByActive();
        if (!yes) {
            if (failShowing) game->m_fail->UpdateFishObj(true);
            return;
        }
        VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::GoShop);
        if (game) {
            failShowing ? game->JudgeInGameAction(InGameActionEntry::EntryBag)
                        : ViewInner_InGameAction::Instance()->_OnInGameAction(InGameActionEntry::EntryBag);
            return;
        }
        const Ref<ViewTiny_Bag> bag = SingleView<ViewTiny_Bag>::Instance();
        bag->ActOut = [] {};
        bag->ShowGotoInMy(kNoItem, BagViewItemType::Rod);
    };
    dialog->Show();
}

}  // namespace

void IosVerifyRes::Read(const JsonValue& json) {
    bSuc = json.value("success", false);
    iErrorCode = Number(json, "code");
    strMsg = Text(json, "msg");
}

void AppleTrade::OnCreate() {
    _instance = this;
    // The address is set for these two project types only. It serves _PostRequst; the receipt
    // check goes through gate::Cloud and does not read it.
    if (URL::ProjType == ProjType::Zelm_iOS || URL::ProjType == ProjType::R_iOS) {
        _strUrlSerDes = URL::AppleTrade();
    } else {
        Log::Warning("iOS支付域名告急");
    }
    _dicHashTable = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
    // The iOS side reaches these handlers by text, the node's name and the method's name, so a
    // change to either must be made on both sides.
    Bridge::Listen(GetNode().Name(), "IosPayCallBack", Bind(this, &AppleTrade::IosPayCallBack));
    Bridge::Listen(GetNode().Name(), "IosNetState", Bind(this, &AppleTrade::IosNetState));
}

void AppleTrade::LoadAppleProduct() {
    std::vector<std::string> ids;
    for (const auto& [index, row] : GameData::GetPayDataIos()) ids.push_back(row->m_strId);
    // The fixed ids of PayId follow those of the pay table, and an id that is in both is passed
    // twice.
    ids.insert(ids.end(), PayId::m_arrPayIdStr.begin(), PayId::m_arrPayIdStr.end());
    AppleProducts::InitAppleProducts(ids);
}

void AppleTrade::IosPayCallBack(const std::string& strParam) {
    JsonValue param;
    try {
        param = ParseJson(strParam);
        if (!param.is_object()) throw JsonRecordError("no object");
    } catch (const JsonRecordError& error) {
        return Log::Warning("IosPayCallBack cannot read {}: {}", strParam, error.what());
    }
    const int type = Number(param, "type");
    switch (Number(param, "state")) {
        case kInDeal:
            LockFalse();
            if (DebugSwitch::IosLog) Log::Info(" IosPayState.InDeal ");
            return;
        case kFailed:
            LockFalse();
            ReportCharging(type, kFailedStep);
            if (DebugSwitch::IosLog) Log::Info(" IosPayState.Faild ");
            return;
        case kPurchased: {
            const IosVerifyReq req{.Release = PayReleaseIOS ? 1 : 0,
                                   .PayVersion = UserInfo::SetData().m_iPayVersion,
                                   .Index = type,
                                   .Level = UserInfo::UserData().Level(),
                                   .Amount = Number(param, "amount"),
                                   .ApkVersion = BuildManager::GetVersion(),
                                   .Encode = Text(param, "data"),
                                   .UserID = std::to_string(UserInfo::SetData().IPlayerID()),
                                   .ProductID = Text(param, "productId")};
            ReportCharging(type, kPurchasedStep);
            return StartIosVerifyReq(req);
        }
        default: return;
    }
}

void AppleTrade::IosNetState(const std::string& strParam) {
    try {
        // The answer is used for the log alone and changes no state, so text that cannot be read
        // is dropped in silence. A missing "netState" counts as 0, that is, offline.
        const bool online = Number(ParseJson(strParam), "netState") == 1;
        if (DebugSwitch::IosLog) Log::Info("{}", online ? "当前有网。" : "当前无网");
    } catch (const JsonRecordError&) {
    }
}

void AppleTrade::PayResult_Test(IosPayType eType) {
    StartRoutine(GivePayResult(eType));
}

// Goes straight to the delivery: no server check, no order id to recognise a repeat by, and no
// call that finishes a transaction with the store.
void AppleTrade::_PayResult(IosPayType eType) {
    StartRoutine(GivePayResult(eType));
}

// The goods follow the type that the iOS side reported, not the server's.
void AppleTrade::StartIosVerifyReq(IosVerifyReq req) {
    JsonValue sub = JsonValue::object();
    // The request is stored as JSON text inside a JSON object, not as a nested object, so the
    // receiver has to parse that text a second time.
    sub["IosVerifyReq"] = ToJsonText(req);
    // The type is copied out because the answer arrives in a callback, when `req` no longer
    // exists.
    const auto index = static_cast<IosPayType>(req.Index);
    gate::Cloud::MGate(gate::DATA_TYPE::PayResultIos,
                       Bind(this,
                            [this, index](const std::string& arg) {
                                std::optional<ResPayResult> result;
                                try {
                                    result = FromJsonText<ResPayResult>(arg);
                                } catch (const JsonRecordError&) {
                                }
                                // An answer that cannot be read ends here, before PayResultIos, so
                                // nothing is delivered and the transaction is not finished.
                                if (!result) return Log::Warning("Parse json data failed: ResPayResult");
                                PayResultIos(result->Status, result->OrderID, result->Type, result->ProductID,
                                             index, result->FullGift);
                            }),
                       std::move(sub));
}

void AppleTrade::PayResultIos(int status, const std::string& orderId, int type, const std::string& productId,
                              IosPayType iProductId, std::optional<int> gift) {
    // A refusal and an unknown status both return before the delivery and before
    // FinishIosTranscation; they differ only in what is logged.
    if (status == IOS_FAILED) {
        if (DebugSwitch::IosLog) Log::Info("IOS pay failed!");
        return;
    }
    if (status != IOS_SUCCESS) return Log::Warning("IOS pay ex!");
    if (DebugSwitch::IosLog)
        Log::Info("IOS pay success->type:{}, productId:{}, iProductId:{}", type, productId,
                  static_cast<int>(iProductId));
    // The delivery has to be started before WhenSaved is called: a save made without the goods
    // must not be the one that closes the purchase.
    StartRoutine(GivePayResult(iProductId, orderId, gift));
    // The store hears that the purchase is done only once its grant is on the disk.
    UserInfo::WhenSaved([product = std::to_string(static_cast<int>(iProductId))](bool onTheDisk) {
        if (onTheDisk) return SingleIOSPlugin::FinishIosTranscation(product);
        Log::Warning("the purchase {} is not saved, and stays open with the store", product);
    });
    if (TalkingDataPlugin::TalkingDataCtrl())
        TalkingDataPlugin::OnChargeSuccess(SingleIOSPlugin::m_strOrderId);
}

// The order id and the gift are taken by value because a coroutine keeps its parameters across a
// suspension, while a reference could outlive the parsed answer that it points into.
Routine AppleTrade::GivePayResult(IosPayType eType, std::string orderId, std::optional<int> gift) {
    // Deliver is a plain function without a wait inside, so no frame passes between its check for
    // a repeat and its save. The one suspension comes after it.
    Deliver(eType, orderId, gift);
    co_await NextFrame();
}

// Returns true for a repeated order too, since a repeat is no error. False comes only from a type
// without a product, and by then nothing has been granted, recorded or saved.
bool AppleTrade::Deliver(IosPayType eType, const std::string& orderId, std::optional<int> gift) {
    // The masks are lifted ahead of the check for a repeat, so that an order delivered before also
    // gives the screen back.
    LockFalse();
    if (IsDelivered(orderId)) {
        Log::Info("the purchase {} was delivered before", orderId);
        return true;
    }
    Lines lines;
    std::vector<RewardItem> rewards;
    // This call does more than list goods: it can evolve equipment and touch the double sign. It
    // therefore has to stay behind the check for a repeat and run once for each delivery.
    ParsePaymentInfo(eType, lines, rewards);
    const int type = static_cast<int>(eType);
    bool fromCallBoard = false;
    switch (eType) {
        case ChaoJi_6:
            ViewTiny_TyrantGift::End(fromCallBoard);
            RefreshFishingGifts();
            ShowNewHandDone();
            ReportCharging(type, kDeliveredStep);
            break;
        case Tuhao_30:
            UserInfo::UserData().m_bGiftBuy_GameFail_1 = true;
            if (TUI_WorldSphere::sm_bChallenge) {
                const Ref<UI_InGame> game = UI_InGame::Existing();
                if (!game || !game->m_fail->RunningByActive())
                    SingleView<ViewTiny_TiggerStartFishShow>::TryKill();
            }
            ViewTiny_FailedChest::End(fromCallBoard);
            RefreshFishingGifts();
            SetCommonText(rewards, fromCallBoard, fromCallBoard);
            ReportCharging(type, kDeliveredStep);
            break;
        case TiYanGift:
            ViewTiny_ExperienceGift::End(fromCallBoard);
            RefreshFishingGifts();
            SetCommonText(rewards, fromCallBoard, fromCallBoard);
            break;
        case TengLongGift:
            ViewTiny_TengLongGift::End(fromCallBoard, "");
            SetCommonText(rewards, fromCallBoard, fromCallBoard);
            ReportCharging(type, kDeliveredStep);
            break;
        default: {
            std::string productId;
            // The method's answer decides, not the text, because an empty product id can come with
            // true.
            if (!CheckProductId(eType, productId)) {
                if (DebugSwitch::IosLog) Log::Warning("发货 . productId wei kong eType {}", type);
                return false;
            }
            if (const Ref<ViewTiny_BuyJewel> shop = SingleView<ViewTiny_BuyJewel>::Existing())
                shop->CtrlEffObj(false);
            const Ref<ViewTiny_CDKShow> received = SingleView<ViewTiny_CDKShow>::New();
            received->SetTitleOnPayment(true);
            // This window shows `lines`, which ParsePaymentInfo fills for the jewel tiers alone.
            // The gifts above leave it empty and show `rewards` instead.
            received->Show(lines, [] {}, productId);
            ReportCharging(type, kDeliveredStep);
            break;
        }
    }
    if (DebugSwitch::PayLog && (eType == Tuhao_30 || eType == TiYanGift || eType == TengLongGift))
        Log::Info("发货. productId:{}", type);
    if (TalkingDataPlugin::TalkingDataCtrl()) {
        if (DebugSwitch::IosLog) Log::Info("购买道具成功 : {}", SingleIOSPlugin::m_strOrderId);
        TalkingDataPlugin::OnChargeSuccess(SingleIOSPlugin::m_strOrderId);
    }
    S_Reward::Judge(rewards);
    const auto amount = static_cast<std::size_t>(type);
    // The type doubles as the index into the amounts, and one beyond the table counts as 0. A
    // negative type would turn into a huge unsigned number and fail the same bound, so one
    // comparison covers both ends.
    UserInfo::Instance().FullGive(
        amount < SingleIOSPlugin::arrProductAmount.size() ? SingleIOSPlugin::arrProductAmount[amount] : 0,
        gift);
    // The id is recorded after the grant and before SaveNow, so that goods and record go into the
    // same save. Recorded after it, the id could be lost while the goods stay, and the order would
    // be granted again. An empty id is left out, as it identifies no order.
    if (!orderId.empty()) UserInfo::UserData().m_listDeliveredOrders.push_back(orderId);
    UserInfo::SaveNow("AppleFahuo");
    AchievementInfo::RefreshAchvPayMoney();
    return true;
}

// The same dialog as the Android delivery's; the call board, where the gift came from it, opens again once
// the dialog or the bag closes.
void AppleTrade::SetCommonText(std::vector<RewardItem> listRewardItem, bool goFishhing, bool bFromCallBoard) {
    (void)goFishhing;
    FaHuoXiTong::SetCommonText(std::move(listRewardItem), bFromCallBoard);
}

// The plain lock and the waiting circle are separate masks, and lifting one does not lift the
// other.
void AppleTrade::LockFalse() {
    ViewMask::Lock(false);
    ViewMask::LockCircle(false);
}

// Types from 0 to kJewelTiers - 1 get their product id. ChaoJi_6 is accepted with an empty one,
// and other types are refused, also with an empty one.
bool AppleTrade::CheckProductId(IosPayType eType, std::string& strProductId) {
    const int type = static_cast<int>(eType);
    strProductId.clear();
    if (type >= 0 && type < AppleProducts::kJewelTiers) {
        strProductId = AppleProducts::Product_Jewel(type);
        return true;
    }
    if (eType == ChaoJi_6) return true;
    Log::Warning("CheckProductId  eType : {}", type);
    return false;
}

void AppleTrade::ParsePaymentInfo(IosPayType eType, Lines& listExchangeItem,
                                  std::vector<RewardItem>& listRewardItem) {
    listExchangeItem.clear();
    listRewardItem.clear();
    const int type = static_cast<int>(eType);
    if (DebugSwitch::IosLog) Log::Info("购买的类型 ： {}", type);
    const auto gift = [](int row) { return GameData::GetGiftData(row); };
    switch (eType) {
        case ChaoJi_6:
            // The drink's id is a constant, and the row supplies only its count, from the key
            // column. If the row is missing, the list stays empty, as it was cleared above.
            if (const GiftData* g = gift(kNewHandRow))
                listRewardItem = {Item(g->ItemRodId), Item(g->ItemLineId, g->ItemLineCount),
                                  Item(g->ItemLureId, g->ItemLureCount),
                                  Item(kNewHandDrink, g->ItemKeyCount)};
            return;
        case Tuhao_30: {
            const int level = UserInfo::UserData().Level();
            // The row is named by the first level of its band: level 15 gives row 1, levels 16 and
            // 30 give row 16, and level 31 gives row 31.
            const int row = level < 16 ? 1 : level <= 30 ? 16 : 31;
            if (const GiftData* g = gift(row)) {
                // The lowest band has no reel but adds the key item and two sweets; the higher
                // bands give a rod, a reel, line and lures.
                if (row == 1) {
                    listRewardItem = {Item(g->ItemRodId),
                                      Item(g->ItemLineId, g->ItemLineCount),
                                      Item(g->ItemLureId, g->ItemLureCount),
                                      Item(g->ItemKeyId, g->ItemKeyCount),
                                      Item(g->SweetOneId, g->SweetOneCount),
                                      Item(g->SweetTwoId, g->SweetTwoCount)};
                } else {
                    listRewardItem = {Item(g->ItemRodId), Item(g->ItemReelId),
                                      Item(g->ItemLineId, g->ItemLineCount),
                                      Item(g->ItemLureId, g->ItemLureCount)};
                }
            }
            return;
        }
        case TiYanGift:
            if (const GiftData* g = gift(kExperienceRow))
                listRewardItem = {Item(g->ItemRodId),
                                  Item(g->ItemReelId),
                                  Item(g->ItemGoldId, g->ItemGoldCount, RewardType::gold),
                                  Item(g->SweetOneId, g->SweetOneCount),
                                  Item(g->ItemLureId, g->ItemLureCount),
                                  Item(g->ItemKeyId, g->ItemKeyCount)};
            return;
        case TengLongGift:
            if (const GiftData* g = gift(kTengLongRow)) {
                // The rod is listed only if EvolutionEquip returns false; with true it is left
                // out, so that the player does not receive it on top of the evolution. The reel
                // follows the same rule. The list thus holds 8 items when both calls return false
                // and 6 when both return true.
                if (!StandardTrade::EvolutionEquip(PropType::PT_Rod, "Rod_0016_01", g->ItemRodId, true))
                    listRewardItem.push_back(Item(g->ItemRodId));
                if (!StandardTrade::EvolutionEquip(PropType::PT_Reel, "Sr_0016_01", g->ItemReelId, true))
                    listRewardItem.push_back(Item(g->ItemReelId));
                listRewardItem.insert(
                    listRewardItem.end(),
                    {Item(g->ItemLineId, g->ItemLineCount), Item(g->ItemLureId, g->ItemLureCount),
                     Item(g->ItemKeyId, g->ItemKeyCount), Item(g->SweetOneId, g->SweetOneCount),
                     Item(g->SweetTwoId, g->SweetTwoCount),
                     Item(ProductCollection::kGoldItem, g->ItemGoldCount, RewardType::gold)});
            }
            return;
        default: {
            // A type outside the jewel tiers, or a tier without a row, leaves both lists empty,
            // and no double sign is touched.
            if (type < 0 || type >= AppleProducts::kJewelTiers) return;
            const PayData* row = GameData::GetPayDataIos().At(type);
            if (!row) return;
            // The count is fixed before _LoadDoublePay runs, so whatever that call does to the
            // double sign cannot alter this purchase. The same count then goes into the list that
            // is granted and the list that is shown.
            const int jewels = GetAddCount(*row);
            if (eType == Jewel_60) UserInfo::_LoadDoublePay(AllJewelSign::DoubleSign_60_Ios, false, true);
            listRewardItem.push_back(Item(ProductCollection::kJewelItem, jewels, RewardType::jewel));
            listExchangeItem.push_back({ProductCollection::kJewelItem, jewels});
            return;
        }
    }
}

int AppleTrade::GetAddCount(const PayData& pData) {
    return ProductCollection::GetAddCount(pData);
}

int64_t AppleTrade::GetBuyItemUidSp(const std::string& itemId) {
    return FaHuoXiTong::GetBuyItemUidSp(itemId);
}

int AppleTrade::GetBuyFirstItemIdx(const std::string& itemId) {
    return FaHuoXiTong::GetBuyFirstItemIdx(itemId);
}

// If several rewards are of the type, the last one decides: for a rod A, a line and a rod B,
// PT_Rod looks for B. Of the owned items with that id the first in the list is returned, and
// kNoItem if there is none or no reward fits.
int64_t AppleTrade::GetBuyItemUid(const std::vector<RewardItem>& list, PropType type) {
    std::string id;
    for (const RewardItem& reward : list) {
        if (PropCommon::IsExistProp(type, reward.m_strItemId)) id = reward.m_strItemId;
    }
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) {
        if (!id.empty() && item.m_strPropID == id) return item.m_nPropUID;
    }
    return kNoItem;
}

// Asks the iOS side once, after two seconds. The message describes no real product: its id is
// "lost" and its price -1.
Routine AppleTrade::_CheckOrderLost() {
    co_await Seconds(kLostOrderWait);
    TPayMsg lost;
    lost.SetProductId("lost");
    lost.m_nPayType = 12;
    lost.SetBuyRMB(-1);
    lost.m_strProductDesc = "漏单";
    SingleIOSPlugin::ApplePay_Query(lost);
}

// `act` is called once on each path: with the request when it succeeds, and with nullopt after a
// failure or a timeout. The callback must therefore be ready for an empty value.
Routine AppleTrade::_PostRequst(std::string json, Callback<const std::optional<HttpRequest>&> act) {
    const HttpRequest request = Http::Post(_strUrlSerDes, std::move(json), _dicHashTable);
    float waited = 0;
    while (!request.IsDone()) {
        waited += Time::Delta();
        // The wait is summed frame by frame and must exceed 10 seconds. With frames of 0.5 seconds
        // the 20th brings it to exactly 10 and waiting goes on; the 21st makes it 10.5 and gives
        // up.
        if (waited > kPostPatience) {
            Log::Warning("ios 支付请求超时。");
            co_return act(std::nullopt);
        }
        co_await NextFrame();
    }
    if (request.Failed()) {
        Log::Warning("{} {}", request.Error(), _strUrlSerDes);
        co_return act(std::nullopt);
    }
    act(request);
}

// For the editor: a check of a receipt of the sandbox's, as the stand-in server signs them.
void AppleTrade::TestIosVerifyReq() {
    if (!_instance) return Log::Warning("_instance == null");
    const std::string receipt = R"({"environment":"Sandbox","bundle_id":"com.nuvi.fishing",)"
                                R"("product_id":"","transaction_id":"editor-test"})";
    // This enters behind the iOS callback but follows the usual path from there, so an accepted
    // receipt is delivered and saved like a bought Jewel_6.
    _instance->StartIosVerifyReq({.Release = 0,
                                  .PayVersion = UserInfo::SetData().m_iPayVersion,
                                  .Index = static_cast<int>(Jewel_6),
                                  .Level = UserInfo::UserData().Level(),
                                  .Amount = 1,
                                  .ApkVersion = BuildManager::GetVersion(),
                                  .Encode = Base64Encode(receipt),
                                  .UserID = std::to_string(UserInfo::SetData().IPlayerID()),
                                  .ProductID = ""});
}

}  // namespace nv
