/*
 * Words event periods, countdowns and moments in the player's language, and runs the popup that
 * timed events share. Creation binds both buttons to one Close, then takes the period and the
 * picture from the event that the subclass returns. Updates rewrite the time left from the clock,
 * while the period and the picture stay as they were at creation.
 */
#include "game/activities/windows/ViewTiny_GoldDouble.h"

#include <chrono>

#include "engine/render/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/activities/TimedEvents.h"
#include "game/activities/windows/ViewTiny_Energy.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr const char* kActivityFolder = "Texture/Activity/";

std::string ActivityPicture(const char* name) {
    return std::string(kActivityFolder) + name;
}

// The paths go through the same ActivityPicture that OnCreate loads with, so a new folder changes
// both together.
const NeededPictures kPictures(
    [] {
        std::vector<std::string> paths;
        for (const char* name : {ViewTiny_GoldDouble::m_StrDefaultTex, ViewTiny_GoldDouble::m_StrCustomTex,
                                 ViewTiny_Energy::m_StrDefaultTex, ViewTiny_Energy::m_StrCustomTex})
            paths.push_back(ActivityPicture(name));
        return paths;
    },
    "the pictures of the timed events of gold and energy, plain and for the new year");

}  // namespace

std::string EventPeriodText(DateTime start, DateTime end) {
    // An end of 17 February 00:00 steps back one tick into 16 February. An end that is not after
    // the start is kept, so the last day cannot slip before the first.
    const DateTime last = end > start ? end - TimeSpan::FromTicks(1) : end;
    return LocalizationFish::Get("_Event_Period", start.Year(), start.Month(), start.Day(), last.Year(),
                                 last.Month(), last.Day());
}

std::string EventTimeLeftText(DateTime end, DateTime now) {
    // Whole seconds, split by remainders: 90061 gives 1 day, 1 hour, 1 minute and 1 second.
    const int64_t seconds = (end.Ticks() - now.Ticks()) / TimeSpan::kTicksPerSecond;
    return LocalizationFish::Get("_Event_TimeLeft", seconds / 86400, seconds % 86400 / 3600,
                                 seconds % 3600 / 60, seconds % 60);
}

std::string EventMoment(DateTime moment) {
    return LocalizationFish::Get("_Event_Moment", moment.Year(), moment.Month(), moment.Day(), moment.Hour(),
                                 moment.Minute());
}

void TimedEventPopup::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnback->onClick.Set(this, &TimedEventPopup::Close);
    m_btnOk->onClick.Set(this, &TimedEventPopup::Close);
    const TimedEvent& event = Event();
    _PeriodTime->SetText(EventPeriodText(event.startTime, event.endTime));
    // Only an isShow of exactly 1 picks the usual picture; any other value picks the custom one.
    m_Texture->SetTexture(
        Texture::Load(ActivityPicture(event.isShow == 1 ? DefaultTexture() : CustomTexture())));
}

void TimedEventPopup::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void TimedEventPopup::Close() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // The member is emptied before the callback runs, so a second Close cannot run it again.
    if (m_ActClose) std::exchange(m_ActClose, nullptr)();
    Out();
}

void TimedEventPopup::OnUpdate() {
    _TextTime->SetText(EventTimeLeftText(Event().endTime, DateTime::Now()));
}

NV_COMPONENT(ViewTiny_GoldDouble);

const TimedEvent& ViewTiny_GoldDouble::Event() const {
    return TimedEvents::GoldDouble;
}

}  // namespace nv
