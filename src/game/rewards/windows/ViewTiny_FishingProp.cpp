/*
 * Fills a popup with the picture of a caught item and the prizes found in it, then uncovers the
 * prizes one by one. init must run before Show: it sets the prize icons fully transparent, and the
 * routine started by Show makes them visible in turn. Nothing is granted here.
 */
#include "game/rewards/windows/ViewTiny_FishingProp.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/render/Texture.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/fishing/InGameCoreCtrl.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreInfo.h"
#include "game/presentation/CameraSub.h"
#include "game/presentation/ParticleEffManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IconItem.h"
#include "game/shell/framework/SingleView.h"

namespace nv {
namespace {

constexpr std::size_t kPictureNameLength = 10;
constexpr std::array kSecondsAfterPrize{0.64f, 0.47f, 0.4f};
constexpr float kCatchOverInterface = 12;

}  // namespace

NV_COMPONENT(ViewTiny_FishingProp);

Ref<ViewTiny_FishingProp> ViewTiny_FishingProp::Instance() {
    return SingleView<ViewTiny_FishingProp>::Instance();
}

void ViewTiny_FishingProp::OnCreate() {
    IView_Tiny::OnCreate();
    m_SureBtn->onClick.Set(this, &ViewTiny_FishingProp::Hide);
    m_CloseBtn->onClick.Set(this, &ViewTiny_FishingProp::Hide);
}

void ViewTiny_FishingProp::init(const std::string& propid, const std::vector<LitterPrize::Award>& awards) {
    // Only the first ten characters of the id name the picture, so ids that differ after that
    // share one.
    m_tPropShow->SetTexture(Texture::Load("UIAlonePic/" + propid.substr(0, kPictureNameLength)));
    for (std::size_t i = 0; i < icon.size(); ++i) {
        // Frames without a prize are hidden, and prizes beyond the number of frames are not shown.
        icon[i]->GetNode().SetActive(i < awards.size());
        if (i >= awards.size()) continue;
        icon[i]->SetSprite(StoreInfo::GradeSprite(PropCommon::PropStarNum(awards[i].itemId)));
        m_icon[i]->SetSpriteName(awards[i].itemId);
        m_icon[i]->GetPicture()->SetAlpha(0);
        m_lNum[i]->SetText(Format("X{0}", awards[i].count));
    }
    icon[0]->GetNode().Parent()->GetComponent<Grid>()->Reposition();
}

void ViewTiny_FishingProp::Show() {
    In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    StartRoutine(showPropAward());
    if (const auto effects = InGameCoreCtrl::Instance().m_ParticleCtrl)
        effects->StopEffect(ParticleEffType::Diaoluo);
}

Routine ViewTiny_FishingProp::showPropAward() {
    // The icons appear at 0, 0.64 and 1.11 seconds after the routine starts. The loop follows the
    // table of waits and not the number of prizes, so m_icon needs at least three entries.
    for (std::size_t i = 0; i < kSecondsAfterPrize.size(); ++i) {
        m_icon[i]->GetPicture()->SetAlpha(1);
        co_await Seconds(kSecondsAfterPrize[i]);
    }
}

void ViewTiny_FishingProp::Hide() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    // Show itself leaves the camera depth alone; closing sets it on either button and on escape.
    CameraSub::SetDepth(kCatchOverInterface);
    Out();
}

}  // namespace nv
