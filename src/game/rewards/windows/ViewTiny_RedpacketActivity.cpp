/*
 * Sorts the festival's red packets against the server's day, fills a card for each, and runs the
 * popups that a card opens. ViewTiny_RedpacketActivity::In builds the cards, and an opened packet
 * leads back through RefreshKnotCount to Build, which asks the time again and refills the same
 * cards. What counts as opened is read from UserInfo::UserData().DicRedPack and what can be
 * afforded from m_CountKnot, so both must be up to date before a refresh. The cards keep pointers
 * into GameData::m_ListRedPack, whose rows must outlive them.
 */
#include "game/rewards/windows/ViewTiny_RedpacketActivity.h"

#include "engine/scene/Template.h"
#include "engine/ui/Arrangement.h"
#include "game/activities/XinChunCommon.h"
#include "game/activities/windows/ViewTiny_ChineseKnotActivity.h"
#include "game/activities/windows/ViewTiny_XinChunActivity.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

// Matched exactly against RP_Des, the same field that Fill passes to LocalizationFish as the key
// of the packet's name.
constexpr const char* kOrdinary = "新年红包";
constexpr const char* kSpecialSprite = "SpecialRP";
// The small popups, at 42, stand just above the window at 40, and a packet's own popup, at 60,
// stands above both.
constexpr int kWindowDepth = 40;
constexpr int kPacketDepth = 60;
constexpr int kSmallPopupDepth = 42;

// Channels run from 0 to 1, hence the division by 255.f: 246 becomes about 0.965. The float
// divisor matters, since whole-number division would turn 246 / 255 into 0.
const Color kClrActive{255 / 255.f, 246 / 255.f, 144 / 255.f, 1};
const Color kClrRewarded{254 / 255.f, 234 / 255.f, 145 / 255.f, 1};
const Color kClrDeActivated{190 / 255.f, 207 / 255.f, 227 / 255.f, 1};

// Only the presence of the key counts, not the value stored under it. The key is the RP_date text
// exactly as the table writes it.
bool IsOpened(const RedPackData& data) {
    return UserInfo::UserData().DicRedPack.Find(data.RP_date) != nullptr;
}

}  // namespace

NV_COMPONENT(RedPackItem);
NV_COMPONENT(ViewTiny_RedpacketActivity);
NV_COMPONENT(ViewTiny_RedpacketDetails);
NV_COMPONENT(ViewTiny_RedpacketReward);
NV_COMPONENT(ViewTiny_Reward);
NV_COMPONENT(ViewTiny_Details);

// ---- The order

ViewTiny_RedpacketActivity::Sorted ViewTiny_RedpacketActivity::SortPackets(DateTime serverTime) {
    const DateTime today = serverTime.Date();
    std::vector<const RedPackData*> early, final, later, rewarded;
    for (const auto& row : GameData::m_ListRedPack) {
        const RedPackData& data = *row;
        // Both sides are cut to whole days, so the hour of the server's time can't make today's
        // packet look early or late.
        const DateTime day = WexoUtil::StringToDate(data.RP_date).Date();
        if (day < today) {
            (IsOpened(data) ? rewarded : early).push_back(&data);
        } else if (day > today) {
            later.push_back(&data);
        } else {
            (IsOpened(data) ? rewarded : final).push_back(&data);
        }
    }
    Sorted sorted;
    // The states are worked out from the same `today` as the groups, and pushed in step with the
    // order, so the two lists have equal length and share an index.
    for (const auto* group : {&final, &later, &rewarded, &early}) {
        for (const RedPackData* data : *group) {
            sorted.order.push_back(data);
            const DateTime day = WexoUtil::StringToDate(data->RP_date).Date();
            const bool opened = IsOpened(*data);
            sorted.states.push_back(day < today
                                        ? (opened ? RedPackState::OpenedEarlier : RedPackState::Missed)
                                    : day > today ? RedPackState::Later
                                    : opened      ? RedPackState::OpenedToday
                                                  : RedPackState::Today);
        }
    }
    return sorted;
}

// ---- A card

bool RedPackItem::CanExchange() const {
    return m_state == RedPackState::Today && m_packet &&
           UserInfo::UserData().m_CountKnot >= m_packet->RP_ConsumeCount;
}

// Can run many times on one card, and with a different packet each time, because Build(false)
// reuses the cards. So it first hides every part that depends on the state, and the switch then
// shows those that the new state needs.
void RedPackItem::initialization(const RedPackData& m_data, int, RedPackState state) {
    m_packet = &m_data;
    m_state = state;
    m_btnExchange->GetNode().SetActive(false);
    m_De->GetNode().SetActive(false);
    for (Node* part : {m_WillStart.Get(), m_SprActivate.Get(), m_SprDeActivate.Get(), m_lblRewarded.Get()}) {
        part->SetActive(false);
    }
    if (m_data.RP_Des != kOrdinary) m_RPIcon->SetSprite(kSpecialSprite);
    // The packet is looked up through m_packet at the tap, so the popup shows what the card holds
    // then.
    m_btnIcon->onClick.Set(this, [this] { SingleView<ViewTiny_RedpacketDetails>::New()->Show(*m_packet); });
    m_btnZGJ->onClick.Set(this, [] { SingleView<ViewTiny_Details>::Instance()->Show(); });
    const DateTime day = WexoUtil::StringToDate(m_data.RP_date);
    m_lblTime->SetText(LocalizationFish::Get("_RedPack_Date", day.Month(), day.Day()));
    m_lblComsume->SetText(LocalizationFish::Get("_RedPack_Price", kShownPrice));

    // Later and Today keep this colour; the opened and missed states replace it before the labels
    // are coloured at the end.
    Color colour = kClrActive;
    switch (state) {
        case RedPackState::OpenedEarlier:
        case RedPackState::OpenedToday:
            m_lblRewarded->SetActive(true);
            m_SprDeActivate->SetActive(true);
            colour = kClrRewarded;
            break;
        case RedPackState::Missed:
            m_De->GetNode().SetActive(true);
            m_De->SetColor(kClrDeActivated);
            m_SprDeActivate->SetActive(true);
            colour = kClrDeActivated;
            break;
        case RedPackState::Later:
            m_WillStart->SetActive(true);
            m_SprDeActivate->SetActive(true);
            break;
        case RedPackState::Today: {
            m_btnExchange->GetNode().SetActive(true);
            m_SprActivate->SetActive(true);
            // The button and its disabled look are set from one test, so they can't disagree. With
            // an RP_ConsumeCount of 10, 9 knots leave the button disabled and 10 enable it.
            const bool affordable = UserInfo::UserData().m_CountKnot >= m_data.RP_ConsumeCount;
            m_btnExchange->SetIsEnabled(affordable);
            m_DisableExChangeButton->SetActive(!affordable);
            m_btnExchange->onClick.Set(this, [this] {
                // The knots may have changed since the card was filled, so the test is made again.
                // GiveRedPack runs only if it passes, and a false from it ends the tap without a
                // popup or a refresh.
                if (!CanExchange() || !XinChunCommon::GiveRedPack(*m_packet)) return;
                // Shown before the refresh, because refilling the cards can point m_packet at
                // another packet.
                SingleView<ViewTiny_RedpacketReward>::New()->Show(*m_packet);
                if (const Ref<ViewTiny_RedpacketActivity> window =
                        SingleView<ViewTiny_RedpacketActivity>::Existing())
                    window->RefreshKnotCount();
            });
            break;
        }
    }
    m_lblTime->SetColor(colour);
    m_lblComsume->SetColor(colour);
}

// ---- The window

void ViewTiny_RedpacketActivity::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_RedpacketActivity::Close);
    m_KnotCount->SetText(LocalizationFish::Get("_Chest_Count", UserInfo::UserData().m_CountKnot));
    // Goes to the knots window in place of this one, and gives that window an m_ActClose that
    // shows ViewTiny_XinChunActivity.
    m_btnGetKnot->onClick.Set(this, [this] {
        const Ref<ViewTiny_ChineseKnotActivity> knots = SingleView<ViewTiny_ChineseKnotActivity>::Instance();
        knots->In();
        knots->m_ActClose = [] { SingleView<ViewTiny_XinChunActivity>::Instance()->Show(); };
        // The way back now belongs to the knots window, so this one drops its own callback and
        // closes without going through Close, which would run it and play the closing sound.
        m_ActClose = nullptr;
        ViewEffectCtrl::Close_TinyA1(this);
    });
    m_Icon->onClick.Set(this, [] { SingleView<ViewTiny_Details>::Instance()->Show(); });
    // The card in the scene is only a pattern for Build to clone, so it stays hidden and each
    // clone is switched on by itself.
    m_Item->SetActive(false);
}

void ViewTiny_RedpacketActivity::In() {
    IView_Tiny::In();
    SetPanelDepth(kWindowDepth);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    Build(true);
}

// The work is done when the server's time arrives, not when this returns. With makeCards the old
// cards are destroyed and new ones cloned; without it the existing cards are filled again in the
// new order.
void ViewTiny_RedpacketActivity::Build(bool makeCards) {
    GoUtil::TryServerTime(Bind(this, [this, makeCards](const std::string& now) {
        const Sorted sorted = SortPackets(WexoUtil::StringToDate(now));
        if (makeCards) {
            for (const Ref<RedPackItem>& card : m_cards) card->GetNode().Destroy();
            m_cards.clear();
            for (size_t i = 0; i < sorted.order.size(); ++i) {
                const Ref<Node> node = m_Item->Clone(m_Grid.Get());
                // The number is padded to two digits, so index 3 gives "packet03".
                node->SetName(fmt::format("packet{:02}", i));
                node->SetLocalPosition({});
                node->SetLocalScale(1);
                node->SetActive(true);
                m_cards.push_back(node->GetComponent<RedPackItem>());
            }
            // Laid out once, after the last clone has been added.
            if (const Ref<Grid> grid = m_Grid->GetComponent<Grid>()) grid->Reposition();
        }
        // Stops at the shorter list, so a refresh that finds no cards yet fills nothing.
        for (size_t i = 0; i < sorted.order.size() && i < m_cards.size(); ++i) {
            m_cards[i]->initialization(*sorted.order[i], static_cast<int>(i), sorted.states[i]);
        }
    }));
}

void ViewTiny_RedpacketActivity::RefreshKnotCount() {
    m_KnotCount->SetText(LocalizationFish::Get("_Chest_Count", UserInfo::UserData().m_CountKnot));
    Build(false);
}

void ViewTiny_RedpacketActivity::Close() {
    // The callback is taken out of m_ActClose before it runs, so a second Close, even one made
    // from inside it, doesn't run it again.
    if (m_ActClose) std::exchange(m_ActClose, {})();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

// ---- The packet's popups

void ViewTiny_RedpacketDetails::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, [this] { ViewEffectCtrl::Close_TinyA1(this); });
}

void ViewTiny_RedpacketDetails::Fill(const RedPackData& data) {
    SetPanelDepth(kPacketDepth);
    m_lblCoinCount->SetText(LocalizationFish::Get("_Chest_Count", data.RP_CoinCount));
    m_lblJewelCount->SetText(LocalizationFish::Get("_Chest_Count", data.RP_JewelCount));
    m_lblFireworkCount->SetText(LocalizationFish::Get("_Chest_Count", data.RP_FireworkCount));
    m_lblPackName->SetText(LocalizationFish::Get(data.RP_Des));
}

void ViewTiny_RedpacketDetails::Show(const RedPackData& data) {
    ViewEffectCtrl::Show_TinyA1(this);
    Fill(data);
}

void ViewTiny_RedpacketReward::OnCreate() {
    ViewTiny_RedpacketDetails::OnCreate();
    m_goFireWork->SetActive(false);
    // Set on the button that the base class has just bound, so that closing also puts the
    // fireworks out.
    m_btnClose->onClick.Set(this, [this] {
        PlayFireWork(false);
        ViewEffectCtrl::Close_TinyA1(this);
    });
}

// This hides the base class's Show and isn't virtual: a call through a ViewTiny_RedpacketDetails
// reference would fill the popup but play no fireworks.
void ViewTiny_RedpacketReward::Show(const RedPackData& data) {
    ViewEffectCtrl::Show_TinyA1(this);
    Fill(data);
    PlayFireWork(true);
}

// The node is switched off first even when playing, so a repeated call turns it on anew instead of
// leaving it as it was.
void ViewTiny_RedpacketReward::PlayFireWork(bool play) {
    m_goFireWork->SetActive(false);
    if (!play) return;
    m_goFireWork->SetActive(true);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::Firework);
}

void ViewTiny_Reward::OnCreate() {
    IView_Tiny::OnCreate();
    m_goFireWork->SetActive(false);
    m_btn_Close->onClick.Set(this, [this] {
        PlayFireWork(false);
        ViewEffectCtrl::Close_TinyA1(this);
    });
}

// Count is only displayed here; nothing is added to the player's knots.
void ViewTiny_Reward::Show(int Count) {
    m_Count->SetText(LocalizationFish::Get("_Chest_Count", Count));
    ViewEffectCtrl::Show_TinyA1(this);
    SetPanelDepth(kSmallPopupDepth);
    PlayFireWork(true);
}

void ViewTiny_Reward::PlayFireWork(bool play) {
    m_goFireWork->SetActive(false);
    if (!play) return;
    m_goFireWork->SetActive(true);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::Firework);
}

void ViewTiny_Details::OnCreate() {
    IView_Tiny::OnCreate();
    m_btn_close->onClick.Set(this, [this] { ViewEffectCtrl::Close_TinyA1(this); });
}

// Takes no data: the text isn't set from here, and each call just shows the popup and sets its
// depth.
void ViewTiny_Details::Show() {
    ViewEffectCtrl::Show_TinyA1(this);
    SetPanelDepth(kSmallPopupDepth);
}

}  // namespace nv
