// The New Year's fireworks: the window that holds them, the packs that sell them, the scene that lights them,
// the prizes of one and of ten, and the history of all draws.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/InputHold.h"

namespace nv {

class IconItem;
class Label;
class OnclickEnhance;
class Grid;
class Sprite;

// What one draw gave: the fixed gold and jewels, and a prize.
struct XinChunItem {
    int Coin = 0;
    int Jewel = 0;
    int Item = 0;
    std::string ItemID;
    int Grade = 5;
};

inline constexpr int kFireworkGold = 3888;
inline constexpr int kFireworkJewels = 28;
inline constexpr std::array<const char*, 5> kFireworkGradeFrames{"equipWhite", "equipGreen", "equipBlue",
                                                                 "equipPurple", "equipOrange"};

// The prizes that the board of the fireworks window lists.
enum class YanHuaItem { Diamond, Gold, Reel, Line, JiaoZi, Rod, Lure, Vit, Coupon };

class ViewTiny_FireWorkActicity : public IView_Tiny {
public:
    void Show();
    void In() override;
    void CloseUI();
    void OnTinyEscape() override { CloseUI(); }
    // Hides or shows the five effects, which would shine through a popup over the window.
    void SetEffects(bool shown);

    Action m_ActClose;  // run as the window closes

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ShowPrize(YanHuaItem prize);
    void ShowSale(bool onSale);

    Slot<Label> m_lblFirworkCount{this, "m_lblFirworkCount"};
    Slot<Label> m_lblPeriod{this, "m_lblPeriod"};
    Slots<Node> effects{this, "effects"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<OnclickEnhance> m_btnGoumai{this, "m_btnGoumai"};
    Slot<OnclickEnhance> m_btnHistory{this, "m_btnHistory"};
    Slot<OnclickEnhance> m_btnBuyOne{this, "m_btnBuyOne"};
    Slot<OnclickEnhance> m_btnBuyTen{this, "m_btnBuyTen"};
    Slots<OnclickEnhance> m_prizes{this, "m_prizes"};  // in the order of YanHuaItem
    std::optional<bool> m_shownOnSale;
};

// The three packs of fireworks, for real money. It is hidden when it closes and keeps the pack chosen.
class ViewTiny_BuyFireWork : public IView_Tiny {
public:
    struct Pack {
        int count;
        const char* priceText;
        int yuan;
        const char* productId;
        int payType;
        const char* description;
    };
    static constexpr std::array<Pack, 3> kPacks{{{1, "3.0", 3, "gift_newyear_3", 9, "1个烟花"},
                                                 {10, "30.0", 30, "gift_newyear_30", 10, "10个烟花"},
                                                 {50, "150.0", 150, "gift_newyear_150", 11, "50个烟花"}}};

    void Show();
    void OneClick() { Choose(1); }
    void TenClick() { Choose(2); }
    void FiftyClick() { Choose(3); }
    void Goumai(int index);
    void SetFireButton(int count);
    void CloseUI();
    void OnTinyEscape() override { CloseUI(); }

    // What the payment's delivery of a pack does: the fireworks, a word to the player, and the window goes.
    static void Deliver(int count);

    Action m_ActOut;  // run as the window closes
    int i = 1;        // the pack chosen, 1 to 3

private:
    void OnCreate() override;
    void Choose(int pack);

    Slots<OnclickEnhance> m_packs{this, "m_packs"};
    Slot<OnclickEnhance> m_Close{this, "m_Close"};
    Slot<OnclickEnhance> m_Goumai{this, "m_Goumai"};
    Slot<Node> m_Goliang{this, "m_Goliang"};
    Slot<Label> m_text{this, "m_text"};
};

// Where fireworks are lit. The draws are made, paid and saved the moment the fuse is lit; the flight and the
// bursts only show them.
class ViewTiny_IgniteFireWork : public IView_Tiny {
public:
    static void Show(bool isOne);
    void CloseUI();
    void OnTinyEscape() override {}  // the lit fuse runs its course

    // One draw: a prize of the fireworks table, and the fixed gold and jewels, with its history entry.
    static XinChunItem GiveItem();
    // Spends `count` fireworks on as many draws, and saves them together. None for too few fireworks.
    static std::optional<std::vector<XinChunItem>> Ignite(int count);

    // The lighting animation's own calls.
    static void StartCorAnimPlay();
    void Explosion();

    static inline bool _isOne = true;
    const std::vector<XinChunItem>& Results() const { return _isOne ? _OneItem : _TenItem; }

private:
    void OnCreate() override;
    void Light();
    Routine LightingAnimation();
    Routine Burst();
    void RandomBurst(std::vector<int>& left);

    Slot<OnclickEnhance> m_btnGiveUp{this, "m_btnGiveUp"};
    Slot<OnclickEnhance> m_btnIgnite{this, "m_btnIgnite"};
    Slot<Node> m_lblHint{this, "m_lblHint"};  // what to tap, until the rocket goes up
    Slot<OnclickEnhance> m_btnYanHuaClick{this, "m_btnYanHuaClick"};
    Slot<Node> m_Yanhua{this, "m_Yanhua"};
    Slot<Node> m_Nianzi{this, "m_Nianzi"};
    Slots<Node> m_Explosions{this, "m_Explosions"};
    Slot<Node> ex01{this, "ex01"};
    Slot<Node> ex02{this, "ex02"};
    Slot<Node> explosion{this, "explosion"};

    std::vector<XinChunItem> _OneItem;
    std::vector<XinChunItem> _TenItem;
    bool m_lit = false;
    std::optional<InputHold> m_litHold;  // from the lighting to the first bursts, or the window's end
};

// The prizes of one draw, or of ten. Closing closes the lighting window too.
class ViewTiny_FireWorkResult : public IView_Tiny {
public:
    void Show(const std::vector<XinChunItem>& items);
    void Close();
    void OnTinyEscape() override { Close(); }

private:
    void OnCreate() override;

    Slot<Label> m_lblCoin{this, "m_lblCoin"};
    Slot<Label> m_lblJewel{this, "m_lblJewel"};
    Slot<Grid> m_grid{this, "m_grid"};
    Slot<OnclickEnhance> m_Close{this, "m_Close"};
};

class ViewTiny_FONER : public ViewTiny_FireWorkResult {};
class ViewTiny_FTENR : public ViewTiny_FireWorkResult {};

// Every draw, the newest first.
class ViewTiny_XinChunHistory : public IView_Tiny {
public:
    void Show();
    void Close();
    void OnTinyEscape() override { Close(); }

    Action m_ActOut;

private:
    void OnCreate() override;

    Slot<Grid> m_Grid{this, "m_Grid"};
    Slot<OnclickEnhance> m_btnClose{this, "m_btnClose"};
    Slot<Node> m_NoRecord{this, "m_NoRecord"};
};

}  // namespace nv
