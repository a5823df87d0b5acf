/*
 * Shows one of the player's values as text and opens the purchase window when its button is
 * tapped. Enabling or disabling a counter reports it to the controller, which pushes values back
 * through ChangeValue. That call checks and formats the number and, if the label is visible,
 * starts the swell and its echo. The subclasses supply the kind, which picks the format, and the
 * action of the button.
 */
#include "game/shell/home/RoleValue.h"

#include <string>
#include <string_view>

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/foundation/WexoUtil.h"
#include "game/net/GoUtil.h"
#include "game/player/UserInfo.h"
#include "game/rewards/windows/ViewTiny_Chest.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/home/RoleValueCtrl.h"
#include "game/shell/startup/UISceneManager.h"
#include "game/shop/UIBuyManager.h"
#include "game/shop/windows/ViewTiny_BuyJewel.h"

namespace nv {
namespace {

// A balance beyond the limit, or below zero, can only come from tampering.
constexpr unsigned kLargestValue = 1'000'000'000;
constexpr int kReplacementValue = 50'000;

void OpenPurchase(BuyType type, std::string_view label = {}) {
    if (UISceneManager::IsTreasureChest()) SingleView<ViewTiny_Chest>::Instance()->Hide3DCamera();
    UIBuyManager::ShowChargeUI(type, label);
}

std::string TextOf(RoleValue::Kind kind, int value) {
    if (kind == RoleValue::Kind::Energy) return Format("{0}/{1}", value, UserInfo::DefaultEnergy);
    // Whatever is neither energy nor jewels takes the money format, experience included.
    return kind == RoleValue::Kind::Jewel ? WexoUtil::GetJewelI32(value) : WexoUtil::GetMoneyI32(value);
}

}  // namespace

NV_COMPONENT(GoldValue);
NV_COMPONENT(JewelValue);
NV_COMPONENT(EnergyValue);

void RoleValue::OnCreate() {
    if (m_btnToEvt) m_btnToEvt->onClick.Set(this, &RoleValue::OnBtnEvt);
}

void RoleValue::OnEnable() {
    // Without a controller the reference is empty, and the counter stays unreported until it is
    // enabled again.
    if (const Ref<RoleValueCtrl> ctrl = RoleValueCtrl::Instance()) ctrl->Avtive(this);
}

// At the end of the run the controller may have gone first.
void RoleValue::OnDisable() {
    if (RoleValueCtrl::Exists()) RoleValueCtrl::Instance()->InActive(this);
}

void RoleValue::ChangeValue(int value) {
    if (!m_lblContent) return;
    // The cast joins both tests in one: -1 becomes 4,294,967,295 and so exceeds the limit too.
    // Exactly 1,000,000,000 still passes.
    if (static_cast<unsigned>(value) > kLargestValue) {
        value = kReplacementValue;
        // Gold alone is corrected in the player's data; for the other kinds the replacement is
        // only displayed.
        if (ValueKind() == Kind::Gold) UserInfo::UserData().SetGold(value);
    }
    m_lblContent->SetText(TextOf(ValueKind(), value));
    if (m_lblContent->IsActiveAndEnabled()) {
        Pulse();
    } else {
        // A label that can't be seen gets no pulse and returns to its plain size at once.
        m_lblContent->GetNode().SetLocalScale(1);
    }
}

// The figure swells, and an echo of it grows and fades.
void RoleValue::Pulse() {
    const Ref<Node> label = m_lblContent->GetNode();
    TweenSequence({TweenScale(label, 1.1f, 0.25f), TweenScale(label, 1, 0.2f)});

    if (m_shadow) m_shadow->DestroyNow();  // or the copy would carry the last echo along
    m_shadow = CreateInActiveShadow(label);
    TweenScale(m_shadow, 1.2f, 0.3f);
    // The callback keeps its own echo rather than reading m_shadow, which a later pulse may have
    // replaced by then.
    TweenAlpha(m_shadow, 0, 0.3f).OnComplete([shadow = m_shadow] { shadow->Destroy(); });
}

Ref<Node> RoleValue::CreateInActiveShadow(Ref<Node> source) {
    const Ref<Node> copy = source->Clone();
    // As a child of the label, the echo follows its position and swells with it, on top of its own
    // growth.
    copy->SetParent(source);
    copy->SetLocalPosition(kZero);
    copy->SetRotation(source->Rotation());
    return copy;
}

std::array<Ref<Node>, 2> RoleValue::PulsingParts() const {
    return {m_tmParticlePoint, m_lblContent->GetNode()};
}

// Tries the particle point, then the label, then the origin, so a counter with neither slot filled
// still gives an answer.
Vec3 RoleValue::GetParticlePoint() const {
    if (m_tmParticlePoint) return m_tmParticlePoint->Position();
    return m_lblContent ? m_lblContent->GetNode().Position() : kZero;
}

void GoldValue::OnBtnEvt() {
    OpenPurchase(BuyType::Gold);
}

void JewelValue::OnBtnEvt() {
    ViewTiny_BuyJewel::charging = "Jewel";
    GoUtil::ChargingTable(ViewTiny_BuyJewel::charging, 0);
    OpenPurchase(BuyType::Jewel);
}

void EnergyValue::OnBtnEvt() {
    OpenPurchase(BuyType::Energy, "钓鱼游戏中-点击界面弹出");
}

}  // namespace nv
