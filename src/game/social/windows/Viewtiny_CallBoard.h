#pragma once

#include "engine/core/Callback.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/QueueTiny.h"
#include "game/social/CallBoardItemData.h"

namespace nv {

class CallBoardItem;

// The call board: once a run, in its turn among the popups that open by themselves, it walks through the
// board's entries that suit the player. An entry is a page of its own or another window (the jewel shop, the
// activity list, a gift pack); when that closes, or the player turns the page, the walk goes on, until the
// entries run out and the queue of popups moves on. Between two entries every press is ignored.
class Viewtiny_CallBoard : public IView_Tiny, public QueueTiny {
public:
    static Ref<Viewtiny_CallBoard> Instance();

    // Joins the queue of windows that open by themselves, once for each entry of the board.
    static void SpecialIn();

    Routine Act_QueueIn() override;
    void Show();
    // Shows the entry at `order` of the usable list, or the first after it that has something to show.
    static void OpenUIByIndex(int order);
    // The page of the public account.
    void specialIn();

    void In_(Action act);
    void Out_(Action act);
    void CloseUI(Action act, bool destroy);
    void OnTinyEscape() override;

    // The page buttons (CallBoardItem binds them).
    void OnPageClose();
    void OnSpecial(int buttonCode);
    void OnReturn(int buttonCode, bool isspecialreturn);

    // True from a press that turns the page until the next entry has opened.
    static bool IsTurning() { return s_bTurning; }

    bool b_in = false;

private:
    void OnCreate() override;

    static void MoveOnAndOpen();
    static Routine OpenLater(int order);
    static void EndTheWalk();
    static void OfferSpecialGift();
    static void ReleaseQueue();
    static bool BeginTurn();
    // Shows `entry` on the board's own page. False for a code that has no rule here.
    static bool OpenEntry(CallBoardItemData& entry);

    Slot<CallBoardItem> item{this, "item"};
    Slot<Node> Bg{this, "Bg"};
    Slot<Node> TopAndBottomBorder{this, "TopAndBottomBorder"};

    static inline Ref<Viewtiny_CallBoard> s_instance;
    static inline Action s_queueOut;  // the queue's continuation, which outlives a window made anew
    static inline bool s_bTurning = false;
};

}  // namespace nv
