/*
 * Fills the fish window for one species and then loads its model a frame later. Show picks the
 * texts from the player's best record, opens the window with In, and starts ShowModel to put the
 * fish on its stage. Both buttons, like the escape handler, end in Hide, which plays the closing
 * sound before Out.
 */
#include "game/handbook/windows/ViewTiny_HandBookFishInfo.h"

#include "engine/ui/Sprite.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/windows/ViewItem_BookSub.h"
#include "game/items/windows/ItemStar.h"
#include "game/player/UserInfo.h"
#include "game/presentation/FishStage.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr float kUsualScale = 175;
constexpr int kModelQueue = 3100;
constexpr float kUnknownFontSize = 42;

}  // namespace

NV_COMPONENT(ViewTiny_HandBookFishInfo);

void ViewTiny_HandBookFishInfo::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnYes->onClick.Set(this, &ViewTiny_HandBookFishInfo::Hide);
    m_btnClose->onClick.Set(this, &ViewTiny_HandBookFishInfo::Hide);
}

void ViewTiny_HandBookFishInfo::Show(const std::string& fishId, bool bGotFish) {
    EventManager::Notify("bookfishopen", {fishId, Ref<Node>(m_tmRankContainer)});
    const FishingRecord* record = UserInfo::GetMyBestRecord(fishId);
    // A record with no weight counts as no catch, so the date, description, weight and light all
    // hang on this one test. The shadow follows bGotFish instead.
    const bool known = record && record->m_fFishWeight > 0;
    const std::string date = known ? LocalizationFish::GetShortDate(record->m_strDate) : "---";
    m_lblMyGotFishDate->SetText(LocalizationFish::Get("_Aqua_GotDate") + " : " + date);
    if (known) {
        m_lblFishDesc->SetKey(fishId + "_BookDesc");
        m_lblweight->SetText(LocalizationFish::GetFishWeight(record->m_fFishWeight, true));
    } else {
        m_lblFishDesc->SetText("? ? ? ?");
        m_lblFishDesc->SetFontSize(kUnknownFontSize);
    }
    fishStart->Star(GameData::GetFish(fishId)->m_iRareRate);
    m_goLightForFish->SetActive(known);
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    StartRoutine(ShowModel(fishId, bGotFish));
}

// Takes the id by value because the routine goes on after Show has returned, when a reference to
// the caller's string might dangle.
Routine ViewTiny_HandBookFishInfo::ShowModel(std::string fishId, bool bGotFish) {
    co_await NextFrame();
    const float scale = GameData::GetFish(fishId)->m_fFishBookFishSize;
    // A table size of 0 means none was set, and 175 is used; a size of 120 is passed on as 120.
    m_tmFishModParent->Show(fishId, {scale != 0 ? scale : kUsualScale, {0, 0, -50}, "Diffuse", kModelQueue});
    if (!bGotFish) m_tmFishModParent->ShowAsShadow(kBlack);
}

void ViewTiny_HandBookFishInfo::SetGrade(FishGrade grade) {
    m_sprGrade->SetSprite(GradeSpriteName(grade));
}

void ViewTiny_HandBookFishInfo::Hide() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    Out();
}

}  // namespace nv
