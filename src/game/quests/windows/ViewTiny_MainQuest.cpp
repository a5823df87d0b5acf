#include "game/quests/windows/ViewTiny_MainQuest.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Arrangement.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/fishing_ui/places/PlaceChoice.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/QuestUICtrl.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/quests/windows/ViewTiny_Quest.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

namespace {

const NeededTemplates kTemplates({"UI/Quests/ViewItem_MapQuest", "UI/Quests/ViewItem_MainQuest"},
                                 "the rows of the main quests");

}  // namespace

NV_COMPONENT(ViewItem_MainQuest);
NV_COMPONENT(ViewItem_MapQuest);
NV_COMPONENT(ViewTiny_MainQuest);

void ViewItem_MainQuest::Init(int idx, std::shared_ptr<RenwuItem> quest, Action onTap) {
    m_iItemIndex = idx;
    m_data = std::move(quest);
    GetNode().SetName(std::to_string(idx + 1));
    GetNode().Find<Label>("idx")->SetText(GetNode().Name());
    GetNode().Find<Label>("desc")->SetKey("_" + m_data->Id());
    GetComponent<ClickDad>()->onClick.Set(std::move(onTap));
}

void ViewItem_MainQuest::UpdateData(int currDoingQuestIdx) {
    const bool done = m_data->IsComplete();
    const bool running = !done && currDoingQuestIdx >= m_iItemIndex;
    const Ref<Label> state = GetNode().Find<Label>("state");
    state->SetKey(done ? "_Complete" : running ? "_QuestRunning" : "_Quest_NotStart");
    state->GetComponent<AlphaTweener>()->SetEnabled(running);
    state->SetAlpha(1);
    GetComponent<ClickDad>()->SetEnabled(done || running);
}

void ViewItem_MapQuest::Init(const MapData& place, Action onTap) {
    const RenwuSystemManager& quests = RenwuSystemManager::Instance();
    const bool open = PlaceChoice::IsOpen(place);
    const auto running = quests.TryGetQuestRunning_AtMapId(place.m_strID);
    GetNode().SetName(place.m_strID);
    GetNode().Find<Sprite>("icon")->SetSprite(
        "tex" + HandBookInfo::GetHandBookMainData(place.m_strMainHandBookID)->m_strIconID.substr(3));
    GetNode().Find<Label>("desc")->SetKey(open ? place.m_strID + "_Name" : "_Quest_UnLock");
    const Ref<Label> state = GetNode().Find<Label>("state");
    if (open && running) {
        state->SetText(fmt::format("({} / {})", running->m_iQuestIdxInMap,
                                   quests.TryGetQuestList_ByMapID(place.m_strID).size()));
    } else {
        state->SetKey(open ? "_Complete" : "_QuestLock");
    }
    GetComponent<ClickDad>()->onClick.Set(std::move(onTap));
    GetComponent<ClickDad>()->SetEnabled(open);
}

void ViewItem_MapQuest::SetSelected(bool selected) {
    GetComponent<Sprite>()->SetSprite(selected ? "cardGold" : "card");
}

void ViewTiny_MainQuest::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnClose->onClick.Set(this, &ViewTiny_MainQuest::CloseIt);
}

void ViewTiny_MainQuest::ShowIt() {
    ViewEffectCtrl::Show_TinyA1(this);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_MainQuest::CloseIt() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    ViewEffectCtrl::Close_TinyA1(this);
}

void ViewTiny_MainQuest::In() {
    IView_Tiny::In();
    // The challenge and competition places follow in the table; they have neither books nor quests.
    for (int index = std::ssize(_listPlaceCache); index < std::ssize(GameData::ListHandBook); ++index) {
        const auto cell =
            Instantiate<ViewItem_MapQuest>("UI/Quests/ViewItem_MapQuest", m_gridByPlace->GetNode());
        cell->Init(*GameData::m_listPlace[index], Bind(this, &ViewTiny_MainQuest::_SelectPlace, index));
        _listPlaceCache.push_back(cell);
    }
    m_gridByPlace->Reposition();
    _SelectPlace(0);
}

void ViewTiny_MainQuest::_SelectPlace(int index) {
    for (const auto& cell : _listPlaceCache) cell->SetSelected(cell == _listPlaceCache[index]);
    m_strCurrMapId = GameData::m_listPlace[index]->m_strID;
    m_gridByQuest->GetNode().DestroyChildrenNow();
    _listQuestCache.clear();
    for (const auto& quest : RenwuSystemManager::Instance().TryGetQuestList_ByMapID(m_strCurrMapId)) {
        const auto cell =
            Instantiate<ViewItem_MainQuest>("UI/Quests/ViewItem_MainQuest", m_gridByQuest->GetNode());
        cell->Init(std::ssize(_listQuestCache), quest, Bind(this, &ViewTiny_MainQuest::_ShowQuestZ, quest));
        _listQuestCache.push_back(cell);
    }
    _UpdateQuestList();
    m_gridByQuest->Reposition();
    m_scorllQuestList->ResetPosition();
}

void ViewTiny_MainQuest::_ShowQuestZ(std::shared_ptr<RenwuItem> quest) {
    QuestUICtrl::Instance->ViewTo_MainReview(std::move(quest))->ActTest =
        Bind(this, &ViewTiny_MainQuest::_UpdateQuestList);
}

void ViewTiny_MainQuest::_UpdateQuestList() {
    const auto running = RenwuSystemManager::Instance().TryGetQuestRunning_AtMapId(m_strCurrMapId);
    for (const auto& cell : _listQuestCache) cell->UpdateData(running ? running->m_iQuestIdxInMap : -1);
}

}  // namespace nv
