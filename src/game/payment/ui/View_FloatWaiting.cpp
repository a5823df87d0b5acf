/*
 * Places the badge above other panels by its depth and rewrites its text at a fixed step while it
 * is updated.
 */
#include "game/payment/ui/View_FloatWaiting.h"

#include "engine/scene/Time.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

NV_COMPONENT(View_FloatWaiting);

void View_FloatWaiting::OnCreate() {
    _strDefaultDesc = LocalizationFish::Get("_Pay_Delivering");
    m_btn->onClick.Set(this, [this] { ActJudge(); });
}

void View_FloatWaiting::In() {
    m_panel->SetDepth(kDepth);
    GetNode().SetActive(true);
    GetNode().SetLocalPosition({1, 1, 1});
}

void View_FloatWaiting::Out() {
    GetNode().SetActive(false);
}

void View_FloatWaiting::OnUpdate() {
    _fNextTime -= Time::Delta();
    if (_fNextTime >= 0) return;
    _fNextTime = kStep;
    _strPointCache.clear();
    for (int i = 0; i < _iPointIdx; ++i) _strPointCache += _strCharPoint;
    m_lblDesc->SetText(_strDefaultDesc + _strPointCache);
    // The index runs from 0 to 5, so the text shows none to five dots and then none again: six
    // steps of 0.2 s, a little over 1.2 s a round.
    _iPointIdx = _iPointIdx >= _iPointCount ? 0 : _iPointIdx + 1;
}

}  // namespace nv
