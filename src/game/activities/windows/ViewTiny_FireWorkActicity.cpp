/*
 * Runs the New Year's fireworks from the purchase to the prize. The main window opens the packs,
 * the history and the lighting scene; a paid pack comes back through Deliver, which raises the
 * count that the main window shows on its next update. Lighting spends the fireworks, draws the
 * prizes and saves, and only then plays the animation, which ends by opening the prize popup over
 * the stored draws. Closing that popup closes the scene, which brings the hidden main window back.
 * The packs and the history return control through an action that they run once as they close.
 */
#include "game/activities/windows/ViewTiny_FireWorkActicity.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/XinChunCommon.h"
#include "game/activities/windows/ViewTiny_GoldDouble.h"
#include "game/activities/windows/ViewTiny_XinChunActivity.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/net/GoUtil.h"
#include "game/payment/HttpPaymentCtrl.h"
#include "game/payment/TPayMsg.h"
#include "game/player/GeneralKV.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/player/trades/StandardTrade.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IconItem.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/GoNoticeHttp.h"

namespace nv {
namespace {

// Names the two templates that the prize popup and the history instantiate below; the paths there
// must stay the same as these.
const NeededTemplates kTemplates({"UI/Activities/FireworkHistoryRow", "UI/Activities/FireworkPrize"},
                                 "the fireworks' prizes and history");

constexpr int kTen = 10;
// One burst comes with the prize popup and one after each of the four pauses in Burst, which makes
// five.
constexpr int kBursts = 5;
// What the fireworks table calls a coupon draw. GiveItem replaces it by a second draw, so this id
// itself is not put in the bag.
constexpr const char* kCouponBox = "Coupon_box";
constexpr int kCouponChest = 1;

// The board's prizes: the item, the amount shown, and how the popup shows it.
struct Prize {
    const char* id;
    int count;
    ItemShow show;
};
// In the order of YanHuaItem, because ShowPrize uses the enum's value as the index: Reel is 2 and
// finds "Sr_0027_01". A new prize needs the same place in the enum, here and among the window's
// prize buttons. The amounts serve the popup only; what a draw gives comes from StandardTrade.
constexpr std::array<Prize, 9> kPrizes{{{"Ie_jewel_01", kFireworkJewels, ItemShow::XinChun},
                                        {"Ie_gold_01", kFireworkGold, ItemShow::XinChun},
                                        {"Sr_0027_01", 50, ItemShow::Shop},
                                        {"Line_0027_01", 20, ItemShow::Gift},
                                        {"Act_Xinchun_Jiaozi", 20, ItemShow::XinChun},
                                        {"Rod_0027_01", 50, ItemShow::Shop},
                                        {"Bait_0027_01", 20, ItemShow::Gift},
                                        {"Manual bottle", 1, ItemShow::Gift},
                                        {"Coupon_box_0001", 1, ItemShow::Gift}}};

// Sets m_actHide on each call, also to an empty action, so that no action of an earlier opening is
// left to run.
void OpenItem(const std::string& id, int count, ItemShow show, std::string attributes, Action onHide) {
    const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::Instance();
    popup->Init(id, count, 0, std::move(attributes), show, true);
    popup->m_actHide = std::move(onHide);
    popup->In();
}

// May be empty, so callers test it before they touch the window.
Ref<ViewTiny_FireWorkActicity> FireworksWindow() {
    return SingleView<ViewTiny_FireWorkActicity>::Existing();
}

// Fireworks serve the New Year's event alone, and are of no use once it has ended: from then on none is sold
// for money, also in a window that opened before the end. Says so when they are not.
bool StillOnSale() {
    if (XinChunCommon::FireWorksOnSale()) return true;
    ViewTiny_Common::InstantiateSimple(LocalizationFish::Get("_XinChun_FireworksNoLongerSold"));
    return false;
}

}  // namespace

// ---- The window of fireworks

NV_COMPONENT(ViewTiny_FireWorkActicity);

void ViewTiny_FireWorkActicity::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_FireWorkActicity::CloseUI);
    m_btnBuyOne->onClick.Set([] { ViewTiny_IgniteFireWork::Show(true); });
    m_btnBuyTen->onClick.Set([] { ViewTiny_IgniteFireWork::Show(false); });
    m_btnGoumai->onClick.Set(this, [this] {
        // The button is greyed by the window's update, so a tap may still come just after the
        // sale's end. Asking again here tells the player why nothing opens.
        if (!StillOnSale()) return;
        SetEffects(false);
        const Ref<ViewTiny_BuyFireWork> packs = SingleView<ViewTiny_BuyFireWork>::Instance();
        packs->Show();
        packs->m_ActOut = Bind(this, [this] { SetEffects(true); });
    });
    m_btnHistory->onClick.Set(this, [this] {
        SetEffects(false);
        const Ref<ViewTiny_XinChunHistory> history = SingleView<ViewTiny_XinChunHistory>::Instance();
        history->Show();
        history->m_ActOut = Bind(this, [this] { SetEffects(true); });
    });
    // Stops at the shorter of the two lists, so a layout with more or fewer buttons than prizes
    // never yields an index outside kPrizes.
    for (int prize = 0; prize < m_prizes.Count() && prize < static_cast<int>(kPrizes.size()); ++prize)
        m_prizes[prize]->onClick.Set(this, &ViewTiny_FireWorkActicity::ShowPrize,
                                     static_cast<YanHuaItem>(prize));
    // Fills in the count and the sale's state at once, without waiting for the first update.
    OnUpdate();
}

void ViewTiny_FireWorkActicity::OnUpdate() {
    m_lblFirworkCount->SetText(Format("x{0}", UserInfo::UserData().m_CountFireWork));
    ShowSale(XinChunCommon::FireWorksOnSale());
}

// To the minute, as the hub says it: the sale ends at the moment the event does, which may be the first of
// the last day named. From then on, also in a window that was open, Buy is greyed and takes no tap, and the
// period gives way to the word that the fireworks held are still lit here.
void ViewTiny_FireWorkActicity::ShowSale(bool onSale) {
    // m_shownOnSale starts empty, which equals neither true nor false, so the first call always
    // sets the texts. Later updates stop here until the sale's state changes.
    if (m_shownOnSale == onSale) return;
    m_shownOnSale = onSale;
    m_btnGoumai->SetEnabled(onSale);
    m_lblPeriod->SetText(onSale ? ViewTiny_XinChunActivity::SetItemLabel(TimedEvents::FireWork.startTime,
                                                                         TimedEvents::FireWork.endTime)
                                : LocalizationFish::Get("_XinChun_FireworksOver"));
}

void ViewTiny_FireWorkActicity::Show() {
    // The depths follow the way the windows cover one another: 60 here, 70 for lighting, 71 for
    // the packs, 80 for the prizes and 90 for the history.
    ViewEffectCtrl::Show_TinyA1(this, Bind(this, [this] { SetPanelDepth(60); }), 0.2f);
}

void ViewTiny_FireWorkActicity::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_FireWorkActicity::CloseUI() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // The exchange empties the member before the action runs, so it runs at most once, even if it
    // leads back into CloseUI. It comes before Out because this window is destroyed on closing.
    if (m_ActClose) std::exchange(m_ActClose, nullptr)();
    Out();
}

void ViewTiny_FireWorkActicity::SetEffects(bool shown) {
    for (int effect = 0; effect < effects.Count(); ++effect) effects[effect]->SetActive(shown);
}

void ViewTiny_FireWorkActicity::ShowPrize(YanHuaItem kind) {
    const Prize& prize = kPrizes.at(static_cast<size_t>(kind));
    // Reels and rods are shown with randomly rolled attributes. They are a sample for the popup: a
    // piece won gets its own roll in GiveItem.
    const bool isGear = kind == YanHuaItem::Reel || kind == YanHuaItem::Rod;
    SetEffects(false);
    OpenItem(prize.id, prize.count, prize.show, isGear ? PropCommon::GetRandomRodOption(5) : "",
             Bind(this, [this] { SetEffects(true); }));
}

// ---- The packs

NV_COMPONENT(ViewTiny_BuyFireWork);

void ViewTiny_BuyFireWork::OnCreate() {
    IView_Tiny::OnCreate();
    // Packs are numbered from 1 in Choose, Goumai and i, while kPacks and the buttons are indexed
    // from 0.
    for (int pack = 0; pack < m_packs.Count(); ++pack)
        m_packs[pack]->onClick.Set(this, &ViewTiny_BuyFireWork::Choose, pack + 1);
    // Reads i at the tap, not when the handler is set, so it buys the pack chosen last.
    m_Goumai->onClick.Set(this, [this] { Goumai(i); });
    m_Close->onClick.Set(this, &ViewTiny_BuyFireWork::CloseUI);
    Choose(i);
}

void ViewTiny_BuyFireWork::Show() {
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    SetPanelDepth(71);
}

// Choose(2) takes kPacks[1]: it marks the button of 10 fireworks, shows the price "30.0" and
// leaves i at 2. A number outside 1 to 3 changes nothing.
void ViewTiny_BuyFireWork::Choose(int pack) {
    if (pack < 1 || pack > static_cast<int>(kPacks.size())) return;
    const Ref<OnclickEnhance> button = m_packs[pack - 1];
    // There is a single highlight, which moves to the chosen button's parent. It goes to the front
    // of the child order, before the button itself.
    m_Goliang->SetParent(button->GetNode().Parent());
    m_Goliang->SetLocalPosition(kZero);
    m_Goliang->SetSiblingIndex(0);
    SetFireButton(kPacks[pack - 1].count);
    m_text->SetText(LocalizationFish::Get("_XinChun_Price", kPacks[pack - 1].priceText));
    i = pack;
}

// Takes the number of fireworks, not the pack's number. For 10 the sprites become "FireWork1",
// "FireWork10Press" and "FireWork50"; an unknown number is logged before any sprite changes.
void ViewTiny_BuyFireWork::SetFireButton(int count) {
    const auto chosen = std::ranges::find(kPacks, count, &Pack::count);
    if (chosen == kPacks.end()) {
        Log::Error("数量错误");
        return;
    }
    for (int pack = 0; pack < m_packs.Count(); ++pack) {
        const std::string name = Format("FireWork{0}", kPacks[pack].count);
        m_packs[pack]->Sprite()->SetSprite(kPacks[pack].count == count ? name + "Press" : name);
    }
}

void ViewTiny_BuyFireWork::Goumai(int index) {
    if (index < 1 || index > static_cast<int>(kPacks.size())) return;
    // The window may have been open when the sale ended, so this is checked again right before
    // paying. Closing through CloseUI also runs m_ActOut, which gives the main window its effects
    // back.
    if (!StillOnSale()) return CloseUI();
    const Pack& pack = kPacks[index - 1];
    TPayMsg request;
    request.SetBuyRMB(static_cast<float>(pack.yuan));
    if (BetaMode::SDKMode == eSDKMode::C_IOS) return;
    request.m_strProductDesc = pack.description;
    request.m_nPayType = pack.payType;
    request.SetProductId(pack.productId);
    // Only starts the payment. The fireworks are added in Deliver, so nothing is counted here.
    HttpPaymentCtrl::Pay(std::move(request), "");
}

// Fireworks that come when they are no longer sold (a notice that reached the server late, and was delivered
// after the event's end or at a later start) are the player's all the same: the player is told where to
// light them, until told so.
void ViewTiny_BuyFireWork::Deliver(int count) {
    // Added before the sale is looked at, since a paid pack counts whether or not the event still
    // runs.
    UserInfo::UserData().m_CountFireWork += count;
    if (XinChunCommon::FireWorksOnSale()) {
        CommonUIReminder::ShowCommonMark("_SuccessPaidXinChunYanHua");
    } else {
        ViewTiny_Common::InstantiateSimple(LocalizationFish::Get("_XinChun_FireworksArrived", count));
        if (UI_HouseMenu::Instance) UI_HouseMenu::Instance->ShowNewYearButton();
    }
    // Asks first whether the window is there, because Instance is also the call that opens it, and
    // a delivery can come with the window closed.
    if (SingleView<ViewTiny_BuyFireWork>::IsLifeOn(true))
        SingleView<ViewTiny_BuyFireWork>::Instance()->CloseUI();
    GoUtil::Evt("YanHua", "Pay+" + std::to_string(count));
}

void ViewTiny_BuyFireWork::CloseUI() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    if (m_ActOut) std::exchange(m_ActOut, nullptr)();
    Out();
}

// ---- Lighting

NV_COMPONENT(ViewTiny_IgniteFireWork);

// The choice is static and set before the scene exists; Light reads it for the number to spend,
// and Burst for the popup to open. The main window is only hidden, and CloseUI shows it again.
void ViewTiny_IgniteFireWork::Show(bool isOne) {
    _isOne = isOne;
    const Ref<ViewTiny_IgniteFireWork> scene = SingleView<ViewTiny_IgniteFireWork>::Instance();
    scene->In();
    scene->SetPanelDepth(70);
    if (const Ref<ViewTiny_FireWorkActicity> window = FireworksWindow()) window->GetNode().SetActive(false);
}

void ViewTiny_IgniteFireWork::OnCreate() {
    IView_Tiny::OnCreate();
    // Each opening needs a fresh scene: m_lit is never cleared, and the rocket and buttons are not
    // put back after the animation.
    bDestroyOnClose = true;
    m_btnGiveUp->onClick.Set(this, &ViewTiny_IgniteFireWork::CloseUI);
    m_btnIgnite->onClick.Set(this, &ViewTiny_IgniteFireWork::Light);
    m_btnYanHuaClick->onClick.Set(this, &ViewTiny_IgniteFireWork::Light);
    for (int burst = 0; burst < m_Explosions.Count(); ++burst) m_Explosions[burst]->SetActive(false);
    ex01->SetActive(false);
    ex02->SetActive(false);
    m_Nianzi->SetActive(false);
}

void ViewTiny_IgniteFireWork::CloseUI() {
    if (const Ref<ViewTiny_FireWorkActicity> window = FireworksWindow()) window->GetNode().SetActive(true);
    Out();
}

// All or nothing: with 9 fireworks, Ignite(10) returns nothing and spends none. Otherwise the
// fireworks come off first, each draw puts its prize in the bag, and one save after the last draw
// stores the cost and the prizes together.
std::optional<std::vector<XinChunItem>> ViewTiny_IgniteFireWork::Ignite(int count) {
    SaveData_UserInfo& user = UserInfo::UserData();
    if (count < 1 || user.m_CountFireWork < count) return std::nullopt;
    user.m_CountFireWork -= count;
    std::vector<XinChunItem> results;
    for (int draw = 0; draw < count; ++draw) results.push_back(GiveItem());
    UserInfo::SaveNow("fireworks");
    return results;
}

void ViewTiny_IgniteFireWork::Light() {
    // The button and the rocket both lead here, so a second tap during the flight must not spend
    // again.
    if (m_lit) return;
    std::optional<std::vector<XinChunItem>> results = Ignite(_isOne ? 1 : kTen);
    if (!results) {
        CloseUI();
        CommonUIReminder::ShowCommonMark("_NullXinchunlihua");
        return;
    }
    // Set only once the draws are made; with too few fireworks the scene closes instead, and the
    // message is shown over the main window.
    m_lit = true;
    m_litHold.emplace();
    (_isOne ? _OneItem : _TenItem) = std::move(*results);
    StartRoutine(LightingAnimation());
}

void ViewTiny_IgniteFireWork::StartCorAnimPlay() {
    if (const Ref<ViewTiny_IgniteFireWork> scene = SingleView<ViewTiny_IgniteFireWork>::Existing())
        scene->m_Nianzi->SetActive(true);
}

Routine ViewTiny_IgniteFireWork::LightingAnimation() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::Firework);
    m_btnIgnite->GetNode().SetActive(false);
    m_btnGiveUp->GetNode().SetActive(false);
    m_lblHint->SetActive(false);
    StartCorAnimPlay();
    TweenScale(m_Nianzi, 1.6f, 0.6f);
    TweenAlpha(m_Nianzi, 0, 0.8f);
    // Only the rocket's flight is awaited. The fuse's two tweens run beside it and end sooner, at
    // 0.6 and 0.8 seconds against 0.9.
    co_await TweenY(m_Yanhua, m_Yanhua->LocalPosition().y + 560, 0.9f).SetEase(Ease::InQuad);
    Explosion();
}

void ViewTiny_IgniteFireWork::Explosion() {
    StartRoutine(Burst());
}

// Shows two flashes half a second apart, then opens the prizes after one second in all. The five
// random bursts go on behind the popup for another 1.3 seconds.
Routine ViewTiny_IgniteFireWork::Burst() {
    std::vector<int> left;
    for (int burst = 0; burst < std::min(m_Explosions.Count(), kBursts); ++burst) left.push_back(burst);
    explosion->SetActive(false);
    m_Yanhua->SetActive(false);
    ex01->SetActive(true);
    co_await Seconds(0.5f);
    ex02->SetActive(true);
    co_await Seconds(0.5f);
    ex01->SetActive(false);
    ex02->SetActive(false);
    // Released just before the popup opens, so that its buttons take taps while the bursts still
    // play.
    m_litHold.reset();
    if (_isOne) {
        SingleView<ViewTiny_FONER>::Instance()->Show(_OneItem);
    } else {
        SingleView<ViewTiny_FTENR>::Instance()->Show(_TenItem);
    }
    RandomBurst(left);
    for (const float pause : {0.4f, 0.3f, 0.4f, 0.2f}) {
        co_await Seconds(pause);
        RandomBurst(left);
    }
}

// Picks without repeating: from {0, 1, 2, 3, 4} a pick at place 2 shows burst 2 and leaves {0, 1,
// 3, 4}. With fewer bursts in the layout the list runs empty, and the remaining calls do nothing.
void ViewTiny_IgniteFireWork::RandomBurst(std::vector<int>& left) {
    if (left.empty()) return;
    const int at = Random::Range(0, static_cast<int>(left.size()));
    const Ref<Node> burst = m_Explosions[left[at]];
    left.erase(left.begin() + at);
    burst->SetActive(true);
    burst->SetLocalScale(0.2f);
    TweenScale(burst, 1, 0.5f).SetEase(Ease::OutCubic);
}

// Puts the prize in the bag and pays the gold and jewels, but leaves spending the firework and
// saving to the caller, as Ignite does.
XinChunItem ViewTiny_IgniteFireWork::GiveItem() {
    XinChunItem result;
    UserInfo& player = UserInfo::Instance();
    StandardTrade::Drop drop = StandardTrade::RandomFireWorkData();
    if (drop.itemId == kCouponBox) {
        player.ECouponType = static_cast<CouponType>(kCouponChest);
        // Overwrites the first draw, so the result, the event and the history below name the
        // coupon won and not the box.
        drop = StandardTrade::XinChunCouponDrop();
        if (!drop.itemId.empty())
            player.AddItem_Enhance(GeneralProp(drop.itemId, drop.count, player.RandomTestUID()));
        result.Grade = 5;
    } else if (!drop.itemId.empty()) {
        const bool isRod = PropCommon::IsExistProp(PropType::PT_Rod, drop.itemId);
        const bool isReel = PropCommon::IsExistProp(PropType::PT_Reel, drop.itemId);
        if (isRod || isReel) {
            GoNoticeHttp::SendAllEvent("_Play_Bulletin06", drop.itemId, ScrollNoticeType::XinChunChouJian,
                                       isRod ? ScrollNoticeItemType::Rod : ScrollNoticeItemType::Reel, 5);
        }
        // A count of 1 means the rod or reel itself: it takes its amount from the store data,
        // rolls attributes by its star and becomes an entry of its own. Any other count is handled
        // below as a plain stack. The bulletin above goes out in both cases.
        if ((isRod || isReel) && drop.count == 1) {
            const int star = PropCommon::GetPropStar(drop.itemId);
            GeneralProp gear(drop.itemId, StoreBaseItem::CreateStoreItemData(drop.itemId).m_nBuyAmount,
                             player.RandomTestUID());
            gear.m_strAttr = PropCommon::GetRandomRodOption(star);
            player.AddItem_Enhance(std::move(gear), true);
            result.Grade = star;
        } else if (GeneralProp* held = player.FindItem(drop.itemId)) {
            // An item already in the bag grows in place: 20 more on a stack of 5 makes 25, with no
            // second entry.
            held->m_nCount += drop.count;
            result.Grade = 5;
        } else {
            player.AddItem_Enhance(GeneralProp(drop.itemId, drop.count, player.RandomTestUID()), true);
            result.Grade = 5;
        }
    }
    // Outside the branches, so the fixed jewels and gold are paid even when the draw names no
    // item.
    MsgManager::AddJewel("XinChun", kFireworkJewels);
    MsgManager::AddGold("XinChun", kFireworkGold);
    GoUtil::Evt("XinChunChouQu", drop.itemId + "//" + std::to_string(drop.count));
    result.Coin = kFireworkGold;
    result.Jewel = kFireworkJewels;
    result.Item = drop.count;
    result.ItemID = drop.itemId;
    // Appended at the end, which is why the history window reads the list backwards. The date is
    // kept as text and read back there by StringToDate, so the two conversions must match.
    UserInfo::UserData().m_listXinChunRewardHistory.emplace_back(drop.itemId,
                                                                 WexoUtil::DateToStr(DateTime::Now()));
    return result;
}

// ---- The prizes

NV_COMPONENT(ViewTiny_FONER);
// Both share all the code of ViewTiny_FireWorkResult. They are separate types so that SingleView
// can tell the popup of one draw from that of ten.
NV_COMPONENT(ViewTiny_FTENR);

void ViewTiny_FireWorkResult::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_Close->onClick.Set(this, &ViewTiny_FireWorkResult::Close);
}

void ViewTiny_FireWorkResult::Show(const std::vector<XinChunItem>& items) {
    int coins = 0;
    int jewels = 0;
    // Clears the cells of an earlier showing at once, so that the grid below arranges only the new
    // ones.
    m_grid->GetNode().DestroyChildrenNow();
    int index = 0;
    for (const XinChunItem& item : items) {
        // Summed before the empty draws are skipped, as those pay too: ten draws show x38880 gold
        // and x280 jewels.
        coins += item.Coin;
        jewels += item.Jewel;
        if (item.ItemID.empty()) continue;
        const Ref<Node> cell = Instantiate("UI/Activities/FireworkPrize", m_grid->GetNode());
        cell->SetName(std::to_string(index++));
        // Grades 1 to 5 map to places 0 to 4, from "equipWhite" to "equipOrange". The clamp keeps
        // a grade outside that range from making at() throw.
        cell->Find<Sprite>("frame")->SetSprite(kFireworkGradeFrames.at(std::clamp(item.Grade, 1, 5) - 1));
        cell->Find<IconItem>("icon")->SetSpriteName(item.ItemID);
        cell->Find<Label>("count")->SetText(Format("x{0}", item.Item));
        // Keeps its own copy of the id, since the tap comes long after the loop's item is gone.
        OnclickEnhance::Get(*cell)->onClick.Set(
            [id = item.ItemID] { OpenItem(id, 1, ItemShow::Shop, "", {}); });
        cell->SetLocalScale(0.3f);
        // index has already moved on, so the first cell waits 0.06 seconds and the tenth 0.6, and
        // the prizes pop up one after another.
        TweenScale(cell, 1, 0.3f).SetDelay(0.06f * index).SetEase(Ease::OutBack);
    }
    m_grid->Reposition();
    m_lblCoin->SetText(Format("x{0}", coins));
    m_lblJewel->SetText(Format("x{0}", jewels));
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    SetPanelDepth(80);
}

void ViewTiny_FireWorkResult::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    Out();
    // Leads back to the main window, which the scene's CloseUI makes visible again. The scene may
    // be gone already, hence the test.
    if (const Ref<ViewTiny_IgniteFireWork> scene = SingleView<ViewTiny_IgniteFireWork>::Existing())
        scene->CloseUI();
}

// ---- The history

NV_COMPONENT(ViewTiny_XinChunHistory);

void ViewTiny_XinChunHistory::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_XinChunHistory::Close);
}

void ViewTiny_XinChunHistory::Show() {
    ViewEffectCtrl::Show_TinyA1(this, {}, 0.2f);
    const auto& history = UserInfo::UserData().m_listXinChunRewardHistory;
    m_NoRecord->SetActive(history.empty());
    m_Grid->GetNode().DestroyChildrenNow();
    int row = 0;
    for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
        const Ref<Node> line = Instantiate("UI/Activities/FireworkHistoryRow", m_Grid->GetNode());
        // Padded with zeros so that order by name is also order by row: "000002" comes before
        // "000010", while "2" would come after "10".
        line->SetName(Format("{0:000000}", row++));
        const DateTime when = WexoUtil::StringToDate(entry->m_strValue);
        line->Find<Label>("date")->SetText(when.ToString("MM/dd"));
        // Two digits each: "9:5" or "0:0" reads as no time at all.
        line->Find<Label>("time")->SetText(when.ToString("HH:mm"));
        // The history stores only the id, so the name is looked up at each showing.
        line->Find<Label>("name")->SetText(StoreBaseItem::CreateStoreItemData(entry->m_strID).m_strQuanCheng);
        line->Find<IconItem>("icon")->SetSpriteName(entry->m_strID);
    }
    m_Grid->Reposition();
    SetPanelDepth(90);
}

void ViewTiny_XinChunHistory::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // Gives the main window its effects back. The action is emptied first, so a second close does
    // not run it again.
    if (m_ActOut) std::exchange(m_ActOut, nullptr)();
    Out();
}

}  // namespace nv
