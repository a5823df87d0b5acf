#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/fishing_ui/CatchResult.h"
#include "game/foundation/EventManager.h"

namespace nv {

class GameMask;
class Label;
class OnclickEnhance;
class Sprite;
class ViewTiny_Common;
class Widget;
enum class FiveFishState;

namespace Go::Rank {
struct ResRankData;
}

// The result of a landing, laid around the fish that hangs in the scene: what it is, what it earns and its
// stamps. One decision closes it and returns the session to Ready; CatchResult carries that decision out.
// The template is UI/InGame/Success.
class ViewInGame_Success : public Component {
public:
    static inline bool m_bUnLock = true;           // idle, so queued windows may open
    static inline bool sm_bChallengeWait = false;  // a chapter was just finished, and is to open again

    // Opens for the fish of the last roll.
    void LoadResult();

    bool m_bInGameFishCtrl = false;  // a level-up window will show the challenge's next fish itself

    void AskForPictures() const override;

private:
    // ---- Opening, the buttons and closing (ViewInGame_Success.cpp)
    void OnCreate() override;
    void OnEnable() override { m_bInGameFishCtrl = false; }
    void OnStart() override { GetNode().SetActive(false); }
    void OnUpdate() override;
    void OnDestroy() override;

    void LayOutForMode();
    void LayOutForKind();
    void _InfoLoad();
    void _GradeInit();
    void SetAquaGrowthInfo(bool bShow);
    void _Play(bool isShow);
    bool AcceptDecision();
    void OnSell();
    void OnKeep();
    void OnComplete();
    void _OnSellOrAqua(bool isSell);
    void _bIosGuideEvaluate();
    void ResetTheWorld();
    Routine Closing();
    static void _OnEnd();
    static void _TopBackBtnCtrl(bool colliderCtrl);

    // ---- The reveal (ViewInGame_Success_Reveal.cpp)
    void ResetItem();
    void InitAll();
    void _InitStampsAlpha();
    void ShowPrizeLight(bool show);
    Routine MainRun();
    Routine Action_Step0();
    Routine _ActionGradeIn();
    Routine _ActionRareIn();
    void _TryMark();
    Routine ItemShow();
    Routine _ActionMarkInA();
    Routine _ReadyToPlayStamps(bool forceBig);
    static Routine _PlayStampAnima(Ref<Widget> stamp, int slot);
    Routine ChallengePassAnim();

    // ---- The drop (ViewInGame_Success_Drop.cpp)
    void _OnPlayFinish();
    void DropColliderEnable(bool isEnable);
    void OpenDrop();
    void CloseDrop();
    void _OnDropCollider();
    Routine OnBlueHand();
    void OnTouchFish();
    void showPropAward() const;

    // ---- Challenges, competitions and rankings (ViewInGame_Success_Modes.cpp)
    void _ChallengeSave();
    void _ChallengeComOut() const;
    static void UploadGameEntry();
    void _TryRank();
    void _WaitRankResult(const EventArgs& args);
    Routine _Action_Rank();

    static inline int ccc = 0;  // 1 after a catch without stamps

    CatchResult m_catch;
    bool m_bBtnEventLimit = false;  // this catch's decision has been taken

    Slot<Node> m_goEnter{this, "m_goEnter"};
    Slot<Widget> _widgeInfo{this, "m_tmInfoParent"};
    Slots<Widget> m_ItemTran{this, "m_ItemTran"};  // the plates of the fish, its story and its rewards
    Slot<Label> m_lblFishName{this, "m_lblFishName"};
    Slot<Node> m_nameLine{this, "sprLine"};
    Slot<Sprite> m_sprGradeS1{this, "sprGradeS"};
    Slot<Sprite> m_gradeFlash{this, "sprGradeS1"};
    Slots<Sprite> m_sprArrRareStar{this, "m_sprArrRareStar"};
    Slot<Node> m_gStartParent{this, "m_gStartParent"};
    Slot<Node> m_gKgParent{this, "m_gKgParent"};
    Slot<Node> m_gGradeParent{this, "m_gGradeParent"};
    Slot<Label> m_lblFishWeight{this, "m_lblFishWeight"};
    Slot<Label> m_lblKg{this, "m_lblKg"};
    Slot<Label> m_lblFightTime{this, "m_lblFightTime"};
    Slot<Label> m_lblFishIntroduction{this, "m_lblFishIntroduction"};
    Slots<Widget> m_rewardParts{this, "m_rewardParts"};  // these fade in together
    Slot<Widget> m_rewardFrame{this, "net"};
    Slot<Label> m_lblExp{this, "m_lblExp"};
    Slot<Label> m_lblGold{this, "m_lblGold"};
    Slot<Node> m_growth{this, "goldMax"};
    Slot<Label> m_lblMaxGrowth{this, "lblGoldBousNum"};
    Slots<Node> Gold_double{this, "Gold_double"};
    Slot<Label> m_lblGameEntryDesc{this, "m_lblGameEntryDesc"};
    Slot<Node> m_ChristmasTexture{this, "m_ChristmasTexture"};
    Slot<OnclickEnhance> m_btnSell{this, "m_btnSell"};
    Slot<OnclickEnhance> m_btnPutInAqua{this, "m_btnPutInAqua"};
    Slot<OnclickEnhance> m_btnNextForTut{this, "m_btnNextForTut"};
    Slot<OnclickEnhance> m_btnChallengeComplete{this, "m_btnChallengeComplete"};
    Slot<Node> m_goTutBringHand{this, "m_goTutBringHand"};
    Ref<Node> _goQuestMarkOfAqua;
    Ref<Node> m_prizeLight;
    TexturePtr m_prizeLightPicture;  // held from the window's making, so that it goes up ahead
    Vec3 _v3InfoDefaultPos{};

    Slot<Node> m_tmMarkParent{this, "m_tmMarkParent"};
    Slots<Widget> m_tmListMark{this, "m_tmListMark"};  // boss, new, record, big, special
    Slot<Widget> m_gChallengePass{this, "m_gChallengePass"};
    Slot<Node> m_gGaiZhang{this, "m_gGaiZhang"};
    Vec3 _v3MarkDefaultPos{};

    Slot<OnclickEnhance> m_btnDropCollider{this, "m_btnDropCollider"};
    Slot<Node> bluehand{this, "bluehand"};
    ISubscriber m_subDropItem;
    bool m_bDropOpen = false;
    RoutineHandle m_hint;
    Ref<GameMask> _gameMask;
    Ref<Node> _goGameMask;

    int m_iSuccessTime = 0;
    FiveFishState currChallengeState{};  // before this catch
    bool _bNeedRank = false;
    bool _bWaitRankResult = false;
    std::shared_ptr<Go::Rank::ResRankData> _resRankData;
};

}  // namespace nv
