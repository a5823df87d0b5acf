/*
 * Fills one place's card and acts on clicks on it. Refresh asks PlaceChoice whether the place is
 * open, paints the card to match and binds its button to one of three handlers. An open place is
 * selected and shown in a start window, whose button runs StartTrip and changes the scene. A place
 * behind an unreached one gives a tip. A place for sale leads from the offer to Buy and then to
 * UnLockAnim, which ends by refreshing the whole list.
 */
#include "game/fishing_ui/places/GoFishingBaseItem.h"

#include "engine/core/Random.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Animation.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "game/fishing_ui/places/PlaceChoice.h"
#include "game/fishing_ui/windows/ViewTiny_GoFishing.h"
#include "game/foundation/EventManager.h"
#include "game/foundation/tables/GameData.h"
#include "game/handbook/HandBookInfo.h"
#include "game/handbook/windows/ViewTiny_PassStart.h"
#include "game/net/GoUtil.h"
#include "game/platform/DataEyeSDK.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/ViewTiny_LevelUp.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shell/startup/View_Loading.h"
#include "game/shop/windows/ViewTiny_Buy.h"
#include "game/tutorial/TutorialHooks.h"

namespace nv {
namespace {

// A clip is also how long it is, in letters and so in seconds, until the next.
constexpr std::string_view m_arrStringAnimName[] = {"ItemSwimAnimOne", "ItemSwimAnimTwo",
                                                    "ItemSwimAnimThree"};
constexpr int kStepFirstTrip = 90;
constexpr const char* kOpenPlace = "Texture/GoFishing/GoGreen";
constexpr const char* kShutPlace = "Texture/GoFishing/GoRed";
constexpr const char* kOpenMark = "Texture/GoFishing/GoMarkGreen";
constexpr const char* kShutMark = "Texture/GoFishing/GoMarkRed";
const NeededPictures kPictures({kOpenPlace, kShutPlace, kOpenMark, kShutMark},
                               "a place's button and mark, open and shut");

void _GoFishingScene() {
    View_Loading::Instance()->PreReady();
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::GoFishingScene);
    UISceneManager::Instance()->ChangeScene(SCENEType::UI_InGame);
}

void StartTrip(int placeIndex) {
    TUI_WorldSphere::sm_bNewYearActivities = false;
    // Only the first place counts here, and only while the stored StartRecord is 1.
    if (placeIndex == 0 && KeyValueStore::GetInt("StartRecord") == 1)
        GoUtil::RecordStepByStep("googleplay", kStepFirstTrip);
    _GoFishingScene();
    ViewTiny_PassStart::Instance->Close();
    // The top bar's back button may have closed the list beneath the place's window.
    if (ViewTiny_GoFishing::Instance) ViewTiny_GoFishing::Instance->Exit();
    EventManager::Notify("Evt_LessonEnterOver");
    TutorialHooks::OnTripStarted();
}

}  // namespace

NV_COMPONENT(GoFishingBaseItem);

const MapData& GoFishingBaseItem::Place() const {
    // The result is used without a null check, so m_iPlaceIndex must be the index of a known
    // place.
    return *GameData::GetPlace(PlaceChoice::PlaceId(m_iPlaceIndex));
}

void GoFishingBaseItem::Refresh() {
    // Kept until the next Refresh. OnUpdate goes by this copy, while the click handlers ask
    // PlaceChoice afresh.
    isUnLock = PlaceChoice::IsOpen(Place());
    m_goOpen->SetActive(isUnLock);
    m_goLock->SetActive(!isUnLock);
    m_btnMainBG->Load(isUnLock ? kOpenPlace : kShutPlace);
    m_texMark->Load(isUnLock ? kOpenMark : kShutMark);
    // Pictures and names are counted from 1: index 0 takes tex_001_01 and PlaceName_1.
    m_sprView->SetSprite(fmt::format("tex_00{}_01", m_iPlaceIndex + 1));
    m_lblPlaceName->SetKey(fmt::format("PlaceName_{}", m_iPlaceIndex + 1));
    m_lblPlaceLvNum->SetText(std::to_string(Place().m_iRequireLv));

    // A locked card goes grey only if an earlier place is in the way. One that jewels can open
    // keeps its colours.
    const bool outOfReach = !isUnLock && PlaceChoice::PlaceInTheWay(Place());
    for (const Ref<Widget> widget :
         std::initializer_list<Ref<Widget>>{m_texLock, m_btnMainBG, m_texMark, m_sprView}) {
        widget->SetGrey(outOfReach);
    }
    isUnLock ? InitializeOpen() : InitializeLock(outOfReach);
}

void GoFishingBaseItem::InitializeOpen() {
    isMaxScene = UserInfo::MaxStageIdx() == m_iPlaceIndex;
    // A card that was the furthest at the last Refresh may still be beckoning. Stopping a clip can
    // leave the scale partway, so it is put back to 1.
    if (!isMaxScene) {
        GetNode().Parent()->GetComponent<Animation>()->Stop();
        GetNode().Parent()->SetLocalScale(1);
    }
    m_btnGoScene->onClick.Set(this, &GoFishingBaseItem::_GoFishing);
    const HandBookMainData& book = *GameData::ListHandBook.at(m_iPlaceIndex);
    const int caught = HandBookInfo::Instance().GetPlaceDGradeComplete(book.m_strHandBookID);
    m_lblBookPerNum->SetText(fmt::format("{} / {}", caught, book.m_iFishCount));
    // The cast keeps the fraction: 3 of 12 gives 0.25, where whole numbers would give 0.
    m_barBook->SetValue(static_cast<float>(caught) / book.m_iFishCount);
}

// True if an earlier place is in the way, false if jewels will open this one. Text and click
// handler hang on the same flag, so they cannot disagree.
void GoFishingBaseItem::InitializeLock(bool bySceneOrJewel) {
    m_lblLockDesc->SetKey(bySceneOrJewel ? "_Place_Locked" : "_Place_OpenEarly");
    m_btnGoScene->onClick.Set(
        this, bySceneOrJewel ? &GoFishingBaseItem::_LimitByScene : &GoFishingBaseItem::_LimitByJewel);
}

void GoFishingBaseItem::OnUpdate() {
    if (!isUnLock) return;
    _fAllTimer -= Time::Delta();
    if (_fAllTimer < 0) PlaySwimAnim();
    if (isMaxScene) GetNode().Parent()->GetComponent<Animation>()->Play("Beckon");
}

void GoFishingBaseItem::PlaySwimAnim() {
    const std::string_view clip = m_arrStringAnimName[Random::Range(0, std::ssize(m_arrStringAnimName))];
    m_swimAnim->Play(clip);
    // "ItemSwimAnimOne" has 15 letters, so the next clip starts about 15 s later; after
    // "ItemSwimAnimThree" it is 17 s.
    _fAllTimer = clip.size();
}

void GoFishingBaseItem::_GoFishing() {
    if (OldDataEyesCtrl::OldDataEyes) DataEyeSDK::SendDataEyeEvent("选关界面_点击已解锁关卡");
    PlaceChoice::Select(m_iPlaceIndex);
    const Ref<ViewTiny_PassStart> passStart = SingleView<ViewTiny_PassStart>::Instance();
    passStart->FirstShow(m_iPlaceIndex);
    // The lambda holds a copy of the index and no pointer to the card, so the click does not
    // depend on the card still being there.
    passStart->m_btnGoScene->onClick.Set([index = m_iPlaceIndex] { StartTrip(index); });
    TutorialHooks::OnPlaceChosen();
}

void GoFishingBaseItem::_LimitByScene() {
    PlaceChoice::Select(m_iPlaceIndex);
    const MapData* first = PlaceChoice::PlaceInTheWay(Place());
    // The obstacle is looked up again, since it may have gone since the last Refresh. While a tip
    // is held, another click opens no second one.
    if (first && !m_viewPreOpenMap) m_viewPreOpenMap = PlaceChoice::ShowPreOpenTip(*first);
}

void GoFishingBaseItem::_LimitByJewel() {
    PlaceChoice::Select(m_iPlaceIndex);
    // The card shows as locked until the animation of its purchase is over.
    if (m_viewLvLimit || PlaceChoice::IsOpen(Place())) return;
    m_viewLvLimit = PlaceChoice::OfferEarlyUnlock(Place(), Bind(this, &GoFishingBaseItem::Buy));
}

void GoFishingBaseItem::Buy() {
    // Buy empties m_viewLvLimit below, so a second agreement to the same offer stops here and
    // sends no second trade.
    if (!m_viewLvLimit) return;
    // Read before the request goes out, since the trade may change the balance. Without enough
    // jewels the offer still closes, but no animation runs.
    const bool affordable = UserInfo::UserData().Jewel() >= Place().m_iReqJewel;
    PlaceChoice::BuyEarlyUnlock(Place(), {});
    std::exchange(m_viewLvLimit, nullptr)->Close();
    if (affordable) StartRoutine(UnLockAnim());
}

Routine GoFishingBaseItem::UnLockAnim() {
    const Ref<Node> lockLight = m_texLockLight->GetNode();
    const Ref<Node> maxLight = m_texMaxLight->GetNode();
    lockLight->SetActive(true);
    lockLight->SetLocalScale(0);
    m_texLockLight->SetAlpha(0);
    TweenScale(lockLight, 1, 0.5f);
    TweenAlpha(lockLight, 1, 0.5f);
    // The lock light grows for 0.5 s. After 0.4 s the other light starts its own 0.1 s of growth,
    // so both reach full size together.
    co_await Seconds(0.4f);

    maxLight->SetActive(true);
    maxLight->SetLocalScale(0);
    co_await TweenScale(maxLight, 1, 0.1f);

    TweenScale(maxLight, {1, 0, 1}, 0.2f);
    TweenScale(lockLight, 2, 0.4f);
    // The last and longest step is the one awaited: the flattening of maxLight takes 0.2 s, the
    // swelling and dimming of lockLight 0.4 s. Hiding the nodes sooner would cut these short.
    co_await TweenAlpha(lockLight, 0.4f, 0.4f);

    lockLight->SetActive(false);
    maxLight->SetActive(false);
    // All cards are refreshed, not just this one, because the place now open may be what kept the
    // next one out of reach.
    ViewTiny_GoFishing::Instance->CreateAllPlace();
}

}  // namespace nv
