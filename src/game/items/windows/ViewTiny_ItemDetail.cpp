/*
 * Builds a detail popup for an item known only by its ID. Init creates a temporary item from the
 * tables, puts the given attributes and count on it, and lets an info block draw it; special cases
 * then overwrite single lines of that block. OnJudge is the common way out for the button and for
 * escape.
 */
#include "game/items/windows/ViewTiny_ItemDetail.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/ui/Label.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/BagViewItemType.h"
#include "game/items/ItemTexts.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewInner_ItemInfo.h"
#include "game/items/windows/ViewItem_CommonItem.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"

namespace nv {

namespace {

constexpr float kCloseLockSeconds = 0.2f;

}  // namespace

NV_COMPONENT(ViewTiny_ItemDetail);

void ViewTiny_ItemDetail::OnCreate() {
    IView_Tiny::OnCreate();
    bDestroyOnClose = true;
    m_btnJudge->onClick.Set(this, &ViewTiny_ItemDetail::OnJudge);
}

void ViewTiny_ItemDetail::Init(std::string_view strItemID, int iCount1, int iCount2,
                               std::string strItemAttr) {
    using Block = ViewInner_ItemInfo;
    const auto item = std::make_shared<StoreBaseItem>(StoreBaseItem::CreateStoreItemData(strItemID));
    item->m_strPropAttr = std::move(strItemAttr);
    // A count of 0 or less leaves the amounts that CreateStoreItemData set.
    if (iCount1 > 0) item->m_nHaveAmount = item->m_nBuyAmount = item->m_nNaiJiu = iCount1;
    ShowFace(*item);
    m_lblItemName->SetText(item->m_strQuanCheng);

    // Given attributes mean a concrete item, drawn as in the bag; otherwise it is drawn as in the
    // shop.
    const bool rolled = !item->m_strPropAttr.empty();
    const Ref<Block> block = Block::Create(m_tmInfoContainer);
    block->Set(item, rolled ? BagViewType::Bag : BagViewType::Shop);
    ItemWindows::ShowLines(m_lblArrRodOption, ItemTexts::ExtraAttributes(*item),
                           StoreInfo::GradeColor(item->m_nGrade));
    // Gear not yet rolled has no attribute lines, so a text built from its grade stands in.
    if (!rolled && item->IsRodOrReel() && item->m_nGrade > 0) {
        block->m_lblModeArr1[Block::OptionCount]->SetText(
            LocalizationFish::Get("*B1_Option_Property", item->m_nGrade));
    }
    // Comes after Set, which would otherwise replace the range. Both ends must be above 0.
    if (iCount1 > 0 && iCount2 > 0) {
        block->m_lblModeArr1[Block::Durability]->SetText(ItemTexts::CountRange(iCount1, iCount2));
        block->m_lblModeArr2[Block::Count]->SetText(ItemTexts::CountRange(iCount1, iCount2));
    }
}

void ViewTiny_ItemDetail::ShowFace(const StoreBaseItem& item) {
    const std::string& id = item.m_strPropID;
    m_face->Init(item.m_strTuBiao, item.m_viewItemType == BagViewItemType::Etc ? 0 : item.m_nGrade);
    m_face->ShowFrame(!GameData::IsGold(id) && !GameData::IsCash(id) && !GameData::IsEnergy(id));
}

void ViewTiny_ItemDetail::In() {
    IView_Tiny::In();
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ViewTiny_ItemDetail::OnTinyEscape() {
    ItemWindows::Play(UI_SOUND::PublicOut);
    OnJudge();
}

void ViewTiny_ItemDetail::OnJudge() {
    ItemWindows::Play(UI_SOUND::PublicOut);
    ViewMask::LockSecond(kCloseLockSeconds);
    // Called before Out, while the window passed along still exists, as closing destroys it.
    m_actJudge(this);
    Out();
}

}  // namespace nv
