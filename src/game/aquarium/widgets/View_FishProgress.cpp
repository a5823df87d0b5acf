/*
 * Turns a fish's progress into a bar, a time text and a marker of worth that moves along the bar.
 * The slider gathers the same values itself on each update and passes them to the base's UpdateIt.
 */
#include "game/aquarium/widgets/View_FishProgress.h"

#include <utility>

#include "engine/ui/Widget.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/windows/ViewInner_InformaBar.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr int kGrown = 100;
constexpr int kMarkerHidesAt = 80;

}  // namespace

NV_COMPONENT(View_FishProgress);
NV_COMPONENT(ViewInner_GrowthSlider);

void View_FishProgress::UpdateIt(int nPro, bool bCash, int nTotalMoney, int nCurMoney, std::string strTime) {
    if (m_atMaximum) return;
    m_atMaximum = nPro == kGrown;
    // The division has to be in float: 45 gives 0.45, where integers would give 0.
    m_bar->SetValue(nPro / float{kGrown});
    m_time->SetText(m_atMaximum ? LocalizationFish::Get(m_grownKey) : std::move(strTime));
    m_grown->UpdateIt(bCash, nTotalMoney);
    m_current->UpdateIt(false, nCurMoney);
    m_current->GetNode().SetActive(!m_atMaximum);
    // X is counted from the middle of the bar: at 0.75 on a bar 200 wide, the marker stands at 50.
    m_current->GetNode().SetLocalX((m_bar->Value() - 0.5f) * m_bar->GetComponent<Widget>()->Width());
}

void ViewInner_GrowthSlider::OnUpdate() {
    const UserAquaData::FishMoney now = ViewedTank::Worth(0);
    if (now.money < 1) return;
    const auto grown = *UserInfo::AquaData().GetTotalMoney(ViewedTank::Id(), 0);
    const auto left = *UserInfo::AquaData().GetCurTimeLeft(ViewedTank::Id(), 0);
    UpdateIt(now.progress, grown.isCash, grown.money, now.money,
             left.minutes < 0 ? "" : ViewInner_InformaBar::TimeLeftText(left.minutes, left.seconds));
    // Comes after UpdateIt, which shows the marker right up to 100 and would undo this.
    m_current->GetNode().SetActive(now.progress < kMarkerHidesAt);
}

}  // namespace nv
