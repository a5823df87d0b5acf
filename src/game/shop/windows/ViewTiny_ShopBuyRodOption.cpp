/*
 * Shows a new piece of gear, compares its damage with the piece in use, and reveals its extra
 * attributes in turn. In starts the routine Present, which fills everything through ShowItem and
 * then lets ShowViewType replace the captions and, for Baptize, some values. The close button is
 * disabled until the reveal has ended. Both buttons and the escape key leave through Answer, which
 * tells the owner before the window goes.
 */
#include "game/shop/windows/ViewTiny_ShopBuyRodOption.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/tween/Tween.h"
#include "game/foundation/WexoUtil.h"
#include "game/items/EquipAbilityInfo.h"
#include "game/items/EquipInfo.h"
#include "game/items/ItemTexts.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/StoreInfo.h"
#include "game/items/windows/ItemWindows.h"
#include "game/items/windows/ViewInner_BagItemInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/quests/QuestMarkCtrl.h"
#include "game/quests/RenwuSystemManager.h"
#include "game/shell/framework/InputHold.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

namespace {

// The least depth; In keeps a higher one.
constexpr int kDepth = 37;
constexpr Vec3 kQuestMarkAt{0, 34, 0};
constexpr float kPauseSeconds = 0.2f;
constexpr float kLineSeconds = 0.5f;
constexpr float kLineInterval = 0.3f;

// Both are text keys. An empty description leaves that label without a caption.
struct Captions {
    const char* button;
    const char* description;
};

// By ViewType.
constexpr std::array<Captions, 7> kCaptions{{{"_Shop_Equip", "_RodOption_Buy_Desc"},
                                             {"_Shop_Equip", "_RodOption_Buy_Desc"},
                                             {"_Btn_Again", "_RodOption_Chest_Desc"},
                                             {"_Btn_Sure", "_RodOption_Chest_Desc"},
                                             {"_Shop_Baptize", ""},
                                             {"_Buy", ""},
                                             {"_Btn_Sure", ""}}};

// An empty slot does no damage.
int BaseDamage(const PropData* row, PropType kind, std::string_view attributes, int upgrade) {
    // The ability object is local, so each call measures one piece by itself.
    EquipAbilityInfo ability;
    ability.EquipProp(row, kind, attributes, upgrade);
    // Every kind other than a rod is read as a reel, so callers should pass only these two.
    return kind == PropType::PT_Rod ? ability.m_nRodBaseDMG : ability.m_nReelBaseDMG;
}

}  // namespace

NV_COMPONENT(ViewTiny_ShopBuyRodOption);

void ViewTiny_ShopBuyRodOption::OnCreate() {
    IView_Tiny::OnCreate();
    Instance = this;
    bDestroyOnClose = true;
    // Both buttons share one handler, and the bound value tells it which was pressed.
    m_btnYes->onClick.Set(this, &ViewTiny_ShopBuyRodOption::Answer, true);
    m_btnClose->onClick.Set(this, &ViewTiny_ShopBuyRodOption::Answer, false);
}

void ViewTiny_ShopBuyRodOption::Show() {
    ViewEffectCtrl::Show_TinyA1(this);
    ItemWindows::Play(UI_SOUND::PublicIn);
}

void ViewTiny_ShopBuyRodOption::In() {
    IView_Tiny::In();
    // Over the bag's own panels, and over any popup that opened it.
    SetPanelDepth(std::max(kDepth, GetPanel() ? GetPanel()->Depth() : kDepth));
    // Present reads the public members, so they must be filled in before this point.
    StartRoutine(Present());
}

Routine ViewTiny_ShopBuyRodOption::Present() {
    {
        // Lives to the end of this inner block, through all the waits in it, and is released
        // before the ending is shown, also when the loop breaks early.
        const InputHold hold;
        m_btnClose->SetIsEnabled(false);
        ShowItem();
        // Must follow ShowItem, because for Baptize it overwrites the name, durability and damage
        // written there.
        ShowViewType();
        co_await Seconds(kPauseSeconds);
        for (const Ref<Label> line : m_lblRodOptionArr) {
            // The first empty label ends the reveal, so an item without attributes goes straight
            // to the ending after the pause.
            if (line->Text().empty()) break;
            TweenY(line->GetNode(), 0, kLineSeconds);
            TweenAlpha(line->GetNode(), 1, kLineSeconds);
            // Shorter than the tweens, so the lines overlap: with three of them they start at
            // about 0.2, 0.5 and 0.8 seconds, and the ending appears at about 1.1.
            co_await Seconds(kLineInterval);
            ItemWindows::Play(UI_SOUND::RandomAttr);
        }
    }
    m_ending->SetActive(true);
    m_btnClose->SetIsEnabled(true);
    if (QuestMarkCtrl::AskCareOf_EquipEquip(m_item_id))
        WexoUtil::LoadQuestMark(m_btnYes->GetNode(), kQuestMarkAt);
    RenwuSystemManager::Instance().Refresh_ItemBuy(m_item_id);
}

void ViewTiny_ShopBuyRodOption::ShowItem() {
    const bool isGear = PropCommon::IsRodOrReel(m_item_id);
    // Anything that is not a rod or reel gets a default item: its name still comes from the id,
    // but icon, grade and durability are the defaults.
    StoreBaseItem item = isGear ? StoreBaseItem::CreateStoreItemData(m_item_id) : StoreBaseItem();
    // Has to be set before ExtraAttributes reads the item below.
    item.m_strPropAttr = m_rodoption;
    const Color color = StoreInfo::GradeColor(item.m_nGrade);

    m_face->Init(item.m_strTuBiao, item.m_nGrade);
    m_lblEquipName->SetText(PropCommon::DisplayPropName(m_item_id, 0));
    m_lblEquipName->SetColor(color);
    // The maximum stands in both places because a new piece is at full durability.
    WexoUtil::SetText(m_lblDuration, "_Shop_Duration_Rod", true, item.m_nMaxNaiJiu, item.m_nMaxNaiJiu);
    ItemWindows::ShowLines(m_lblRodOptionArr, ItemTexts::ExtraAttributes(item), color);
    // The lines start invisible; Present fades them in one at a time.
    for (const Ref<Label>& line : m_lblRodOptionArr) line->SetAlpha(0);
    if (!isGear) return;

    const PropType kind = PropCommon::TryType(m_item_id);
    ShowDamage(kind, 0);
    ShowComparison(kind);
}

void ViewTiny_ShopBuyRodOption::ShowDamage(PropType kind, int upgrade) {
    // Reads m_storeBaseItem, not the item built in ShowItem, so the owner must have set that
    // pointer whenever the item is a rod or reel.
    m_lblDamage->SetText(PropCommon::AttrText_RodReel(kind, *m_storeBaseItem, upgrade, true));
}

void ViewTiny_ShopBuyRodOption::ShowComparison(PropType kind) {
    // The piece in use counts with its own attributes and upgrades, while the new one is taken at
    // upgrade 0.
    const int inUse = BaseDamage(EquipInfo::GetCurProp(kind), kind, EquipInfo::GetCurEquipAttr(kind),
                                 EquipInfo::GetCurEquipUPG(kind));
    const int gain = BaseDamage(PropCommon::GetPropItem(kind, m_item_id), kind, m_rodoption, 0) - inUse;
    if (gain > 0) m_lblCompare->SetText(Format("{0}+{1}", StoreInfo::strDiffPlus, gain));
    // A negative number brings its own minus sign, so this format adds none: 85 against 100 gives
    // -15, where 120 against 100 gives +20 above. At equal damage the label is left alone.
    if (gain < 0) m_lblCompare->SetText(Format("{0}{1}", StoreInfo::strDiffMinus, gain));
}

void ViewTiny_ShopBuyRodOption::ShowViewType() {
    // The table is indexed by the enum's value, so a new ViewType needs its row at the same
    // position; at() throws if the row is missing.
    const Captions& captions = kCaptions.at(static_cast<std::size_t>(m_ViewType));
    m_btnYes->SetText(captions.button, true);
    WexoUtil::SetText(m_lblBuySuccessDes, captions.description);
    if (m_ViewType != ViewType::Baptize) return;

    m_lblEquipName->SetText(PropCommon::DisplayPropName(m_strPropQuanCheng, 0));
    WexoUtil::SetText(m_lblDuration, "_Shop_Duration_Rod", true, m_iCurDuration, m_iMaxDuration);
    // The rod flag wins if both are set. With neither, the damage text from ShowItem stays.
    if (m_bPropRod || m_bPropReel) ShowDamage(m_bPropRod ? PropType::PT_Rod : PropType::PT_Reel, m_iUpgrade);
}

void ViewTiny_ShopBuyRodOption::Answer(bool confirmed) {
    // The owner hears the answer while the window is still open, ahead of m_actHide and Out.
    m_delegateEvent(confirmed);
    // Declining in the bag or the store puts the prices back on the item panel's buttons.
    if (!confirmed && UISceneManager::IsBagOrStore() && ViewInner_BagItemInfo::Instance)
        ViewInner_BagItemInfo::Instance->ShowPriceOnBuyButtons();
    ItemWindows::Play(UI_SOUND::PublicOut);
    m_actHide();
    Out();
}

}  // namespace nv
