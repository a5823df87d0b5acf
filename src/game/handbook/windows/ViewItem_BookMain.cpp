/*
 * Fills one catalogue cell from a book's table row and opens that book's page on a tap. Init must
 * run before SetProgressText, which uses the fish count stored there.
 */
#include "game/handbook/windows/ViewItem_BookMain.h"

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/foundation/tables/HandBookMainData.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {
namespace {

constexpr int kNumberedCovers = 9;
constexpr int kPlaceCodeAt = 8;
constexpr int kPlaceCodeLength = 5;

}  // namespace

NV_COMPONENT(ViewItem_BookMain);

void ViewItem_BookMain::Init(int index, const HandBookMainData& data) {
    GetNode().SetName(data.m_strHandBookID);
    m_fishCount = data.m_iFishCount;
    // Index 0 uses tex_001_01 and index 8 tex_009_01; later books share tex_001_02.
    m_sprCover->SetSprite(index < kNumberedCovers ? fmt::format("tex_00{}_01", index + 1) : "tex_001_02");
    m_sprIcon->SetSprite(Replace(data.m_strIconID, "feb", "tex"));
    m_lblName->SetKey(data.m_strHandBookID);
    const std::string place = "Map_00" + Substring(data.m_strHandBookID, kPlaceCodeAt, kPlaceCodeLength);
    // Either a high enough level or the completed event is enough to clear the dark icon.
    m_sprBlackIcon->SetActive(UserInfo::UserData().Level() < data.m_iOpenLevel &&
                              !UserInfo::GetEventComplete(place));
    m_btnEnter->onClick.Set([index] {
        VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::BookClick);
        // Drags are blocked first, so a tap that slips sideways does not also turn the page.
        UI_FishBook::Instance()->ForBiddenDrag();
        UI_FishBook::Instance()->OnViewToSub(index + 1, false, true);
    });
}

void ViewItem_BookMain::SetProgressText(int iCompleteCount) {
    m_lblPerCent->SetText(fmt::format("{}/{}", iCompleteCount, m_fishCount));
    // 3 of 12 gives 0.25; the lower limit of 1 avoids dividing by zero for a book without fish.
    m_spSilderAmount->SetValue(static_cast<float>(iCompleteCount) / std::max(m_fishCount, 1));
}

}  // namespace nv
