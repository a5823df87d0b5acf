#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

struct TimedEvent;

// What the popups of the two bonus events share: the event's picture, its period and the time left.
class TimedEventPopup : public IView_Tiny {
public:
    void In() override;
    void Close();
    void OnTinyEscape() override { Close(); }

    Action m_ActClose;  // run as the popup closes

protected:
    // The event and its pictures: the usual one, and the New Year's.
    virtual const TimedEvent& Event() const = 0;
    virtual const char* DefaultTexture() const = 0;
    virtual const char* CustomTexture() const = 0;

    void OnCreate() override;
    void OnUpdate() override;

    Slot<Picture> m_Texture{this, "m_Texture"};
    Slot<Label> _PeriodTime{this, "m_lblPeriod"};
    Slot<OnclickEnhance> m_btnOk{this, "m_btnOk"};
    Slot<Label> _TextTime{this, "_TextTime"};
    Slot<OnclickEnhance> m_btnback{this, "m_btnback"};
};

// The popup of the event during which fish sell for double.
class ViewTiny_GoldDouble : public TimedEventPopup {
public:
    static constexpr const char* m_StrDefaultTex = "GoldDouble";
    static constexpr const char* m_StrCustomTex = "XinChun_GoldDouble";

private:
    const TimedEvent& Event() const override;
    const char* DefaultTexture() const override { return m_StrDefaultTex; }
    const char* CustomTexture() const override { return m_StrCustomTex; }
};

// The period of an event in the player's language, by its first day and the last day that it runs: an end at
// midnight names the day before.
std::string EventPeriodText(DateTime start, DateTime end);
// The time left until an event's end, negative after it.
std::string EventTimeLeftText(DateTime end, DateTime now);
// A moment of a period, "2018年02月16日 20:05" in Chinese and in the order of the player's language else.
std::string EventMoment(DateTime moment);

}  // namespace nv
