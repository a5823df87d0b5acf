/*
 * Lays out the bag window once, at start, from the screen height and the room kept above and
 * below.
 */
#include "game/items/windows/AutoFit_Bag.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Sprite.h"
#include "game/items/windows/BagList.h"
#include "game/shell/startup/PreStart.h"

namespace nv {

namespace {

constexpr float kFrameWidth = 6;
constexpr float kPhantomInset = 60;

}  // namespace

NV_COMPONENT(AutoFit_Bag);

void AutoFit_Bag::Describe(Fields& fields) {
    fields("above", m_roomAbove);
    fields("below", m_roomBelow);
}

void AutoFit_Bag::OnStart() {
    // With a height of 1280, 200 above and 100 below, this gives 980, and the node moves down by
    // 50.
    const float height = std::floor(PreStart::fScrrenHeight() - m_roomAbove - m_roomBelow);
    GetNode().SetLocalY((m_roomBelow - m_roomAbove) / 2);
    m_sprAutoBg->SetHeight(height + 2 * kFrameWidth);
    for (const Ref<BagList>& list : m_lists) list->Fit(height);
    // The side bar shrinks to fit but never grows.
    m_sideBar->GetNode().SetLocalScale(std::min(height / m_sideBar->Size().y, 1.f));
    m_sideBar->GetNode().SetLocalY(height / 2);

    const float reach = height / 2 - kPhantomInset;
    m_tmPhantomTop->SetLocalY(reach);
    m_tmPhantomBottom->SetLocalY(-reach);
    // The cast covers 2 * reach, so whole rows are counted: 980 gives 860, and 860 / 122 is 7.
    m_iShowItemNum = static_cast<int>(2 * reach) / BagList::kRowHeight;
}

}  // namespace nv
