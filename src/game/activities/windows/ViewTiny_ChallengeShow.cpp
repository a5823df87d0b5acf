/*
 * Runs the window of one challenge chapter, from its reward preview and live tank to the button
 * that plays, claims or resets it. OnCreate copies the chapter from the map into the static
 * m_sIPlace and fills the window; Open then builds the tank and shows it. _InitBtnPlaces turns the
 * saved state into a text and an eStateBtn action, and OnMainButton acts on that value, so it must
 * be called again after the state changes. Closing through OnJudge also refreshes the map, if that
 * is still open.
 */
#include "game/activities/windows/ViewTiny_ChallengeShow.h"

#include "engine/tween/Tween.h"
#include "game/activities/challenge/ChallengeRules.h"
#include "game/activities/windows/ViewTiny_Challenge.h"
#include "game/activities/windows/ViewTiny_ChallengeReward.h"
#include "game/aquarium/scene/CreateAquaScene.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemStar.h"
#include "game/items/windows/ViewTiny_ItemShow.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/TalkingDataPlugin.h"
#include "game/platform/UmengSDK.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/CommonUIReminder.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/Language.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"
#include "game/shop/windows/ViewTiny_ChargeShow.h"

namespace nv {
namespace {

Ref<ViewTiny_Challenge> Map() {
    return SingleView<ViewTiny_Challenge>::Instance();
}

// Experience, gold and jewels have fixed star counts; other ids take the grade of their store
// item.
int StarsOf(const std::string& id) {
    if (id == ChallengeRules::kExperience) return 2;
    if (id == ChallengeRules::kGold) return 4;
    if (id == ChallengeRules::kJewels) return 5;
    return StoreBaseItem::CreateStoreItemData(id).m_nGrade;
}

}  // namespace

// ---- A reward of the preview

NV_COMPONENT(ChallengeRewardShow);

void ChallengeRewardShow::OnCreate() {
    OnclickEnhance::Get(GetNode())->onClick.Set(this, [this] {
        // onTap is read at the moment of the tap, so the window can set it after the row has been
        // created.
        if (onTap) onTap();
    });
}

void ChallengeRewardShow::Reward(int, const std::string& itemId) {
    const StoreBaseItem item = StoreBaseItem::CreateStoreItemData(itemId);
    m_icon->SetSpriteName(itemId);
    const int stars = StarsOf(itemId);
    m_itemStar->Star(stars);
    m_strName->SetText(item.m_strQuanCheng);
    m_strName->SetColor(StoreInfo::GradeColor(stars));
    if (LocalizationFish::ELan() == Language::Lan_Indonesia) m_strName->SetFontSize(22);
    m_sprBg->SetSprite(StoreInfo::GradeSprite(stars));
    const bool isMoney = itemId == ChallengeRules::kExperience || itemId == ChallengeRules::kGold ||
                         itemId == ChallengeRules::kJewels;
    // The three currencies are drawn 7 percent larger than the other items.
    m_icon->GetNode().SetLocalScale(isMoney ? 1.07f : 1.f);
}

// ---- The window

NV_COMPONENT(ViewTiny_ChallengeShow);

void ViewTiny_ChallengeShow::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    // The chapter comes first, because the title, both states and the rewards are looked up by it.
    // The rewards must also precede the button: they set strPlaceName, from which _InitBtnPlaces
    // builds the key of the description.
    m_sIPlace = Map()->m_iChanllengPlace;
    TitilSpriteCtrl();
    m_sCurrentState = UserInfo::Instance().m_listChallengeState.at(m_sIPlace);
    m_sResetState = UserInfo::Instance().m_listResetState.at(m_sIPlace);
    _InteChallengeRewardShow();
    _InitBtnPlaces();
    m_btnPlaces->onClick.Set(this, &ViewTiny_ChallengeShow::OnMainButton);
    m_btnClose->onClick.Set(this, &ViewTiny_ChallengeShow::OnJudge);
    m_objAutoEffect->SetActive(false);
    m_goBlueHand->SetActive(false);
    m_goFireWork->SetActive(false);
    if (LocalizationFish::ELan() == Language::Lan_Indonesia) m_btnPlaces->Text()->SetFontSize(30);
}

void ViewTiny_ChallengeShow::TitilSpriteCtrl() {
    m_uiTitleSprite->SetText(LocalizationFish::Get(ChallengeRules::kTitleTexts.at(m_sIPlace)));
}

void ViewTiny_ChallengeShow::_InteChallengeRewardShow() {
    ChallengeRules::SelectChapter(m_sIPlace);
    strPlaceName = ChallengeRules::PlaceId(m_sIPlace);
    const auto* ids = GameData::m_DicRewardShowID.Find(strPlaceName);
    const auto* counts = GameData::m_DicRewardShowNum.Find(strPlaceName);
    for (int row = 0; row < m_listChallengeRewardShow.Count(); ++row) {
        const Ref<ChallengeRewardShow> show = m_listChallengeRewardShow[row];
        // A row needs both an id and a count. With 4 ids and 3 counts, rows 0 to 2 are filled and
        // the rest are hidden; if the place is missing from either table, the whole preview is
        // hidden.
        const bool has = ids && counts && row < static_cast<int>(std::min(ids->size(), counts->size()));
        show->GetNode().SetActive(has);
        if (!has) continue;
        const std::string id = (*ids)[row];
        show->Reward((*counts)[row], id);
        show->onTap = Bind(this, [this, id] {
            const Ref<ViewTiny_ItemShow> popup = SingleView<ViewTiny_ItemShow>::Instance();
            popup->Init(id, 0, 0, "", ItemShow::Shop, true);
            popup->In();
            // The glow is put out while the item popup is up, and its earlier state is remembered,
            // so closing the popup relights it only if it was lit before.
            const bool glowing = m_objAutoEffect->IsActive();
            m_objAutoEffect->SetActive(false);
            popup->m_actHide = Bind(this, [this, glowing] { m_objAutoEffect->SetActive(glowing); });
        });
    }
}

void ViewTiny_ChallengeShow::InitFish() {
    std::vector<std::string> fish;
    for (const MapFishData* row : MapInfo::CurPlace()->m_fishes) {
        // The tank takes the first kFishPerChapter fish in table order; a place with fewer simply
        // gives a shorter list.
        if (fish.size() == ChallengeRules::kFishPerChapter) break;
        fish.push_back(row->m_strFishID);
    }
    AquaFishViewTexture->SetTexture(
        CreateAquaScene::Instance().Show(fish, m_sCurrentState, m_sResetState, m_sIPlace, m_sIPlace));
}

void ViewTiny_ChallengeShow::Open() {
    InitFish();
    DD::Old("章节详情进入_" + ChallengeRules::ChapterName(m_sIPlace));
    ViewEffectCtrl::Show_TinyA1(this, {}, 0.2f);
}

void ViewTiny_ChallengeShow::In() {
    IView_Tiny::In();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicIn);
}

void ViewTiny_ChallengeShow::Out() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

void ViewTiny_ChallengeShow::_InitBtnPlaces() {
    UserInfo& user = UserInfo::Instance();
    m_sCurrentState = user.m_listChallengeState.at(m_sIPlace);
    m_sResetState = user.m_listResetState.at(m_sIPlace);
    // The text and the action are set together, so the button can't say one thing and do another.
    const auto set = [this](const char* key, StateBtn action) {
        m_btnPlaces->SetText(key, true);
        eStateBtn = action;
    };
    switch (m_sCurrentState) {
        case FiveFishState::FishOne: set("_StartChallenge", StateBtn::StateChallenge); break;
        case FiveFishState::FishTwo:
        case FiveFishState::FishThree:
        case FiveFishState::FishFour:
        case FiveFishState::FishFive: set("_GoOnChallenge", StateBtn::StateChallenge); break;
        case FiveFishState::Complete:
            set("_GetReward", StateBtn::StateComplete);
            StartRoutine(ShowGlowNextFrame());
            break;
        case FiveFishState::Reset:
            // A claimed chapter can be reset only while ResetTimeAll is OneTime. With NotTime the
            // button still answers a tap, but OnMainButton then just shows a reminder.
            if (UserInfo::ResetTimeAll == AllResetTime::OneTime) set("_ResetChallenge", StateBtn::StateReset);
            if (UserInfo::ResetTimeAll == AllResetTime::NotTime)
                set("_NotResetChallenge", StateBtn::CantReset);
            break;
        default: break;
    }
    m_uiTitlePass->SetText(ChallengeRules::ChapterName(m_sIPlace));
    DD::Old("点击关卡按钮_" + ChallengeRules::ChapterName(m_sIPlace));
    const int state = static_cast<int>(m_sCurrentState);
    // The state names the fish to catch next, so the number landed is one less: a state of value 3
    // shows 2 as landed. From Complete on, the full count is shown.
    const int landed =
        m_sCurrentState < FiveFishState::Complete ? state - 1 : ChallengeRules::kFishPerChapter;
    m_uiInfoPass->SetText(Format("({0}/{1})", landed, ChallengeRules::kFishPerChapter));
    m_uiDescribe->SetText(LocalizationFish::Get(strPlaceName + "_Desc"));
}

// OnCreate switches the glow off shortly after its own call of _InitBtnPlaces. Waiting a frame
// lights the glow after that; lit at once, it would go straight out again.
Routine ViewTiny_ChallengeShow::ShowGlowNextFrame() {
    co_await NextFrame();
    m_objAutoEffect->SetActive(true);
}

void ViewTiny_ChallengeShow::OnMainButton() {
    switch (eStateBtn) {
        case StateBtn::StateChallenge: StateChallenge(); break;
        // This case returns early because _GetReward refreshes the button itself and then closes
        // the window. The other cases go on to the refresh below.
        case StateBtn::StateComplete: _GetReward(); return;
        case StateBtn::StateReset: RequestReset(); break;
        case StateBtn::CantReset: CommonUIReminder::ShowCommonMark("_Challenge_TimeOver"); break;
        default: break;
    }
    _InitBtnPlaces();
}

void ViewTiny_ChallengeShow::StateChallenge() {
    DD::Old("进入挑战活动钓鱼场景_" + ChallengeRules::ChapterName(m_sIPlace));
    DD::L("关卡进入-进入" + LocalizationFish::Get(strPlaceName + "_Name"));
    const MapData* place = MapInfo::CurPlace();
    // A place is open by level or, below its required level, by having a completion on record for
    // it. If neither holds, the window just closes and no trip starts.
    const bool open = UserInfo::UserData().Level() >= place->m_iRequireLv ||
                      UserInfo::GetEventComplete(place->m_strID).has_value();
    if (!open) {
        OnJudge();
        return;
    }
    View_Loading::Instance()->PreReady();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::GoFishingScene);
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_InGame);
    // The map goes a second later, behind the change of scene. It may have closed by itself in the
    // meantime, so it is checked first.
    PreStart::Instance()->After(1, [] {
        if (SingleView<ViewTiny_Challenge>::IsLifeOn()) SingleView<ViewTiny_Challenge>::Instance()->Out();
    });
    UmengSDK::StartLevel(place->m_strID);
    TalkingDataPlugin::OnBegin(place->m_strID);
    // Leaves through Out and not OnJudge, skipping the closing effect and the map refresh that
    // belong to a return to the map.
    Out();
}

// Opens the reset question only after a server time has come back and been compared with the
// device's clock. An empty answer and a failed comparison each show their own message instead. The
// flag holds off further taps while a request is running, and is cleared before the answer is
// judged, so the player can try again after either failure.
void ViewTiny_ChallengeShow::RequestReset() {
    if (m_waitingForTime) return;
    m_waitingForTime = true;
    GoUtil::TryServerTime(Bind(this, [this](const std::string& answer) {
        m_waitingForTime = false;
        if (answer.empty()) {
            SingleView<ViewTiny_ChargeShow>::Instance()->Show("Please_ChangeNetWork", true);
            return;
        }
        if (!WexoUtil::bModifyTime(WexoUtil::StringToDate(answer), DateTime::Now())) {
            SingleView<ViewTiny_ChargeShow>::Instance()->Show("NetTimeCompereFail_CanNotReset", true);
            return;
        }
        SingleView<ViewTiny_ChallengeReset>::Instance()->Open();
    }));
}

// The claim pays and saves at once; the reward window only shows what it paid.
void ViewTiny_ChallengeShow::_GetReward() {
    const std::optional<ChallengeRules::Claim> claim = ChallengeRules::ClaimReward(m_sIPlace);
    // Without a claim nothing has been paid, so the window stays as it is.
    if (!claim) return;
    _InitBtnPlaces();
    // Init also starts the reward window's opening effect, so no separate call to open it is
    // needed. This window then closes, and its closing refreshes the map.
    SingleView<ViewTiny_ChallengeReward>::Instance()->Init(claim->shown);
    OnJudge();
}

void ViewTiny_ChallengeShow::_ResetPass() {
    ChallengeRules::ResetPass(m_sIPlace);
}

// The tank and its picture are put away before the closing effect starts. What follows the effect
// finds its windows afresh and captures nothing, since this window is destroyed on closing and the
// map may be gone too.
void ViewTiny_ChallengeShow::OnJudge() {
    DD::Old("章节详情退出_" + ChallengeRules::ChapterName(m_sIPlace));
    m_objAutoEffect->SetActive(false);
    ViewMask::LockSecond(0.2f);
    CreateAquaScene::Instance().Hide();
    AquaFishViewTexture->GetNode().SetActive(false);
    m_goBlueHand->SetActive(false);
    ViewEffectCtrl::Close_TinyA1(this, [] {
        PlayFireWork(false);
        if (!SingleView<ViewTiny_Challenge>::IsLifeOn()) return;
        const Ref<ViewTiny_Challenge> map = SingleView<ViewTiny_Challenge>::Instance();
        map->_InitAllBtnState();
        map->_BtnAnim();
    });
}

void ViewTiny_ChallengeShow::PlayFireWork(bool play) {
    const Ref<ViewTiny_ChallengeShow> window = SingleView<ViewTiny_ChallengeShow>::Existing();
    if (!window) return;
    // Switching the node off first, even when it is to play, makes a repeated call start from an
    // inactive node. With no chapter window open the call does nothing.
    window->m_goFireWork->SetActive(false);
    if (!play) return;
    window->m_goFireWork->SetActive(true);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::Firework);
}

}  // namespace nv
