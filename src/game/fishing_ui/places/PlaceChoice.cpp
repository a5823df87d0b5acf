/*
 * Stores which place is chosen, decides whether a place is open and runs its early purchase. A
 * caller asks IsOpen first. For a locked place, PlaceInTheWay then separates the two cases: a tip
 * that names the earlier place, or an offer whose agreement should lead to BuyEarlyUnlock. The
 * functions hold no state of their own; the choice and the progress live in shared player and
 * place data.
 */
#include "game/fishing_ui/places/PlaceChoice.h"

#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/AllPlaceSubData.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shop/windows/ViewTiny_Buy.h"

namespace nv::PlaceChoice {
namespace {

constexpr int kPerPage = ScenePlaceData::kPlacesPerPage;
constexpr std::string_view kUnlockEvent = "关卡解锁";

void ShowFailure() {
    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    dialog->ContentText("_BuyMapTicket_Fail");
    ViewTiny_TiggerStartFishShow::FishBubbleEnable(false);
    dialog->ActJudge1 = [](Ref<ViewTiny_Common> self, bool) { self->Hide(); };
    dialog->Show();
}

}  // namespace

std::string PlaceId(int index) {
    // The index is split into page and position on the page: with 5 places to a page, index 7
    // would be page 1, position 2.
    return ScenePlaceData::GetMapName(index / kPerPage, index % kPerPage);
}

void Select(int index) {
    // Page and position are each kept in two tables, which are written together so that they
    // agree.
    ScenePlaceData::nSelMapPage = AllPlaceSubData::nSelGPlaceIdx = index / kPerPage;
    ScenePlaceData::nSelLocIndex = AllPlaceSubData::nSelLPlaceIdx = index % kPerPage;
    // Counted from 1 here and in LastEnterStageIdx, so index 0 is stored as 1.
    UserInfo::Instance().m_iMapIdx = index + 1;
    // GetPlaceName is passed no index, so the selection is stored before it is called.
    MapInfo::SetPlaceDataByID(AllPlaceSubData::GetPlaceName());
    ScenePlaceData::LastEnterStageIdx = index + 1;
}

bool IsOpen(const MapData& place) {
    return UserInfo::UserData().Level() >= place.m_iRequireLv || UserInfo::GetEventComplete(place.m_strID);
}

const MapData* PlaceInTheWay(const MapData& place) {
    // A place that names no known place before it has nothing in its way.
    if (!GameData::IsPlace(place.m_strPreOpenPlaceID)) return nullptr;
    const MapData* before = GameData::GetPlace(place.m_strPreOpenPlaceID);
    // Only one step back is looked at. The earlier place no longer blocks once it is open or has
    // its first-enter record.
    return IsOpen(*before) || UserInfo::GetFirstEnter(before->m_strID) ? nullptr : before;
}

Ref<ViewTiny_Common> ShowPreOpenTip(const MapData& placeInTheWay) {
    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateSimple(
        LocalizationFish::Get("_UnLockRequireLv1") + LocalizationFish::Get(placeInTheWay.m_strID + "_Name") +
        LocalizationFish::Get("_UnLockRequireLv2"));
    dialog->TitleText("_Tips");
    return dialog;
}

Ref<ViewTiny_Buy> OfferEarlyUnlock(const MapData& place, Action onAgreed) {
    const Ref<ViewTiny_Buy> offer = SingleView<ViewTiny_Buy>::New();
    WexoUtil::SetText(offer->m_lblTitle, place.m_strID + "_Name");
    WexoUtil::SetText(offer->m_lblContent, "LevelLimit", true, place.m_iReqJewel);
    offer->ActJudge = std::move(onAgreed);
    offer->Init(0, place.m_iReqJewel, place.m_iRequireLv);
    offer->Show();
    DD::L(kUnlockEvent, "提前解锁—界面弹出");
    return offer;
}

void BuyEarlyUnlock(const MapData& place, Action onOpened) {
    DD::L(kUnlockEvent, "提前解锁—点击付费");
    ReqData_TradeIn request;
    request.m_strItemID = place.m_strID;
    request.m_iJewelPrice = place.m_iReqJewel;
    request.m_strTradeType = StandardMsg::Evt_Trade_BuyPlace;
    // The answer comes after this function has returned, so price and callback are copied and the
    // reference to the place is not kept.
    const auto onResult = [price = place.m_iReqJewel, onOpened](const ResData_TradeIn& result) {
        // Whatever the name suggests, this code leads to the dialog for too few jewels. It is
        // tested before the general failure so that it gets its own message.
        if (result.IsCodeEqual(StandardMsg::Code_TradeEnoughJewel)) {
            // The shortfall goes by the balance at the time of the answer: a price of 50 with 30
            // jewels left gives 20.
            ViewTiny_Common::FastType_NotEnoughCash(price - UserInfo::UserData().Jewel());
        } else if (result.IsCodeFail()) {
            ShowFailure();
        } else {
            onOpened();
            DD::L(kUnlockEvent, "提前解锁—成功解锁");
        }
    };
    StandardTrade::Instance()->Judge_BuyItem(request, false, onResult, DataEyeSDKType::PopUnlockLevel);
}

}  // namespace nv::PlaceChoice
