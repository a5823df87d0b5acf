#include "game/shell/dialogs/FloatMsg.h"

#include "engine/render/Animation.h"
#include "engine/ui/Label.h"
#include "game/shell/framework/ViewMask.h"

namespace nv {
namespace {

constexpr float kLockSeconds = 0.2f;

}  // namespace

NV_COMPONENT(FloatMsg);

void FloatMsg::Init(std::string strMsg, Color color, int FontSize, Action act) {
    ViewMask::LockSecond(kLockSeconds);
    m_lblMsg->SetText(std::move(strMsg));
    m_lblMsg->SetFontSize(static_cast<float>(FontSize));
    m_lblMsg->SetColor(color);
    GetNode().SetActive(true);
    After(m_animIn->State().Length(), [this, act = std::move(act)] {
        GetNode().SetActive(false);
        act();
    });
}

}  // namespace nv
