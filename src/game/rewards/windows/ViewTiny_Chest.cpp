#include "game/rewards/windows/ViewTiny_Chest.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Panel.h"
#include "game/fishing_ui/InGameUICtrl.h"
#include "game/fishing_ui/ViewInGame_FailV2.h"
#include "game/fishing_ui/windows/ViewTiny_TiggerStartFishShow.h"
#include "game/foundation/tables/GachaData.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/PropCommon.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/rewards/windows/ChestItems.h"
#include "game/rewards/windows/ViewInner_CouponChest.h"
#include "game/shell/framework/FitMode.h"
#include "game/shell/framework/IconItem.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/home/MarkMgr.h"
#include "game/shell/home/RoleValueCtrl.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {
namespace {

constexpr int kDepth = 30;
constexpr float kFadeSeconds = 0.5f;
constexpr float kLeaveLock = 0.4f;
constexpr float kLeaveWait = 0.15f;
constexpr float kShownSpeed = 20;
constexpr float kCameraShown = 15;
constexpr float kCameraHidden = -1;
constexpr float kLightHidden = 0.01f;
constexpr Vec3 kCardPosition{-280, 0, -280};
constexpr Vec3 kCardRotation{0, 45, 0};
constexpr int kCardDepthBase = 2;
constexpr const char* kRingTemplate = "UI/ITiny/ChestRing";
// On a screen wider than the design's, as the ring and the chest then stand.
constexpr float kWideRingDrop = -80;
constexpr Vec3 kWideKingPosition{0, -28, 0};
constexpr float kWideKingScale = 0.78f;
constexpr const char* kCardTemplate = "UI/Common/ChestItemGoBase";
const NeededTemplates kTemplates({kRingTemplate, kCardTemplate}, "the chest's ring and its cards");

// The angle of a point about the ring's up axis, seen from the camera: 0 in front, positive to the right.
float FrontAngle(const Node& ring, Vec3 worldPoint) {
    const Vec3 centre = ring.Position();
    const float degrees =
        std::atan2(worldPoint.x - centre.x, centre.z - worldPoint.z) * 180 / std::numbers::pi_v<float>;
    return degrees;
}

// Of the rings' kinds, as the card names spell them: other and drug are swapped against the bag's kinds.
int GetItemType(std::string_view itemId) {
    if (PropCommon::IsExistProp(PropType::PT_Rod, itemId)) return 1;
    if (PropCommon::IsExistProp(PropType::PT_Reel, itemId)) return 2;
    if (PropCommon::IsExistProp(PropType::PT_Lure, itemId)) return 3;
    if (PropCommon::IsExistProp(PropType::PT_Line, itemId)) return 4;
    if (PropCommon::IsPT_Drug(PropType::PT_Drug, itemId)) return 6;
    if (PropCommon::IsExistProp(PropType::PT_Other, itemId)) return 5;
    return 0;
}

}  // namespace

NV_COMPONENT(ViewTiny_Chest);

// ---- Creation and the 3D part

void ViewTiny_Chest::OnCreate() {
    IView_Tiny::OnCreate();
    m_iCouponIndex = -1;
    m_btnCoupon->onClick.Set(this, &ViewTiny_Chest::OpenCoupons);
    m_btnKey1->onClick.Set(this, [this] { OnClickOnce(true); });
    m_btnBuy1->onClick.Set(this, [this] { OnClickOnce(false); });
    m_btnBuy10->onClick.Set(this, [this] { OnClickKingTen(true); });
    if (const Ref<MarkMgr> marks = MarkMgr::Instance()) {
        marks->SignMarkNew({.m_eType = NumMarkType::Chest_King,
                            .m_goParent = m_goMarkKey.Get(),
                            .m_vBornPos = {-12, -158, 0},
                            .m_strName = "MarkKey"});
    }
    Make3D();
    FitScreen();
}

void ViewTiny_Chest::OnStart() {
    ActSelectCoupon = Bind(this, [this](std::string value) { m_lblCouponNum->SetText(std::move(value)); });
}

void ViewTiny_Chest::Make3D() {
    const Ref<PreStart> boot = PreStart::Instance();
    const Ref<Node> root3D = boot ? boot->GetNode().Find("UI Root 3D") : nullptr;
    if (!root3D) return;
    _UI3DCamera = root3D->GetComponentInChildren<Camera>(Search::All);
    m_3D = Instantiate(kRingTemplate, root3D);
    m_tmItemContainer = m_3D->FindDescendant("ring");
    m_goGuide01 = m_3D->FindDescendant("guide01");
    m_goGuide02 = m_3D->FindDescendant("guide02");
    m_3D->SetActive(false);
}

// A screen wider than the design's is shorter in interface units, and the title would cover the chest: the
// ring goes down into the room that the bottom panel leaves, and the chest, smaller, goes down with it.
void ViewTiny_Chest::FitScreen() {
    if (FitMode::eFitOption != FitOption::Aspect_High && FitMode::eFitOption != FitOption::Aspect_Higher)
        return;
    if (const Ref<Node> king = GetNode().FindDescendant("king")) {
        king->SetLocalPosition(kWideKingPosition);
        king->SetLocalScale(kWideKingScale);
    }
    const Ref<Node> stage = m_3D ? m_3D->FindDescendant("stage") : nullptr;
    if (stage) stage->SetLocalY(stage->LocalPosition().y + kWideRingDrop);
}

void ViewTiny_Chest::OnDestroy() {
    if (m_3D) m_3D->Destroy();
    IView_Tiny::OnDestroy();
}

bool ViewTiny_Chest::Is3DShown() const {
    return _UI3DCamera && _UI3DCamera->depth == kCameraShown && m_3D && m_3D->IsActiveInTree();
}

// Other popups call this as they close, also after the chests have closed: the ring comes back only while the
// window is there.
void ViewTiny_Chest::Show3DCamera(bool isAlphaHide) {
    if (GetNode().IsActiveInTree()) ShowRing(isAlphaHide);
}

void ViewTiny_Chest::ShowRing(bool isAlphaHide) {
    if (!_UI3DCamera) return;
    _UI3DCamera->depth = kCameraShown;
    if (m_3D) m_3D->SetActive(true);
    if (isAlphaHide) {
        for (const Ref<ChestItemGoBase>& card : m_listGoItem) card->AlphaHideTime();
    }
    m_fSpeed = kShownSpeed;
    RoleValueCtrl::ChestEffectCtrl(true);
    m_texNPC_Light->SetAlpha(kLightHidden);
    m_texNPC_Light->GetNode().SetLocalScale(1);
}

// The top bar's sparkles of the chests draw over every panel, so they go with the ring while a popup covers
// it.
void ViewTiny_Chest::Hide3DCamera() {
    if (_UI3DCamera) _UI3DCamera->depth = kCameraHidden;
    if (m_3D) m_3D->SetActive(false);
    RoleValueCtrl::ChestEffectCtrl(false);
}

void ViewTiny_Chest::TryMark() {
    const Ref<ViewTiny_Chest> chest = SingleView<ViewTiny_Chest>::Existing();
    if (chest && !chest->Running()) chest->GetNode().SetActive(false);
}

// ---- Opening and leaving

void ViewTiny_Chest::In() {
    ShowRing(false);
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::GoChest);
    IView_Tiny::In();
    SetPanelDepth(kDepth);
    ViewMask::Lock(true);
    Discount_Ctrl();
    InitPrayCount();
    OnBoxBtn();

    const Ref<ViewInner_CommonTop> bar = ViewInner_CommonTop::Instance();
    bar->SetPanelDepth(false, kDepth + 1);
    bar->ResetTopBar(false);
    bar->SwitchTopBar(true, true);
    PreStart::GoCoroutine(_ShowPanelInAnima(true));

    if (std::exchange(_bFirst, false)) {
        if (const Ref<MarkMgr> marks = MarkMgr::Instance()) marks->RefreshMarkKeyInner();
    }
    GetChestCouponNum();
    GetHighestCoupon();
    RefreshInnerView();
    RoleValueCtrl::ChestEffectCtrl(true);
}

Routine ViewTiny_Chest::_ShowPanelInAnima(bool bIn) {
    ViewInner_CommonTop::Instance()->INCtrlBySceneType(CurrUIView::Chest);
    if (bIn) GetNode().SetActive(true);
    co_await NextFrame();
    if (IsAlive()) co_await TweenAlpha(mPanel.Get(), bIn ? 1 : 0, kFadeSeconds).InRealTime();
    ViewMask::Lock(false);
    if (bIn) ViewInner_CommonTop::SetCurrUI(CurrUIView::Chest);
}

// The coupon list stands over the window, and the back key closes it as its close button does: closing the
// window under it would leave the list over the screen that comes next.
void ViewTiny_Chest::OnTinyEscape() {
    if (SingleView<ViewInner_CouponChest>::IsLifeOn(true))
        return SingleView<ViewInner_CouponChest>::Existing()->Out();
    ViewInner_CommonTop::TryExit();
}

void ViewTiny_Chest::Exit() {
    VoiceCtrl_UI::Instance()->PlayUISound(UI_SOUND::PublicOut);
    if (TUI_WorldSphere::sm_bChallenge && UISceneManager::IsInGame() &&
        !InGameUICtrl::GetCtrl_Fail()->GetNode().IsActiveInTree()) {
        SingleView<ViewTiny_TiggerStartFishShow>::Instance()->FirstShow();
    }
    m_ringCached = false;
    if (act) act();
    PreStart::GoCoroutine(Leave());
}

Routine ViewTiny_Chest::Leave() {
    ViewMask::LockSecond(kLeaveLock);
    ViewMask::Lock(true);
    Hide3DCamera();
    PreStart::GoCoroutine(_ShowPanelInAnima(false));
    if (UISceneManager::IsInGame()) ViewInner_CommonTop::Instance()->SwitchTopBar(false, true);
    co_await RealSeconds(kLeaveWait);
    if (!IsAlive()) co_return;
    if (ActOut) {
        const Action out = ActOut;  // it may clear itself
        out();
    }
    Out();
}

void ViewTiny_Chest::Out() {
    DestroyBaseItem();
    Hide3DCamera();
    if (m_actFromBoardClose) std::exchange(m_actFromBoardClose, nullptr)();
    RoleValueCtrl::ChestEffectCtrl(false);
    IView_Tiny::Out();
}

// ---- Every frame

void ViewTiny_Chest::OnUpdate() {
    RefreshCouponTime();
    TurnRing();
    bool anyMark = false;
    for (const Ref<Node>& child : m_goMarkKey->Children()) anyMark = anyMark || child->IsActive();
    m_labelkey1->GetNode().SetActive(!anyMark);
}

void ViewTiny_Chest::TurnRing() {
    if (!m_tmItemContainer || !m_3D || !m_3D->IsActive()) return;
    m_ringAngle = std::fmod(m_ringAngle + m_fSpeed * Time::Delta(), 360.f);
    m_tmItemContainer->SetLocalEuler({0, m_ringAngle, 0});
    MarkFront();
}

// The engine gives no contacts between colliders, so each card's angle on the ring is compared with those of
// the two front markers: the card lights up between them and dims outside. Nearer cards draw over farther
// ones.
void ViewTiny_Chest::MarkFront() {
    if (!m_goGuide01 || !m_goGuide02) return;
    const float a = FrontAngle(*m_tmItemContainer, m_goGuide01->Position());
    const float b = FrontAngle(*m_tmItemContainer, m_goGuide02->Position());
    const float low = std::min(a, b);
    const float high = std::max(a, b);
    m_inFront.resize(m_listGoItem.size(), false);

    std::vector<std::pair<float, Ref<ChestItemGoBase>>> byDistance;
    for (size_t i = 0; i < m_listGoItem.size(); ++i) {
        const Ref<ChestItemGoBase>& card = m_listGoItem[i];
        const Vec3 at = card->GetNode().Position();
        const float angle = FrontAngle(*m_tmItemContainer, at);
        const bool front = angle > low && angle < high;
        if (front != m_inFront[i]) {
            m_inFront[i] = front;
            if (front) {
                card->EnterFront();
            } else {
                card->LeaveFront();
            }
        }
        byDistance.emplace_back(at.z, card);
    }
    std::ranges::sort(byDistance, std::greater{}, &std::pair<float, Ref<ChestItemGoBase>>::first);
    int depth = kCardDepthBase;
    for (const auto& [z, card] : byDistance) {
        if (const Ref<Panel> panel = card->GetComponent<Panel>()) panel->SetDepth(++depth);
    }
}

// ---- The ring

void ViewTiny_Chest::OnBoxBtn() {
    TryMark();
    SetBoxes(UserInfo::UserData().Level());
    _GetCurrData();
    for (int i = 0; i < kRingCards && i < static_cast<int>(m_ringCells.size()); ++i) _GiveNewItem(i);
    m_inFront.assign(m_listGoItem.size(), false);
    InitBaseItem();
}

// The ring shows each prize once: rows of one item are merged, on copies, into the widest count, and the
// rarest come first.
void ViewTiny_Chest::_GetCurrData() {
    if (m_ringCached || !_CurrKingBoxData) return;
    m_ringRows = RingRowsOf(*_CurrKingBoxData);
    m_ringCells.clear();
    for (const GachaItemData& row : m_ringRows)
        m_ringCells.push_back(StoreBaseItem::CreateStoreItemData(row.m_strItemID));
    m_ringCached = true;
}

std::vector<GachaItemData> ViewTiny_Chest::RingRowsOf(const GachaData& box) {
    std::vector<GachaItemData> rows;
    for (const GachaItemData* row : box.m_listItem) rows.push_back(*row);
    SeitonChestItemList(rows);
    std::ranges::sort(rows, {}, &GachaItemData::m_fRatio);
    return rows;
}

// Each is a picture of its own: going up in the window's first frame, the eighteen took 11 ms of it.
std::vector<TexturePtr> ViewTiny_Chest::RingIconsAt(int level) {
    const GachaData* box = GameData::GetBoxData_King(level);
    if (!box) return {};
    const std::vector<GachaItemData> rows = RingRowsOf(*box);
    std::vector<TexturePtr> icons;
    for (const GachaItemData& row : rows | std::views::take(kRingCards)) {
        const std::string icon = StoreBaseItem::CreateStoreItemData(row.m_strItemID).m_strTuBiao;
        if (icon.empty() || icon == "Nil") continue;
        if (TexturePtr picture = IconManager::TryIconFromResources(icon)) icons.push_back(std::move(picture));
    }
    return icons;
}

void ViewTiny_Chest::SeitonChestItemList(std::vector<GachaItemData>& rows) {
    std::vector<GachaItemData> merged;
    for (const GachaItemData& row : rows) {
        const auto same = std::ranges::find(merged, row.m_strItemID, &GachaItemData::m_strItemID);
        if (same == merged.end()) {
            merged.push_back(row);
        } else {
            same->m_iMinCount = std::min(same->m_iMinCount, row.m_iMinCount);
            same->m_iMaxCount = std::max(same->m_iMaxCount, row.m_iMaxCount);
        }
    }
    rows = std::move(merged);
}

void ViewTiny_Chest::_GiveNewItem(int index) {
    if (!m_tmItemContainer) return;
    const Ref<Node> slot = m_tmItemContainer->Child(index);
    if (!slot) return;
    Ref<ChestItemGoBase> card;
    if (index < static_cast<int>(m_listGoItem.size())) {
        card = m_listGoItem[index];
    } else {
        card = Instantiate<ChestItemGoBase>(kCardTemplate, slot);
        m_listGoItem.push_back(card);
    }
    const StoreBaseItem& cell = m_ringCells[index];
    Node& node = card->GetNode();
    node.SetParent(slot);
    node.SetName(fmt::format("{}{}00{}", GetItemType(cell.m_strPropID), 5 - cell.m_nGrade, index));
    node.SetLocalScale(1);
    node.SetLocalPosition(kCardPosition);
    node.SetLocalEuler(kCardRotation);
    card->Initialize_P(cell, Bind(card, &ChestItemGoBase::InitDesc));
}

void ViewTiny_Chest::InitBaseItem() {
    m_ringAngle = 0;
    if (m_tmItemContainer) m_tmItemContainer->SetLocalEuler({0, 0, 0});
    for (const Ref<Node>& guide : {m_goGuide01, m_goGuide02}) {
        if (guide) guide->SetActive(true);
    }
    m_inFront.assign(m_listGoItem.size(), false);
    MarkFront();
    for (size_t i = 0; i < m_listGoItem.size(); ++i) {
        if (m_inFront[i]) m_listGoItem[i]->ShowLit();
    }
}

void ViewTiny_Chest::DestroyBaseItem() {
    m_ringAngle = 0;
    if (m_tmItemContainer) m_tmItemContainer->SetLocalEuler({0, 0, 0});
    for (const Ref<ChestItemGoBase>& card : m_listGoItem) {
        if (card) card->GetNode().Destroy();
    }
    m_listGoItem.clear();
    m_inFront.clear();
}

}  // namespace nv
