/*
 * Shows after a cast how the throw and the gear raise the weight and rarity of the fish, then
 * hands control back. Go picks the picture for the throw and starts a routine that fills the rows,
 * waits for the animation, calls the given action and removes the view. On one set catch the
 * routine stops game time for a lesson; OnUpdate then asks the player to continue, and
 * EndLessonPause sets time going again.
 */
#include "game/fishing_ui/ViewInner_Additional.h"

#include <array>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/render/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/CastingResultData.h"
#include "game/fishing_ui/AdditionalItem.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_MainCtrl.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/EquipInfo.h"
#include "game/player/UserInfo.h"

namespace nv {

namespace {

constexpr std::array kGradePictures{"castNoob", "castNice", "castPerfect"};
constexpr float kBuildUpSeconds = 2.3f;  // by then every figure is on show
constexpr float kLessonHintY = 208;
constexpr float kPercent = 100;

}  // namespace

NV_COMPONENT(ViewInner_Additional);

void ViewInner_Additional::OnCreate() {
    IViewInner::OnCreate();
    bDestroyOnClose = true;
}

void ViewInner_Additional::Go(int castAddState, Action actEnd) {
    // Grades count from 1, so 1 gives castNoob with the text key _castNoob. Values outside the
    // list keep the picture and text already there.
    if (castAddState >= 1 && castAddState <= std::ssize(kGradePictures)) {
        const std::string picture = kGradePictures.at(castAddState - 1);
        m_sprCastAddState->SetSprite(picture);
        m_lblCastAddState->SetKey("_" + picture);
    }
    StartRoutine(_Go(std::move(actEnd)));
}

void ViewInner_Additional::ShowBonuses() {
    struct Row {
        Ref<AdditionalItem> item;
        float weight, rare;
    };
    const EquipAbilityInfo& gear = EquipInfo::GetCurEquip();
    // The throw, rod and reel hold fractions, so 0.05 becomes 5, while lure and bread are added as
    // they are. The throw's weight is rounded down before summing, so the total matches the rows.
    const Row rows[] = {
        {m_AdjustItem, std::floor(CastingResultData::fAdjustWeightAddition * kPercent),
         CastingResultData::fAdjustAddition * kPercent},
        {m_RodItem, (gear.m_fRodWeightAdd + gear.m_fReelWeightAdd) * kPercent,
         (gear.m_fRodRareAdd + gear.m_fReelRareAdd) * kPercent},
        {m_ReelItem, gear.m_fLureWeightAdd, gear.m_fLureRareAdd},
        {m_DrugItem, gear.m_fBreadWeightAdd, gear.m_fBreadRare},
    };

    float weight = 0;
    float rare = 0;
    for (const Row& row : rows) {
        row.item->Init(row.weight, row.rare);
        weight += row.weight;
        rare += row.rare;
    }
    m_lblBaseWeight->SetText(Format("{0:0.#}%", weight));
    m_lblBaseRare->SetText(Format("{0:0.#}%", rare));
}

Routine ViewInner_Additional::_Go(Action actEnd) {
    ShowBonuses();
    In();
    co_await NextFrame();
    co_await Seconds(kBuildUpSeconds);

    if (UserInfo::PlayData().CatchCnt_EqualCtrl(ViewInGame_MainCtrl::kFirstMeteredCatch)) {
        // Stopping time also holds the wait below, so the view stays up until EndLessonPause.
        Time::SetScale(0);
        InGameUICtrl::GetCtrl_Main()->ShowCastHint("_IsPowerTutDesc", kLessonHintY);
        openTut = true;
    }
    co_await Seconds(m_animAll->State().Length() - kBuildUpSeconds);

    actEnd();
    Out();
    Suicide();
}

void ViewInner_Additional::OnUpdate() {
    // Asked from here because the routine stands still during the lesson.
    if (!openTut) return;
    WexoUtil::FrameUtil(frame, origianlframe, {}, [this] {
        InGameUICtrl::GetCtrl_Main()->AskToContinue(Bind(this, &ViewInner_Additional::EndLessonPause));
    });
}

void ViewInner_Additional::EndLessonPause() {
    Time::SetScale(1);
    openTut = false;
}

}  // namespace nv
