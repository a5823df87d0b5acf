/*
 * Shows the three New Year events as entries of one window and opens the popup of the entry that
 * is clicked. Show fills the entries from the event table, and Open hands the popup a callback
 * that refreshes the entry's mark when the popup closes. One entry index ties together the event,
 * the button, the labels, the picture and the mark.
 */
#include "game/activities/windows/ViewTiny_XinChunActivity.h"

#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/XinChunCommon.h"
#include "game/activities/windows/ViewTiny_ChineseKnotActivity.h"
#include "game/activities/windows/ViewTiny_FireWorkActicity.h"
#include "game/activities/windows/ViewTiny_GoldDouble.h"
#include "game/foundation/WexoUtil.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/ViewTiny_RedpacketActivity.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/home/UI_HouseMenu.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/HttpBorad.h"

namespace nv {
namespace {

// The order must follow kKnots, kRedPackets and kFireworks (0, 1, 2), because Show indexes this
// array with the same number that it binds to Open.
const std::array<const TimedEvent*, 3> kEvents{&TimedEvents::ChineseKnot, &TimedEvents::Redpacket,
                                               &TimedEvents::FireWork};

}  // namespace

NV_COMPONENT(ViewTiny_XinChunActivity);

// Both moments are shown with hour and minute, so the end is not moved back as in EventPeriodText:
// an end at midnight reads as 00:00 of the next day.
std::string ViewTiny_XinChunActivity::SetItemLabel(DateTime start, DateTime end) {
    return LocalizationFish::Get("_XinChun_Period", EventMoment(start), EventMoment(end));
}

void ViewTiny_XinChunActivity::OnCreate() {
    IView_Tiny::OnCreate();
    m_btn_close->onClick.Set(this, &ViewTiny_XinChunActivity::Close);
}

void ViewTiny_XinChunActivity::Show() {
    ViewEffectCtrl::Show_TinyA1(this, {}, 0.2f);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    // Bounded by the events and by the buttons in the layout, whichever are fewer. The time,
    // picture and mark lists are indexed alike, so they need an element for each entry shown.
    for (int entry = 0; entry < static_cast<int>(kEvents.size()) && entry < ClickItems.Count(); ++entry) {
        const TimedEvent& event = *kEvents[entry];
        m_ItemTime[entry]->SetText(SetItemLabel(event.startTime, event.endTime));
        ClickItems[entry]->onClick.Set(this, &ViewTiny_XinChunActivity::Open, entry);
        m_ItemTexture[entry]->SetTexture(HttpBorad::LoadBoardImage(event.Texturename));
        RefreshMark(entry);
    }
    // Runs after the loop, so the marks were read from the state before this call.
    XinChunCommon::InitXinChunActivity();
}

bool ViewTiny_XinChunActivity::IsMarked(int entry) const {
    return m_Mark[entry]->IsActive();
}

void ViewTiny_XinChunActivity::RefreshMark(int entry) {
    // Any entry other than the first two takes the fireworks' state, so a fourth event needs its
    // own case here.
    const bool marked = entry == kKnots        ? XinChunCommon::KnotGetActivityShow()
                        : entry == kRedPackets ? XinChunCommon::RedPackGetActivityShow()
                                               : XinChunCommon::FireWorkGetActivityShow();
    m_Mark[entry]->SetActive(marked);
}

void ViewTiny_XinChunActivity::Open(int entry) {
    // Captures the entry, so closing a popup recomputes that one mark and leaves the others alone.
    const Action refresh = Bind(this, [this, entry] { RefreshMark(entry); });
    if (entry == kKnots) {
        const Ref<ViewTiny_ChineseKnotActivity> knots = SingleView<ViewTiny_ChineseKnotActivity>::Instance();
        knots->In();
        knots->m_ActClose = refresh;
    } else if (entry == kRedPackets) {
        const Ref<ViewTiny_RedpacketActivity> packets = SingleView<ViewTiny_RedpacketActivity>::Instance();
        packets->In();
        packets->m_ActClose = refresh;
    } else if (entry == kRedPackets) {
        const Ref<ViewTiny_RedpacketActivity> packets = SingleView<ViewTiny_RedpacketActivity>::Instance();
        packets->In();
        packets->m_ActClose = refresh;
    } else if (entry == kFireworks) {
        const Ref<ViewTiny_FireWorkActicity> fireworks = SingleView<ViewTiny_FireWorkActicity>::Instance();
        fireworks->Show();
        fireworks->m_ActClose = refresh;
    }
}

void ViewTiny_XinChunActivity::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // The home menu may not exist while this window closes, so its instance is tested first.
    if (UI_HouseMenu::Instance) UI_HouseMenu::Instance->InitActivityNew();
    ViewEffectCtrl::Close_TinyA1(this);
}

}  // namespace nv
