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

}  // namespace

void TinyPanelMgr::Push(Ref<IView_Tiny> popup) {
    if (!popup->GetPanel()) return;
    if (!Popups().empty() && list.back() == popup) {
        if (DebugSwitch::GameLog) Log::Warning("Repeat.Push-->{}", popup->GetNode().Name());
        return;
    }
    // A popup opened again from further down moves to the top, so that closing it once is enough.
    std::erase(list, popup);
    m_CurrPanelDepth = GetHighDepth();
    const int depth = std::min(m_CurrPanelDepth, kHighestDepth);
    popup->GetPanel()->SetDepth(depth);
    list.push_back(popup);
    if (popup->CheckBgCollider()) ViewGrayBg::SetState(GrayBGState::Up, depth);
}

void TinyPanelMgr::Pop(Ref<IView_Tiny> popup) {
    std::erase(list, popup);
    CheckStack();
    const auto dimming = std::find_if(list.rbegin(), list.rend(),
                                      [](const Ref<IView_Tiny>& open) { return open->CheckBgCollider(); });
    if (dimming != list.rend()) {
        ViewGrayBg::SetState(GrayBGState::Up, (*dimming)->GetPanel()->Depth());
    } else {
        ViewGrayBg::SetState(list.empty() ? GrayBGState::Reset : GrayBGState::Down, kNoDepth);
    }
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
