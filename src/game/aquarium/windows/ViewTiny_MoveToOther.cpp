/*
 * Lists the tanks other than the one being viewed, with buttons that depend on whether each is
 * owned and can grow. Show keeps the fish's slot, which the move and the way back both use.
 * Dismissing the dialog returns to the fish in the drawer, whereas a move or an offer to buy
 * leaves through Out alone and keeps the drawer shut.
 */
#include "game/aquarium/windows/ViewTiny_MoveToOther.h"

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/UserAquaData.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/scene/AquaCoreCtrl.h"
#include "game/aquarium/windows/AquaWindows.h"
#include "game/aquarium/windows/ViewInner_Aquarium.h"
#include "game/aquarium/windows/ViewInner_InAqua.h"
#include "game/aquarium/windows/ViewTiny_BuyAqua.h"
#include "game/foundation/tables/GameData.h"
#include "game/player/UserInfo.h"
#include "game/player/trades/MsgManager.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Aquarium/MoveRow"}, "a row of the tanks to move to");

}  // namespace

NV_COMPONENT(ViewTiny_MoveToOther);

void ViewTiny_MoveToOther::Show(int slot) {
    m_nID = slot;
    for (const FishingAquarium& tank : UserInfo::AquaData().m_ListData) {
        // The fish is already in the viewed tank, and an id without a table row has nothing to
        // show.
        if (tank.m_strAquaID != ViewedTank::Id() && GameData::GetAquarium(tank.m_strAquaID))
            AddRow(tank.m_strAquaID);
    }
    m_Grid->SetSortedByName(true);
    m_Grid->Reposition();

    btnClose->onClick.Set(this, &ViewTiny_MoveToOther::OnTinyEscape);
    Sure->onClick.Set(this, &ViewTiny_MoveToOther::OnTinyEscape);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
    In();
}

void ViewTiny_MoveToOther::AddRow(const std::string& tank) {
    const bool owned = UserInfo::AquaData().IsUserInclude(tank);
    const Ref<Node> row = Instantiate("UI/Aquarium/MoveRow", m_Grid->GetNode());
    // The name is the sort key of the grid: the prefix puts owned tanks ahead of those for sale,
    // and the id orders each group.
    row->SetName((owned ? "00_" : "01_") + tank);
    AquaWindows::ShowTank(*row, tank);
    row->Find<Label>("count")->SetText(TankId::Occupancy(tank));
    row->Find("buy")->SetActive(!owned);
    row->Find("move")->SetActive(owned);
    row->Find("expand")->SetActive(owned && TankId::CanExpand(tank));

    // The id is captured by value because the tap comes long after this call, when the parameter
    // is gone.
    const auto offer = [this, tank] {
        Out();
        ViewTiny_BuyAqua::Offer(tank);
    };
    row->Find<ClickDad>("buy")->onClick.Set(this, offer);
    row->Find<ClickDad>("expand")->onClick.Set(this, offer);
    row->Find<ClickDad>("move")->onClick.Set(this, [this, tank] { MoveToOther(tank); });
}

void ViewTiny_MoveToOther::MoveToOther(const std::string& tank) {
    // Fetched before the trade, since afterwards the slot no longer leads to this fish, which
    // still has to be unloaded from the scene.
    const auto fish = ViewedTank::Fish().at(m_nID);
    // A refused move changes nothing and leaves the list open, so another tank can be chosen.
    if (!MsgManager::ChangeFishPos(ViewedTank::Id(), m_nID, tank)) {
        ViewTiny_Common::InstantiateSimple("_SpaceLack");
        return;
    }
    Out();
    AquaCoreCtrl::Instance->UnloadFish(*fish);
    ViewInner_Aquarium::Instance->UpdateItem();
    AchievementInfo::RefreshAchvRemoveFish();
}

// Overridden so that the closing sound plays for a move, an offer and a dismissal alike.
void ViewTiny_MoveToOther::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void ViewTiny_MoveToOther::OnTinyEscape() {
    Out();
    ViewInner_InAqua::Instance->ReturnTo(m_nID);
}

}  // namespace nv
