/*
 * Keeps one list of the badges that buttons may carry and creates or destroys them as their
 * reasons come and go. SignMarkNew registers a button with its kind, template and position; the
 * badge itself comes later, from the show and refresh methods. RefreshMarkNew recounts the reasons
 * for general news, while the two key methods look at the player's keys. An entry stays in the
 * list when its badge is removed, so the badge can return. Coupon marks are made on request and
 * are not listed.
 */
#include "game/shell/home/MarkMgr.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Format.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/activities/GameEntryTime.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/CouponType.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shop/CouponQuanData.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"UI/Common/MarkNew", "UI/Common/MarkKey"},
                                 "the marks of new things and of keys");

constexpr const char* kKeyTemplate = "MarkKey";
constexpr const char* kKeySprite = "iconKey";
constexpr int kCouponMarkWidth = 98;

// Only these two kinds take part in the player's m_iMarkNewShowCount.
bool CountsAsShown(NumMarkType type) {
    return type == NumMarkType::Achievement || type == NumMarkType::HandBook;
}

bool IsKeyCount(NumMarkType type) {
    return type == NumMarkType::Chest_King || type == NumMarkType::Chest_Sliver ||
           type == NumMarkType::Chest_Copper;
}

// A key badge shows one of its two children. Gives that one's part `pulsing`, if the template has them all.
Ref<Node> ShowKeyAs(const Node& mark, MarkMgr::KeyShowMode mode, std::string_view pulsing) {
    // Both children are looked up before either is switched, so a template lacking one is left as
    // it was. The result is null then, and also if the part to pulse is missing, so callers have
    // to check it.
    const Ref<Node> picture = mark.Find("Main");
    const Ref<Node> count = mark.Find("Chest");
    if (!picture || !count) return nullptr;
    const bool asPicture = mode == MarkMgr::KeyShowMode::Main;
    picture->SetActive(asPicture);
    count->SetActive(!asPicture);
    return (asPicture ? picture : count)->Find(pulsing);
}

void _CreateChestKey_Main(const Node& mark) {
    const Ref<Node> key = ShowKeyAs(mark, MarkMgr::KeyShowMode::Main, "key");
    // Grows and shrinks back in half a second, ending at scale 1 so that the loop repeats without
    // a jump.
    if (key)
        TweenSequence({TweenScale(key, 1.05f, 0.25f), TweenScale(key, 1, 0.25f)}).SetLoops(Tween::kForever);
}

void CreateChestKeyCount(MarkAttr_New& attr) {
    // Kept in the entry, so that later refreshes can change the number without building a new
    // badge.
    attr.m_lblCount = attr.m_goMark->Find<Label>("Chest/lblNum");
    const Ref<Node> key = ShowKeyAs(*attr.m_goMark, MarkMgr::KeyShowMode::Chest, "sprKey");
    if (!key) return;
    key->GetComponent<Sprite>()->SetSprite(kKeySprite);
    TweenSequence({TweenScale(key, 1.07f, 0.5f), TweenScale(key, 0.95f, 0.5f), TweenScale(key, 1, 0.1f)})
        .SetLoops(Tween::kForever);
}

bool HoldsCoupon(CouponType type) {
    // Until GameEntryTime reports that it has the time, no coupon counts as held.
    return GameEntryTime::IsGetNowTime() &&
           std::ranges::count(UserInfo::Instance().DirtyData(), type, &CouponQuanData::m_iCouponType) > 0;
}

}  // namespace

NV_COMPONENT(MarkMgr);

Ref<MarkMgr> MarkMgr::Instance() {
    // OnCreate sets _instance while the component is being added, so the return below already
    // finds it.
    if (!_instance) Node::Create("MarkMgr")->AddComponent<MarkMgr>();
    return _instance;
}

void MarkMgr::OnCreate() {
    _instance = this;
    SetEnabled(false);
}

Ref<Node> MarkMgr::CreateMark(const std::string& name, Ref<Node> button, Vec3 position) {
    // An entry's button may be missing; the result is then null and the entry stays without a
    // badge.
    if (!button) return nullptr;
    const Ref<Node> mark = Instantiate("UI/Common/" + name);
    WexoUtil::SetParent(mark, button);
    // Local to the button, so it is set after the parent.
    mark->SetLocalPosition(position);
    mark->SetName(button->Name());
    return mark;
}

void MarkMgr::RemoveMark(Ref<Node>& mark) {
    // The caller's reference is emptied along with the badge, which lets a later refresh see that
    // a new one is needed. A null reference is accepted.
    if (mark) std::exchange(mark, nullptr)->DestroyNow();
}

void MarkMgr::SignMarkNew(MarkAttr_New markNew) {
    // The same kind on the same button is registered once, and the first entry's template and
    // position stand. The same kind on another button is a separate entry, and an entry without a
    // button is added unchecked.
    const bool known = markNew.m_goParent && std::ranges::any_of(_listMarkNew, [&](const MarkAttr_New& attr) {
                           return attr.m_eType == markNew.m_eType && attr.m_goParent == markNew.m_goParent;
                       });
    if (!known) _listMarkNew.push_back(std::move(markNew));
}

void MarkMgr::ShowMarkNew_Yes(NumMarkType eType) {
    if (CountsAsShown(eType)) ++UserInfo::Instance().m_iMarkNewShowCount;
    _SetMarkNewActive(eType, true);
}

void MarkMgr::ShowMarkNew_No(NumMarkType eType) {
    if (CountsAsShown(eType)) --UserInfo::Instance().m_iMarkNewShowCount;
    _SetMarkNewActive(eType, false);
}

void MarkMgr::_SetMarkNewActive(NumMarkType eType, bool bActive) {
    for (std::size_t i = 0; i + 1 < _listMarkNew.size(); ++i) {
        MarkAttr_New& attr = _listMarkNew[i];
        if (attr.m_eType != eType) continue;
        if (bActive) {
            attr.m_bAlive = true;
            // Showing a kind twice must not stack a second badge on the button.
            if (attr.m_goMark) continue;
            attr.m_goMark = CreateMark(attr.m_strName, attr.m_goParent, attr.m_vBornPos);
            if (attr.m_goMark && eType == NumMarkType::TreasureChest) _CreateChestKey_Main(*attr.m_goMark);
        } else if (attr.m_goMark) {
            attr.m_bAlive = false;
            RemoveMark(attr.m_goMark);
        }
    }
}

// Nothing for a kind that is not recounted.
std::optional<int> MarkMgr::CountReasons(NumMarkType eType) const {
    UserInfo& player = UserInfo::Instance();
    switch (eType) {
        case NumMarkType::Aquarium: return m_bShowAquaNew ? 1 : 0;
        case NumMarkType::Achievement: return AchievementInfo::GetNeedGotRewardNum();
        case NumMarkType::HandBook: return UI_FishBook::PopBookNew();
        case NumMarkType::Challenge: return player.ChallengeResetData();
        case NumMarkType::Activity:
            // Offline the activities are not recounted, which leaves their badge as it is instead
            // of removing it.
            return player.bLinkNet ? std::optional(player.PayActivitysCount) : std::nullopt;
        default: return std::nullopt;
    }
}

void MarkMgr::RefreshMarkNew() {
    // During a challenge all badges and the count stay frozen.
    if (TUI_WorldSphere::sm_bChallenge) return;
    // A reference, so the changes below go straight into the player's data.
    int& shown = UserInfo::Instance().m_iMarkNewShowCount;
    for (MarkAttr_New& attr : _listMarkNew) {
        // Separates no answer from zero: -1 skips the entry, 0 removes its badge, and 1 or more
        // marks it alive.
        const int reasons = CountReasons(attr.m_eType).value_or(-1);
        if (reasons < 0) continue;
        attr.m_bAlive = reasons > 0;
        if (attr.m_bAlive) {
            if (!attr.m_goMark && CountsAsShown(attr.m_eType)) ++shown;
        } else {
            RemoveMark(attr.m_goMark);
            if (CountsAsShown(attr.m_eType)) shown = std::max(shown - 1, 0);
        }
    }
}

void MarkMgr::RefreshMarkChestKey() {
    for (MarkAttr_New& attr : _listMarkNew) {
        if (attr.m_eType != NumMarkType::TreasureChest) continue;
        attr.m_bAlive = UserInfo::UserData().BoxKey_Copper() > 0;
        if (!attr.m_bAlive) {
            RemoveMark(attr.m_goMark);
        } else if (!attr.m_goMark) {
            // The key template is fixed here, whatever name the entry was registered with.
            attr.m_goMark = CreateMark(kKeyTemplate, attr.m_goParent, attr.m_vBornPos);
            if (attr.m_goMark) _CreateChestKey_Main(*attr.m_goMark);
        }
    }
}

void MarkMgr::RefreshMarkKeyInner() {
    const int keys = UserInfo::UserData().BoxKey_Copper();
    for (MarkAttr_New& attr : _listMarkNew) {
        if (!IsKeyCount(attr.m_eType)) continue;
        attr.m_bAlive = keys > 0;
        if (!attr.m_bAlive) {
            RemoveMark(attr.m_goMark);
        } else if (!attr.m_goMark) {
            // Uses the entry's own template, whose "Chest" child holds the number.
            attr.m_goMark = CreateMark(attr.m_strName, attr.m_goParent, attr.m_vBornPos);
            if (attr.m_goMark) CreateChestKeyCount(attr);
        }
        // Outside the creation branch, so that a badge already showing "x3" changes to "x5" when
        // two keys are added.
        if (attr.m_lblCount) attr.m_lblCount->SetText(Format("x{0}", keys));
    }
}

// Marks for one given kind of coupon at a fixed width; nothing is made if the player holds none.
void MarkMgr::Ask_CouponMark(CouponType type, Ref<Node> parent, Vec3 vec3Pos) {
    if (HoldsCoupon(type)) WexoUtil::NewCouponMark(parent, vec3Pos, kCouponMarkWidth);
}

Ref<Node> MarkMgr::Ask_CouponMark(Ref<Node> parent, Vec3 vec3Pos, int iWidth) {
    // Either an upgrade or a refit coupon is enough. The caller gets the mark to manage, or null
    // if the player holds neither.
    if (!HoldsCoupon(CouponType::Coupon_Upgrade) && !HoldsCoupon(CouponType::Coupon_Refit)) return nullptr;
    return WexoUtil::NewCouponMark(parent, vec3Pos, iWidth);
}

}  // namespace nv
