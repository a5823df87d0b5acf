/*
 * Shows what a claimed chapter paid, and asks before such a chapter is played again. Both windows
 * take their chapter from the map's m_iChanllengPlace, so it must be set before they open. The
 * reward window gets its list through Init, deals out the cells in a routine, and on confirming
 * refreshes the map and starts the flying rewards. The reset window changes the chapter's state
 * through ChallengeRules, then has the chapter window, if it still exists, redraw its button.
 */
#include "game/activities/windows/ViewTiny_ChallengeReward.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"
#include "game/activities/challenge/ChallengeRules.h"
#include "game/activities/windows/ViewTiny_Challenge.h"
#include "game/activities/windows/ViewTiny_ChallengeShow.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemStar.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/GetRewardAnimation.h"
#include "game/shell/framework/IconItem.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Activities/ChallengeRewardCell"}, "a cell of the challenge's rewards");

// Chapters count from 0, so the first page of five holds 0 to 4.
constexpr int kPageTurnChapter = 4;  // the last of the first page

Ref<ViewTiny_Challenge> Map() {
    return SingleView<ViewTiny_Challenge>::Instance();
}

}  // namespace

// ---- The reward

NV_COMPONENT(ViewTiny_ChallengeReward);

void ViewTiny_ChallengeReward::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnSure->onClick.Set(this, &ViewTiny_ChallengeReward::OnJudge);
    // The chapter is copied once here, so the title, the log lines and the page hint keep to the
    // claimed chapter even if the map's choice changes later.
    m_chapter = Map()->m_iChanllengPlace;
    Map()->m_tranHand->SetActive(false);
}

void ViewTiny_ChallengeReward::Init(std::vector<GeneralProp> list) {
    proplist = std::move(list);
    m_sprTitle->SetText(ChallengeRules::ChapterName(m_chapter));
    StartRoutine(_Init());
}

void ViewTiny_ChallengeReward::In() {
    IView_Tiny::In();
    DD::Old("进入挑战领取界面_" + ChallengeRules::ChapterName(m_chapter));
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_ChallengeReward::Out() {
    DD::Old("退出挑战领取界面_" + ChallengeRules::ChapterName(m_chapter));
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

// Cells start only after the opening effect and one more frame. They then come 0.2 seconds apart,
// so the third is created about 0.4 seconds after the first; an empty list leaves the grid empty.
Routine ViewTiny_ChallengeReward::_Init() {
    co_await ViewEffectCtrl::Show_TinyA1(this, {}, 0.2f);
    co_await NextFrame();
    m_gLingjiang->SetActive(false);
    m_gLingjiang->SetActive(true);
    for (int index = 0; index < static_cast<int>(proplist.size()); ++index) {
        FillCell(index, proplist[index]);
        VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::CreateItem);
        co_await Seconds(0.2f);
    }
}

void ViewTiny_ChallengeReward::FillCell(int index, const GeneralProp& prop) {
    const Ref<Node> cell = Instantiate("UI/Activities/ChallengeRewardCell", m_grid->GetNode());
    cell->SetName(std::to_string(index));
    m_grid->Reposition();
    const StoreBaseItem item = StoreBaseItem::CreateStoreItemData(prop.m_strPropID);
    // Gold and jewels get fixed grades here in place of the item's own m_nGrade. The one number
    // then drives the frame, the stars and the colour of the name, so the three agree: gold shows
    // 4 stars in the grade 4 frame.
    const int grade = prop.m_strPropID == ChallengeRules::kGold     ? 4
                      : prop.m_strPropID == ChallengeRules::kJewels ? 5
                                                                    : item.m_nGrade;
    cell->Find<Sprite>("bg")->SetSprite(StoreInfo::GradeSprite(grade));
    cell->Find<IconItem>("icon")->SetSpriteName(prop.m_strPropID);
    cell->Find<ItemStar>("stars")->Star(grade);
    // A rod or reel is labelled x1 whatever its m_nCount holds.
    const bool gear = PropCommon::IsRodOrReel(prop.m_strPropID);
    cell->Find<Label>("count")->SetText(Format("x{0}", gear ? 1 : prop.m_nCount));
    const Ref<Label> name = cell->Find<Label>("name");
    name->SetText(item.m_strQuanCheng);
    name->SetColor(StoreInfo::GradeColor(grade));
    // The cell grows from a fifth of its size in 0.25 seconds, slightly longer than the 0.2 second
    // gap in _Init, so the next cell appears while this one is still settling.
    cell->SetLocalScale(0.2f);
    TweenScale(cell, 1, 0.25f).SetEase(Ease::OutBack);
    OnclickEnhance::Get(*cell)->onClick.Set(this, [prop] {
        const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::Instance();
        popup->Init(prop.m_strPropID, prop.m_nCount, 0, prop.m_strAttr, ItemShow::Gift, true);
        popup->In();
    });
}

void ViewTiny_ChallengeReward::OnJudge() {
    // The button and the escape both end here, and the window stays up while its closing effect
    // runs. The flag turns a second call away, which would otherwise send the rewards flying
    // again.
    if (std::exchange(m_confirmed, true)) return;
    DD::L("挑战功能", Format("{0}{1}", "领取通关奖励-", ChallengeRules::ChapterName(m_chapter)));
    const Ref<ViewTiny_Challenge> map = Map();
    map->_InitAllBtnState();
    ViewEffectCtrl::Close_TinyA1(this);
    for (const GeneralProp& prop : proplist) {
        const RewardType_ kind = prop.m_strPropID == ChallengeRules::kJewels ? RewardType_::Jewel
                                 : prop.m_strPropID == ChallengeRules::kGold ? RewardType_::Gold
                                                                             : RewardType_::Bag;
        GetRewardAnimation::ShowRewardAnitmation(prop.m_nCount, kind, RewardSource::FirstPayGift,
                                                 prop.m_strPropID);
    }
    // Finishing the last chapter of the first page starts the hint for the second. PreStart runs
    // the routine because this window is already closing and will be destroyed.
    if (m_chapter == kPageTurnChapter) {
        map->m_PageTurnHand->canRunIEn = true;
        PreStart::GoCoroutine(map->m_PageTurnHand->PageTurnHandAnim());
    }
    // The callback captures nothing from the window, which may be gone after 1.5 seconds.
    PreStart::Instance()->After(1.5f, [] { UserInfo::SaveNow("rewardchall"); });
}

// ---- The reset

NV_COMPONENT(ViewTiny_ChallengeReset);

void ViewTiny_ChallengeReset::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, [this] { Close({}); });
    m_btnCancel->onClick.Set(this, [this] { Close({}); });
    m_btnSure->onClick.Set(this, &ViewTiny_ChallengeReset::OnSure);
}

void ViewTiny_ChallengeReset::Open() {
    DD::Old("进入关卡重置_" + ChallengeRules::ChapterName(Map()->m_iChanllengPlace));
    ViewEffectCtrl::Show_TinyA1(this, {}, 0.2f);
}

void ViewTiny_ChallengeReset::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_ChallengeReset::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void ViewTiny_ChallengeReset::Close(Action action) {
    DD::Old("退出关卡重置_" + ChallengeRules::ChapterName(Map()->m_iChanllengPlace));
    ViewEffectCtrl::Close_TinyA1(this, std::move(action));
}

// The reset and the day's right that it spends are saved together.
void ViewTiny_ChallengeReset::OnSure() {
    const int chapter = Map()->m_iChanllengPlace;
    ChallengeRules::ResetPass(chapter);
    ChallengeRules::SpendTodaysReset();
    DD::L("挑战功能", Format("{0}{1}", "重置成功-", ChallengeRules::ChapterName(chapter)));
    // The chapter window is looked up only when this action runs, as it may have closed by then.
    // _InitBtnPlaces reads the new state before the window shrinks to nothing and springs back,
    // 0.05 seconds each way.
    Close([] {
        const Ref<ViewTiny_ChallengeShow> window = SingleView<ViewTiny_ChallengeShow>::Existing();
        if (!window) return;
        window->_InitBtnPlaces();
        const Ref<Node> node = &window->GetNode();
        // The node is passed as a parameter, not captured: a coroutine keeps its own copy of its
        // parameters, while captures would die with this temporary lambda at the first wait.
        PreStart::GoCoroutine([](Ref<Node> popped) -> Routine {
            co_await TweenScale(popped, 0, 0.05f);
            co_await TweenScale(popped, 1, 0.05f);
            co_await Seconds(0.05f);
            if (const Ref<Node> hand = popped ? popped->FindDescendant("blueHand") : nullptr)
                hand->SetActive(true);
        }(node));
    });
}

}  // namespace nv
