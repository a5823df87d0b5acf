// What the two jewel sign-in calendars share: the day cells, the server's day, the judgement whether today is
// signed, and the sign-in that pays, counts, records the day and saves in one step.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/QueueTiny.h"

namespace nv {

struct TimedEvent;

// One day cell of a jewel calendar.
struct DailySignJewelData {
    bool complete = false;
    int icon = 0;   // the day number, from 1
    int count = 0;  // jewels paid that day
};

class JewelSignIn : public IView_Tiny, public QueueTiny {
public:
    enum class BtnJewelState { Confirm, Sign };

    // True when today is not signed yet.
    bool RefreshSignData(DateTime servicetime, bool issetui);
    static bool JudgeLbText(DateTime nowDate, DateTime beforeDate);
    void OnSign();
    void Close();
    void OnTinyEscape() override;
    // Waits until no popup is open, and then shows the calendar.
    Routine Act_QueueIn() override;

    BtnJewelState State() const { return m_state; }
    const std::vector<DailySignJewelData>& Cells() const { return m_arrData; }
    Action m_ActClose;

protected:
    struct Kind {
        int cells;
        int longest;  // sign-ins after which the calendar ends for the player
        const char* name;
    };

    virtual Kind Of() const = 0;
    virtual int& KeptDays() const = 0;
    virtual TimedEvent& Event() const = 0;
    virtual std::vector<std::pair<int, int>> Rows() const = 0;  // day number and jewels, in table order
    virtual std::string Header() const = 0;
    virtual void OnSigned() {}
    virtual void OnClosing() = 0;
    virtual void DecorateCell(int /*idx*/) {}
    virtual void PlaceLight(int idx);

    void OnCreate() override;
    void GetServiceTime(Action act);
    void SetBtnState(BtnJewelState state);
    void SetDaily(int idx);
    void RotateLight();
    void RewardItem();
    void TakeDownTheMarks();
    // The home buttons' dots of both calendars, which call for today's sign-in.
    static void ShowTheDots(bool waiting);
    Routine SignToday(int idx);
    void InitializeBg();
    void ShowNoNetReminder();
    int TodayCell() const;  // the first cell whose day is one more than kept, or -1

    Slot<Label> m_signjewel{this, "m_signjewel"};
    Slot<Label> lvsignjewel{this, "lvsignjewel"};
    Slot<OnclickEnhance> m_btnSign{this, "m_btnSign"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Label> btnLabel{this, "btnLabel"};
    Slot<Node> m_tmLight{this, "m_tmLight"};
    Slot<Picture> m_bg{this, "m_bg"};
    Slots<Node> m_arrSignItem{this, "m_arrSignItem"};

    BtnJewelState m_state = BtnJewelState::Sign;
    DateTime ServiceTime;  // the zero date-time until the server has answered
    std::vector<DailySignJewelData> m_arrData;
    int m_today = 0;
};

// The thirty-day jewel calendar: twelve paying days over thirty sign-ins.
class ViewTiny_signJewel : public JewelSignIn {
public:
    void In() override;

private:
    Kind Of() const override { return {12, 30, "30"}; }
    int& KeptDays() const override;
    TimedEvent& Event() const override;
    std::vector<std::pair<int, int>> Rows() const override;
    std::string Header() const override;
    void OnSigned() override;
    void OnClosing() override;
};

// The seven-day jewel calendar, shown only inside its event's time by the server's clock.
class ViewTiny_SignJewel7 : public JewelSignIn {
public:
    void In() override;

private:
    Kind Of() const override { return {7, 7, "7"}; }
    int& KeptDays() const override;
    TimedEvent& Event() const override;
    std::vector<std::pair<int, int>> Rows() const override;
    std::string Header() const override;
    void OnSigned() override;
    void OnClosing() override;
    void DecorateCell(int idx) override;
    void PlaceLight(int idx) override;

    Slot<Node> heibg{this, "heibg"};
    Slot<Node> lbg{this, "lbg"};
};

}  // namespace nv
