// The three draw buttons of the chest window: the checks, the trade, the answer to each result, and the
// opening of the ring that leads to the reward show. A successful draw changes the prayers, the luck and the
// chest guide first, and the opening then saves all of it with the prize in the same frame as the trade.

#include "engine/tween/Tween.h"
#include "engine/ui/Widget.h"
#include "game/foundation/tables/GachaData.h"
#include "game/items/StoreBaseItem.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/rewards/windows/ChestItems.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/rewards/windows/ViewTiny_ChestRewards.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/dialogs/ViewTiny_CommonWarning.h"
#include "game/shell/framework/InputHold.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

// Degrees a second, as TurnRing applies it: a full turn takes 9 s, against 18 s at the speed that
// ShowRing sets.
constexpr float kDrawSpeed = 40;
constexpr float kLightHidden = 0.01f;

}  // namespace

// A true result means that the warning is already up, so callers just return. The bag counts as
// full once its entries reach the slots, for example 50 entries in 50 slots.
bool ViewTiny_Chest::CheckBagSlotFull() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    if (static_cast<int>(data.m_listProp.size()) < data.m_nBagSlot) return false;
    SingleView<ViewTiny_CommonWarning>::Instance()->Initialize(ViewTiny_CommonWarning::CWEnum::BagFull);
    return true;
}

// The ring goes away while the dialog is up, and the dialog's hide action asks for it back.
// Show3DCamera ignores that request if the window is no longer active.
void ViewTiny_Chest::ShowCommon(const std::string& key) {
    Hide3DCamera();
    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    dialog->ContentText(key);
    dialog->Btn1Text("_Confirm");
    dialog->ActJudge1 = [](Ref<ViewTiny_Common> self, bool) {
        VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
        self->Hide();
    };
    dialog->m_actDefultHide = Bind(this, [this] { Show3DCamera(false); });
    dialog->Show();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_Chest::ShowKeyNotEnough() {
    ShowCommon("_Common_KeyNotEnough");
}

// A draw is prepared first and takes effect only if the trade succeeds: the pending part travels
// into the answer and is committed there. A draw by key needs a prayer left too, though it does
// not spend one.
void ViewTiny_Chest::OnClickOnce(bool iskey) {
    if (m_drawing || CheckBagSlotFull()) return;
    if (_PrayCount() < 1) return ShowCommon("_NotEnoughPrayCount");
    std::optional<Draw> draw = GetNewReq(iskey);
    if (!draw) return ShowCommon("_Chest_NothingToDraw");
    // Kept for AnswerOne, which works out the missing jewels from its price.
    reqGachaLocal = draw->req;
    m_drawing = true;
    StandardTrade::Instance()->Judge_TreasureChest(
        draw->req, iskey,
        Bind(this, [this, iskey, pending = std::move(draw->pending), req = draw->req](FishingResGacha res) {
            // Cleared before the result is looked at, so a failed trade leaves the buttons usable.
            m_drawing = false;
            if (res.TradeCode() != StandardMsg::Code_TradeSuccess) return AnswerOne(res, iskey);
            pending.Commit();
            if (!iskey) MiniusPrayCount(1);
            SaveData_UserInfo& data = UserInfo::UserData();
            data.m_strOpenChestId.clear();
            data.m_bChestGuide = false;
            // PlayRandomItem reads this later to tell the quests which key the draw stands for.
            _reqBoxData = req;
            if (const Ref<MarkMgr> marks = MarkMgr::Instance()) marks->RefreshMarkKeyInner();
            RefreshInnerView();
            ShowPrayers();
            _LuckyOver_One(req);
        }));
}

// Where a dialog is opened directly, the ring is hidden here and handed back through the dialog's
// action. The key cases need neither, since ShowCommon does both.
void ViewTiny_Chest::AnswerOne(const FishingResGacha& res, bool iskey) {
    const Action back = Bind(this, [this] { Show3DCamera(false); });
    switch (res.TradeCode()) {
        case FishingResGacha::ReturnCode_Fail_NotEnough_ChestNum:
            Hide3DCamera();
            return ViewTiny_Common::FastType_NotChestNum(back);
        case FishingResGacha::ReturnCode_Fail_NotEnough_GachaCashTicket:
        case FishingResGacha::ReturnCode_Fail_NotEnough_GachaGoldTicket:
        case FishingResGacha::ReturnCode_Fail_NotEnough_GachaTicket: return ShowKeyNotEnough();
        case FishingResGacha::ReturnCode_Fail_NotEnough_Cash:
            Hide3DCamera();
            // The dialog gets the shortfall, not the price: a price of 60 with 45 jewels gives 15.
            return ViewTiny_Common::FastType_NotEnoughCash(
                reqGachaLocal.m_iCashPrice - UserInfo::UserData().Jewel(), back);
        case FishingResGacha::ReturnCode_Fail_NotEnough_Gold:
            Hide3DCamera();
            return ViewTiny_Common::FastType_NotEnoughGold(back);
        default:
            // Some keys, but fewer than the draw takes.
            if (iskey) ShowKeyNotEnough();
            return;
    }
}

// Follows the single draw's course, with one trade for the whole set of requests. Despite its
// name, playAnim changes just the prices; the opening plays in either case.
void ViewTiny_Chest::OnClickKingTen(bool playAnim) {
    if (m_drawing || CheckBagSlotFull()) return;
    if (_PrayCount() < 1) return ShowCommon("_NotEnoughPrayCount10");
    // The trade fills this list, and the reward show reads it by position, so counts from an
    // earlier draw must not remain.
    m_listItemCount.clear();
    std::optional<TenDraw> ten = GetTenReqs();
    if (!ten) return ShowCommon("_Chest_NothingToDraw");
    if (!playAnim) {
        for (FishingReqGacha& req : ten->reqs) {
            // Each product is cut to a whole number before the next. If kDiscount were 0.9, a ten
            // price of 95 would become 85, and with _bGold_Ten set, 76.
            req.m_iCashPrice = static_cast<int>(_CurrKingBoxData->m_iJewelPriceTen * kDiscount);
            if (_bGold_Ten) req.m_iCashPrice = static_cast<int>(req.m_iCashPrice * kDiscount);
        }
    }
    // Taken now for the shortfall in the answer, because the requests are not captured. The index
    // needs at least two requests.
    const int price = ten->reqs[1].m_iCashPrice;
    m_drawing = true;
    StandardTrade::Instance()->Judge_TreasureChest10(
        ten->reqs, Bind(this, [this, price, pending = std::move(ten->pending)](
                                  FishingResGacha res, std::vector<GeneralProp> items) {
            m_drawing = false;
            const Action back = Bind(this, [this] { Show3DCamera(false); });
            switch (res.TradeCode()) {
                case StandardMsg::Code_TradeSuccess:
                    pending.Commit();
                    // Ten prizes cost a single prayer.
                    MiniusPrayCount(1);
                    UseCouponAfterTen();
                    RefreshInnerView();
                    ShowPrayers();
                    return _LuckyOver_KingTen(std::move(items));
                case FishingResGacha::ReturnCode_Fail_NotEnough_Cash:
                    Hide3DCamera();
                    return ViewTiny_Common::FastType_NotEnoughCash(price - UserInfo::UserData().Jewel(),
                                                                   back);
                case FishingResGacha::ReturnCode_Fail_NotEnough_ChestNum:
                    Hide3DCamera();
                    return ViewTiny_Common::FastType_NotChestNum(back);
                // Other failures show no message; the flag is already clear, so the player can
                // press again.
                default: return;
            }
        }));
}

// ---- The opening

void ViewTiny_Chest::WeXo_ExtractChest() {
    UserInfo::SaveNow("choujiang");
}

// The first match wins: jewels, then gold, then copper, and within the first two a key price or a
// plain price will do. A request with a gold price of 100 and no jewel prices gives "Key_0101_11".
// A null request or one without prices gives nothing.
std::optional<std::string> ViewTiny_Chest::GetOpenKeyId(const FishingReqGacha* reqGacha) {
    if (!reqGacha) return std::nullopt;
    if (reqGacha->m_iJewelKeyPrice > 0 || reqGacha->m_iCashPrice >= 1) return "Key_0101_10";
    if (reqGacha->m_iGoldKeyPrice > 0 || reqGacha->m_iGoldPrice >= 1) return "Key_0101_11";
    if (reqGacha->m_iCopperKeyPrice >= 1) return "Key_0101_12";
    return std::nullopt;
}

// The request is held by value, since the show opens only after the ring's animation. On closing,
// the ring must be shown first; InitBaseItem then sets it back to angle zero, turns the markers on
// again and lights the cards in front.
void ViewTiny_Chest::_LuckyOver_One(FishingReqGacha req) {
    StartRoutine(_OpenChest(false, Bind(this, [this, req] {
                                const StoreBaseItem cell =
                                    StoreBaseItem::CreateStoreItemData(req.m_strItemID);
                                const Ref<ViewTiny_CRSO> show = SingleView<ViewTiny_CRSO>::New();
                                show->Open(cell, req.m_iItemCount);
                                show->CloseAct = Bind(this, [this] {
                                    Show3DCamera(true);
                                    InitBaseItem();
                                });
                                StartRoutine(ShowNPC());
                            })));
}

void ViewTiny_Chest::_LuckyOver_KingTen(std::vector<GeneralProp> items) {
    StartRoutine(_OpenChest(true, Bind(this, [this, items = std::move(items)] {
                                const Ref<ViewTiny_CRST> show = SingleView<ViewTiny_CRST>::New();
                                // The counts are read when the show opens, not when the draw is
                                // answered; m_drawing is false by then, but the hold and the
                                // disabled buttons cover the time between.
                                show->Open(items, m_listItemCount);
                                show->CloseAct = Bind(this, [this] {
                                    Show3DCamera(true);
                                    InitBaseItem();
                                });
                                StartRoutine(ShowNPC());
                            })));
}

// The hold lets go also when the chest closes while the draw plays.
Routine ViewTiny_Chest::_OpenChest(bool bTen, Action then) {
    {
        // The inner braces end the hold as soon as the animation is over, so input is free again
        // before the reward show needs its OK button.
        const InputHold hold;
        co_await PlayRandomItem(bTen);
    }
    co_await NextFrame();
    then();
}

// The waits add up to 2.2 s, and both buy buttons stay disabled for that time.
Routine ViewTiny_Chest::PlayRandomItem(bool bTen) {
    m_btnBuy1->SetIsEnabled(false);
    m_btnBuy10->SetIsEnabled(false);
    // Saved before the first wait, so a game closed during the animation still has the prize.
    WeXo_ExtractChest();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::ChestOpen);
    for (const Ref<Node>& guide : {m_goGuide01, m_goGuide02}) {
        if (guide) guide->SetActive(false);
    }
    for (const Ref<ChestItemGoBase>& card : m_listGoItem) card->AlphaShowTime();
    // Nothing here slows the ring again; ShowRing does so when it comes back.
    m_fSpeed = kDrawSpeed;
    co_await Seconds(0.5f);

    for (const Ref<ChestItemGoBase>& card : m_listGoItem) card->DoMove();
    co_await Seconds(0.2f);

    // Light and picture cross-fade over 1 s, which the next two waits, 0.3 s and 0.7 s, fill. The
    // cards vanish between them, while the light is still growing.
    TweenAlpha(m_texNPC_Light.Get(), 1, 1);
    TweenAlpha(m_texNPC.Get(), kLightHidden, 1);
    co_await Seconds(0.3f);

    for (const Ref<ChestItemGoBase>& card : m_listGoItem) card->GetNode().SetActive(false);
    co_await Seconds(0.7f);

    m_texNPC->GetNode().SetActive(false);
    m_texNPC->SetAlpha(kLightHidden);
    TweenAlpha(m_texNPC_Light.Get(), kLightHidden, 0.5f);
    // The light is left larger and nearly invisible; ShowRing restores its scale for the next
    // draw.
    TweenScale(m_texNPC_Light->GetNode(), 1.2f, 0.5f);
    co_await Seconds(0.5f);

    // Single draws alone report a particular key; closing either reward show reports "anykey"
    // besides.
    if (!bTen) {
        if (const std::optional<std::string> key = GetOpenKeyId(_reqBoxData ? &*_reqBoxData : nullptr))
            RenwuSystemManager::Instance().UpdateQuest_TreasureChest(*key);
    }
    m_btnBuy1->SetIsEnabled(true);
    m_btnBuy10->SetIsEnabled(true);
    Hide3DCamera();
}

// Fades the picture in from the low alpha that PlayRandomItem left on it, while the reward show is
// opening.
Routine ViewTiny_Chest::ShowNPC() {
    co_await Seconds(0.3f);
    m_texNPC->GetNode().SetActive(true);
    TweenAlpha(m_texNPC.Get(), 1, 0.5f);
    co_await Seconds(0.5f);
}

// ---- Prayers

void ViewTiny_Chest::InitPrayCount() {
    ShowPrayers();
    GoUtil::TryServerTime(Bind(this, [this](const std::string& now) {
        RefillPrayers(now);
        ShowPrayers();
    }));
}

void ViewTiny_Chest::ShowPrayers() {
    m_lblPrayCount->SetText(LocalizationFish::Get("_Chest_Prayers", _PrayCount()));
}

}  // namespace nv
