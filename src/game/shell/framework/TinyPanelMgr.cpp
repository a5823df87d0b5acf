#include "game/shell/framework/TinyPanelMgr.h"

#include <algorithm>

#include "game/devtools/DebugSwitch.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/ViewGrayBg.h"

namespace nv {
namespace {

constexpr int kDepthStep = 10;
constexpr int kHighestDepth = 60;
constexpr int kNoDepth = -1;

std::vector<Ref<IView_Tiny>> list;

// Drops the popups that were destroyed without being dismissed.
void CheckStack() {
    std::erase_if(list, [](const Ref<IView_Tiny>& popup) { return !popup || !popup->GetPanel(); });
}

// Puts the popup at the top of the stack, a step above the one beneath.
void PlaceOnTop(const Ref<IView_Tiny>& popup) {
    std::erase(list, popup);
    TinyPanelMgr::m_CurrPanelDepth = TinyPanelMgr::GetHighDepth();
    popup->GetPanel()->SetDepth(std::min(TinyPanelMgr::m_CurrPanelDepth, kHighestDepth));
    list.push_back(popup);
    popup->AdjustChildPanelDepth();
}

void DimUnderTopmost() {
    const auto dimming = std::find_if(list.rbegin(), list.rend(),
                                      [](const Ref<IView_Tiny>& open) { return open->CheckBgCollider(); });
    if (dimming != list.rend()) {
        ViewGrayBg::SetState(GrayBGState::Up, (*dimming)->GetPanel()->Depth());
    } else {
        ViewGrayBg::SetState(list.empty() ? GrayBGState::Reset : GrayBGState::Down, kNoDepth);
    }
}

}  // namespace

void TinyPanelMgr::Push(Ref<IView_Tiny> popup) {
    if (!popup->GetPanel()) return;
    if (!Popups().empty() && list.back() == popup) {
        if (DebugSwitch::GameLog) Log::Warning("Repeat.Push-->{}", popup->GetNode().Name());
        return;
    }
    // A popup opened again from further down moves to the top, so that closing it once is enough.
    PlaceOnTop(popup);
    // One that must be answered before anything else (which of two saves to keep) stays above those that
    // open after it, in the order in which such popups came; the back key then goes to it. One that asks the
    // same question again opens above it.
    std::vector<Ref<IView_Tiny>> firsts;
    for (const Ref<IView_Tiny>& open : list)
        if (!popup->StaysOnTop() && open != popup && open->StaysOnTop()) firsts.push_back(open);
    for (const Ref<IView_Tiny>& first : firsts) PlaceOnTop(first);
    if (popup->CheckBgCollider() || !firsts.empty()) DimUnderTopmost();
}

void TinyPanelMgr::Pop(Ref<IView_Tiny> popup) {
    std::erase(list, popup);
    CheckStack();
    DimUnderTopmost();
}

void TinyPanelMgr::PopAll() {
    m_CurrPanelDepth = 0;
    ViewGrayBg::SetState(GrayBGState::Reset, kNoDepth);
}

void TinyPanelMgr::Escape() {
    if (!Popups().empty()) list.back()->OnTinyEscape();
}

const std::vector<Ref<IView_Tiny>>& TinyPanelMgr::Popups() {
    CheckStack();
    return list;
}

int TinyPanelMgr::GetHighDepth() {
    return Popups().empty() ? m_iDepthStart : list.back()->GetPanel()->Depth() + kDepthStep;
}

int TinyPanelMgr::GetTopDepth() {
    return QueueSize() > 1 ? list.back()->GetPanel()->Depth() : m_iDepthStart;
}

void TinyPanelMgr::LogQueue() {
    for (const Ref<IView_Tiny>& popup : Popups()) Log::Warning("->{}", popup->ClassName());
}

}  // namespace nv
