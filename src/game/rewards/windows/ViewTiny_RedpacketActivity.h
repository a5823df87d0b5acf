#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

struct RedPackData;

// A red packet's place on the list, by its day against the server's and by whether it was opened.
enum class RedPackState { OpenedEarlier, Missed, Later, OpenedToday, Today };

// One red packet on a card: its day, its price in knots, and the button that opens it on its own day.
class RedPackItem : public Component {
public:
    static constexpr int kShownPrice = 10;

    void initialization(const RedPackData& m_data, int index, RedPackState state);
    const RedPackData* Data() const { return m_packet; }
    RedPackState State() const { return m_state; }
    bool CanExchange() const;

private:
    Slot<Node> m_lblRewarded{this, "m_lblRewarded"};
    Slot<Label> m_lblTime{this, "m_lblTime"};
    Slot<Node> m_DisableExChangeButton{this, "m_DisableExChangeButton"};
    Slot<Label> m_lblComsume{this, "m_lblComsume"};
    Slot<OnclickEnhance> m_btnZGJ{this, "m_btnZGJ"};
    Slot<OnclickEnhance> m_btnIcon{this, "m_btnIcon"};
    Slot<Sprite> m_RPIcon{this, "m_RPIcon"};
    Slot<OnclickEnhance> m_btnExchange{this, "m_btnExchange"};
    Slot<Node> m_WillStart{this, "m_WillStart"};
    Slot<Label> m_De{this, "m_De"};
    Slot<Node> m_SprActivate{this, "m_SprActivate"};
    Slot<Node> m_SprDeActivate{this, "m_SprDeActivate"};

    const RedPackData* m_packet = nullptr;
    RedPackState m_state = RedPackState::Later;
};

// The red packets of the New Year: one for each day of the festival, opened with knots on its own day only.
// Today's unopened packet comes first, then the days to come, the opened ones and the missed ones. One fresh
// server time decides both the order and each card's state.
class ViewTiny_RedpacketActivity : public IView_Tiny {
public:
    struct Sorted {
        std::vector<const RedPackData*> order;
        std::vector<RedPackState> states;
    };
    static Sorted SortPackets(DateTime serverTime);

    void In() override;
    void RefreshKnotCount();
    void Close();
    void OnTinyEscape() override { Close(); }

    const std::vector<Ref<RedPackItem>>& Cards() const { return m_cards; }
    Action m_ActClose;

private:
    void OnCreate() override;
    void Build(bool makeCards);

    Slot<Node> m_Grid{this, "m_Grid"};
    Slot<Node> m_Item{this, "m_Item"};
    Slot<Label> m_KnotCount{this, "m_KnotCount"};
    Slot<OnclickEnhance> m_btnGetKnot{this, "m_btnGetKnot"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_Icon{this, "m_Icon"};
    std::vector<Ref<RedPackItem>> m_cards;
};

// What a packet holds, before it is opened.
class ViewTiny_RedpacketDetails : public IView_Tiny {
public:
    void Show(const RedPackData& data);

protected:
    void OnCreate() override;
    void Fill(const RedPackData& data);

    Slot<Label> m_lblCoinCount{this, "m_lblCoinCount"};
    Slot<Label> m_lblJewelCount{this, "m_lblJewelCount"};
    Slot<Label> m_lblFireworkCount{this, "m_lblFireworkCount"};
    Slot<Label> m_lblPackName{this, "m_lblPackName"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
};

// What a packet gave, as it opens, with fireworks.
class ViewTiny_RedpacketReward : public ViewTiny_RedpacketDetails {
public:
    void Show(const RedPackData& data);
    void PlayFireWork(bool play);

private:
    void OnCreate() override;

    Slot<Node> m_goFireWork{this, "m_goFireWork"};
};

// Knots received, with fireworks.
class ViewTiny_Reward : public IView_Tiny {
public:
    void Show(int Count);
    void PlayFireWork(bool play);

private:
    void OnCreate() override;

    Slot<OnclickEnhance> m_btn_Close{this, "m_btn_Close"};
    Slot<Label> m_Count{this, "m_Count"};
    Slot<Node> m_goFireWork{this, "m_goFireWork"};
};

// The rules of the New Year activity.
class ViewTiny_Details : public IView_Tiny {
public:
    void Show();

private:
    void OnCreate() override;

    Slot<OnclickEnhance> m_btn_close{this, "m_btn_close"};
};

}  // namespace nv
