#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/fishing_ui/FailAdvice.h"
#include "game/fishing_ui/InGameActionEntry.h"
#include "game/shell/framework/IView_Tiny.h"

namespace nv {

class DrugItem;
class EquipItem;
class Label;
class OnclickEnhance;
class Sprite;

// The popup after a lost fight: the fish that got away, the equipment that lost it, and advice on doing
// better. The player gives the fish up, or pays to fight it again. The template is UI/InGame/Fail.
class ViewInGame_FailV2 : public IView_Tiny {
public:
    // "unHook", "pullBreak" or "runAway": the title's picture, and the loss's id in the statistics.
    void SetTitleSp(const std::string& name);
    // Opens, after a short pause.
    void Shit();

    void In() override;
    void Out() override;
    void OnTinyEscape() override;

    // After the bag or the shop has closed over it, in this order.
    void JudgeRefreshEquipInfo();
    void RefreshItemInfo();
    void TryEnableFish(bool show);

    // Shows or hides the fish together with its bubbles.
    void UpdateFishObj(bool show);
    // After a gift pack that was opened from here has been delivered.
    void _GiftOut();

    float _fDamage() const { return m_ownDamage; }
    float _fRDGM() const { return m_neededDamage; }

private:
    void OnCreate() override;

    Routine _RunForward();
    void _ReadyToRun();
    void CopyFish();
    void UserDGMInfo();
    void _ShowFishInfo();
    void Act_OutAfter();
    void GoToBag(InGameActionEntry entry);
    void GoToShop(const std::string& itemId);
    void OnContinue();
    void _WillExit();
    void _OnAgain();
    void ReloadChangedEquipment();
    Routine _Reverse(bool isQuit);
    void ReportDefeat(int step) const;

    // ---- The advice (ViewInGame_FailV2_Advice.cpp)
    void InitAdvice();
    void ShowAdvice(FailAdvice::Panel panel);
    void SetLinkWithFailBtn();
    void SetBtnOnClick(int slot, const FailAdvice::Link& link);
    void FollowLink(int slot, FailAdvice::Link link);
    void OpenPack(int slot, FailAdvice::LinkKind kind);
    void OnPackClosed(int slot, bool bought, bool boughtElsewhere);
    void OpenUpgrade(bool isRod);
    void OpenRefit(bool isRod);

    Slot<Sprite> m_TitleSprite{this, "m_TitleSprite"};
    Slot<Label> m_lblTitle{this, "m_lblTitle"};
    Slot<Label> m_lblDesc{this, "m_lblDesc"};
    Slot<Label> m_lblFishName{this, "m_lblFishName"};
    Slot<Node> m_star{this, "m_star"};
    Slots<Node> m_arrGoStar{this, "m_arrGoStar"};
    Slot<Sprite> m_sprGradeS1{this, "m_sprGradeS1"};
    Slot<Node> m_tmParentFish{this, "m_tmParentFish"};
    Slot<Label> m_lblRDMG{this, "m_lblRDMG"};
    Slot<Label> m_lblDamage{this, "m_lblDamage"};
    Slot<EquipItem> m_RodItem{this, "m_RodItem"};
    Slot<EquipItem> m_ReelItem{this, "m_ReelItem"};
    Slot<EquipItem> m_LineItem{this, "m_LineItem"};
    Slot<DrugItem> m_DrugDamageItem{this, "m_DrugDamageItem"};
    Slot<DrugItem> m_DrugPowerItem{this, "m_DrugPowerItem"};
    Slot<OnclickEnhance> m_btnQuit{this, "m_btnQuit"};
    Slot<OnclickEnhance> m_btnAgain{this, "m_btnAgain"};
    Slot<Label> m_lblRetryCost{this, "m_lblRetryCost"};
    Slot<Node> m_retryPrice{this, "m_retryPrice"};

    Slot<OnclickEnhance> m_jiaocheng{this, "m_jiaocheng"};  // a tip
    Slot<OnclickEnhance> m_libao{this, "m_libao"};          // a gift pack
    Slot<OnclickEnhance> m_qianghua{this, "m_qianghua"};    // an upgrade
    Slot<OnclickEnhance> m_gaizhuang{this, "m_gaizhuang"};  // a refit
    Slot<OnclickEnhance> m_juli{this, "m_juli"};            // a longer line
    Slot<Label> m_jcuitext{this, "m_jcuitext"};
    Slot<Label> m_textname{this, "m_textname"};
    Slot<Label> m_textdam{this, "m_textdam"};
    Slots<OnclickEnhance> m_ocLink{this, "m_ocLink"};
    Slots<Sprite> m_spLink{this, "m_spLink"};

    Ref<Node> m_goFish;
    Ref<Node> m_particleBubble;
    float m_ownDamage = 0;
    float m_neededDamage = 0;
    int m_RetryJewel = 0;
    std::array<int64_t, 4> m_oldEquipment{};  // the unique ids, as the cards last showed them
    bool _bCacheNeedReloadItem = false;
    bool _bOnReverse = false;  // leaving or retrying, or a retry was refused: the back key is ignored
    // An exit or a retry has started: neither button counts again, and nothing more opens from the screen,
    // as a window opened now would stand over the next fight or follow the player away from the water.
    bool m_bOnTheWay = false;
};

}  // namespace nv
