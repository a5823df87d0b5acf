/*
 * Shows two bonuses as signed percentages in one row, and can move the row's content node under
 * another parent.
 */
#include "game/fishing_ui/AdditionalItem.h"

#include <string>

#include "engine/core/Format.h"
#include "engine/ui/Label.h"

namespace nv {

namespace {

std::string Signed(float percent) {
    // A negative number brings its own minus, so just the plus is added: 2.5 becomes +2.5% and -3
    // becomes -3%.
    return Format("{0}{1:0.#}%", percent < 0 ? "" : "+", percent);
}

}  // namespace

NV_COMPONENT(AdditionalItem);

void AdditionalItem::Init(float weight, float rare) {
    m_lblEndWeight->SetText(Signed(weight));
    m_lblEndRare->SetText(Signed(rare));
}

void AdditionalItem::ResetContent(Ref<Node> parent) {
    m_tmContentParent->SetActive(false);
    m_tmContentParent->SetParent(parent);
    m_tmContentParent->SetLocalPosition(kZero);
    m_tmContentParent->SetActive(true);
}

}  // namespace nv
