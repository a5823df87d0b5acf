/*
 * Fills a message, fits its plate to the printed text and hides it again when its entry animation
 * has run its length.
 */
#include "game/shell/dialogs/FloatMsg.h"

#include "engine/render/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/shell/framework/ViewMask.h"

namespace nv {
namespace {

constexpr float kLockSeconds = 0.2f;
constexpr Vec2 kPlateMargin{64, 26};
constexpr float kPlateLeast = 60;
constexpr float kGap = 8;

}  // namespace

NV_COMPONENT(FloatMsg);

void FloatMsg::Init(std::string strMsg, Color color, int FontSize, Action act) {
    ViewMask::LockSecond(kLockSeconds);
    m_lblMsg->SetText(std::move(strMsg));
    m_lblMsg->SetFontSize(static_cast<float>(FontSize));
    m_lblMsg->SetColor(color);
    const Vec2 text = m_lblMsg->PrintedSize();
    // Measured after the text and font size are set. Text of 100 by 30 gives a plate of 164 by 60,
    // because 56 is under the least height.
    m_plate->SetSize({text.x + kPlateMargin.x, std::max(text.y + kPlateMargin.y, kPlateLeast)});
    GetNode().SetLocalY(0);
    GetNode().SetActive(true);
    After(m_animIn->State().Length(), [this, act = std::move(act)] {
        // Hidden before act runs, so act already finds this message inactive.
        GetNode().SetActive(false);
        act();
    });
}

void FloatMsg::Lift(float height) {
    GetNode().SetLocalY(GetNode().LocalPosition().y + height + kGap);
}

float FloatMsg::Height() const {
    return m_plate->Size().y;
}

}  // namespace nv
