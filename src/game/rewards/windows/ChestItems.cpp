/*
 * Fills and animates the cards that show chest prizes. The shared base stores the item and draws
 * its picture, stars and grade frame; on a ring card it has to run first, because the description
 * is built from the stored item. Outside calls then set flags on a ring card, and its per-frame
 * update turns them into fades of the card, the text and the flash. The card of the reward show
 * has no update and merely takes texts and light colours.
 */
#include "game/rewards/windows/ChestItems.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Animation.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreInfo.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {
namespace {

constexpr float kLit = 1;
constexpr float kShownAgain = 0.8f;
constexpr Vec3 kFlashRest{0, 0, 0};
constexpr Vec3 kFlashAway{0, 300, 0};
constexpr float kFlashMoveSeconds = 0.5f;
constexpr const char* kNoSuchKind = "没有此类型的装备";

}  // namespace

NV_COMPONENT(ChestItemParent);
NV_COMPONENT(ChestItemGoBase);
NV_COMPONENT(ChestRewardItem);

void ChestItemParent::Initialize_P(const StoreBaseItem& data, const Action& act) {
    m_data = data;
    m_iiIcon->SetSpriteName(data.m_strTuBiao);
    m_isStar->Star(data.m_nGrade);
    m_sprIconBG->SetSprite(StoreInfo::GradeSprite(data.m_nGrade));
    // Runs last, so the action finds the item stored and its pictures set.
    if (act) act();
}

// ---- On the ring

void ChestItemGoBase::OnCreate() {
    m_texAlpha->SetAlpha(0);
    m_widget->SetAlpha(kDimmed);
    _up = _down = false;
}

// Reads the stored item, so Initialize_P comes first. A kind that is not listed leaves the text
// empty, which also clears what an earlier item wrote.
void ChestItemGoBase::InitDesc() {
    std::string text;
    switch (m_data.m_viewItemType) {
        case BagViewItemType::Rod:
        case BagViewItemType::Reel: {
            const PropType kind =
                m_data.m_viewItemType == BagViewItemType::Rod ? PropType::PT_Rod : PropType::PT_Reel;
            text = PropCommon::AttrText_RodReel(kind, m_data, 0, true);
            break;
        }
        case BagViewItemType::Lure:
            text = PropCommon::BaitAttrText(m_data.m_strPropID, BaitAttr::WeightAdd);
            break;
        case BagViewItemType::Line:
            text = PropCommon::LineAttrText(m_data.m_strPropID, LineAttr::LA_Len);
            break;
        case BagViewItemType::Etc: text = PropCommon::PropDrugAttr(m_data.m_strPropID); break;
        default: Log::Warning(kNoSuchKind); break;
    }
    m_lblDesc->SetText(std::move(text));
    m_lblDesc->SetColor(StoreInfo::GradeColor(m_data.m_nGrade));
    // Hidden until the card lights up. It is set after the colour, so that an alpha carried by the
    // colour cannot show the text.
    m_lblDesc->SetAlpha(0);
}

// Layers the card around one number: frame and text background one below, stars two above. A card
// in front (10) takes 9 to 12 and one elsewhere (3) takes 2 to 5, so the two ranges do not
// overlap.
void ChestItemGoBase::Depth(int depth) {
    m_iiIcon->GetPicture()->SetDepth(depth);
    m_sprIconBG->SetDepth(depth - 1);
    m_lblDesc->SetDepth(depth);
    m_sprDescBG->SetDepth(depth - 1);
    for (Ref<Sprite> star : m_isStar->GetNode().GetComponentsInChildren<Sprite>()) star->SetDepth(depth + 2);
}

void ChestItemGoBase::EnterFront() {
    Depth(10);
    // The two flags exclude each other; with both set, the update would raise and lower the alphas
    // in the same frame.
    _up = true;
    _down = false;
}

void ChestItemGoBase::LeaveFront() {
    Depth(3);
    _down = true;
    _up = false;
}

void ChestItemGoBase::ShowLit() {
    Depth(10);
    m_widget->SetAlpha(kLit);
    m_lblDesc->SetAlpha(kLit);
    _up = _down = false;
}

void ChestItemGoBase::OnUpdate() {
    const float dt = Time::Delta();
    if (_up) {
        // Alpha rises by 1 a second, so from 0.6 the card needs 0.4 seconds. The text rises three
        // times as fast, from 0 to 1 in a third of a second, and is full before the card ends the
        // fade.
        m_widget->SetAlpha(m_widget->Alpha() + dt);
        m_lblDesc->SetAlpha(m_lblDesc->Alpha() + 3 * dt);
        if (m_widget->Alpha() >= kLit) {
            m_widget->SetAlpha(kLit);
            m_lblDesc->SetAlpha(kLit);
            _up = false;
        }
    }
    if (_down) {
        // The way back from 1 to 0.6 also takes 0.4 seconds. The text falls at the same rate and
        // is set to 0 once the card has reached its dimmed value.
        if (m_widget->Alpha() > kDimmed) {
            m_widget->SetAlpha(m_widget->Alpha() - dt);
            m_lblDesc->SetAlpha(m_lblDesc->Alpha() - dt);
        } else {
            m_widget->SetAlpha(kDimmed);
            m_lblDesc->SetAlpha(0);
            _down = false;
        }
    }
    if (_texAlphaShow) {
        // The flash is full after half a second. The lift is tested inside this branch, so DoMove
        // has no effect before AlphaShowTime.
        m_texAlpha->SetAlpha(std::min(1.f, m_texAlpha->Alpha() + 2 * dt));
        if (_texDoMove) {
            TweenPosition(m_texAlpha->GetNode().Parent(), kFlashAway, kFlashMoveSeconds)
                .SetEase(Ease::OutCubic);
        }
    }
}

void ChestItemGoBase::AlphaShowTime() {
    _texAlphaShow = true;
    m_lblDesc->GetNode().SetActive(false);
    m_sprDescBG->GetNode().SetActive(false);
}

void ChestItemGoBase::DoMove() {
    _texDoMove = true;
}

void ChestItemGoBase::AlphaHideTime() {
    GetNode().SetActive(true);
    m_lblDesc->GetNode().SetActive(true);
    m_sprDescBG->GetNode().SetActive(true);
    // The tween has to end before the flash is put back, or it would go on pulling it upwards.
    // Clearing both flags below keeps the update from starting it again.
    KillTweens(m_texAlpha->GetNode().Parent());
    m_texAlpha->GetNode().Parent()->SetLocalPosition(kFlashRest);
    m_texAlpha->SetAlpha(0);
    _texAlphaShow = _texDoMove = false;
    m_widget->SetAlpha(kShownAgain);
    m_lblDesc->SetAlpha(0);
}

// ---- In the reward show

void ChestRewardItem::InitNameAndDur(const StoreBaseItem& data, int num) {
    switch (data.m_viewItemType) {
        case BagViewItemType::Lure:
        case BagViewItemType::Line:
        case BagViewItemType::Etc: m_lblDurable->SetText(LocalizationFish::Get("_Chest_Count", num)); break;
        case BagViewItemType::Rod:
        // A rod or reel counts as one piece, whatever number is passed.
        case BagViewItemType::Reel: m_lblDurable->SetText(LocalizationFish::Get("_Chest_Count", 1)); break;
        default:
            // Empties the label, so that a reused card does not keep its last count.
            m_lblDurable->SetText({});
            Log::Warning(kNoSuchKind);
            break;
    }
    m_lblName->SetText(LocalizationFish::Get(data.m_strPropID));
    m_lblName->SetColor(StoreInfo::GradeColor(data.m_nGrade));
    m_texLight1->SetColor(StoreInfo::ChestRewardLight1_Color(data.m_nGrade));
    m_texLight2->SetColor(StoreInfo::ChestRewardLight2_Color(data.m_nGrade));
    m_texLight3->SetColor(StoreInfo::ChestRewardAlpha_Color(data.m_nGrade));
}

}  // namespace nv
