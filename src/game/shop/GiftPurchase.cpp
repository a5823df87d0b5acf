#include "game/shop/GiftPurchase.h"

#include "game/items/BagViewItemType.h"
#include "game/items/PropCommon.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/player/UserInfo.h"
#include "game/shell/dialogs/ViewTiny_Common.h"

namespace nv::GiftPurchase {
namespace {

constexpr int64_t kNoItem = -9999;

int64_t LastOwned(const std::string& id) {
    int64_t uid = kNoItem;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) {
        if (item.m_strPropID == id) uid = item.m_nPropUID;
    }
    return uid;
}

}  // namespace

void ShowBought(const std::vector<RewardItem>& list, bool) {
    const Ref<ViewTiny_Common> dialog = ViewTiny_Common::InstantiateIt();
    dialog->m_btnA->GetNode().SetActive(false);
    dialog->m_btnAquaA->GetNode().SetActive(true);
    dialog->m_btnAquaB->GetNode().SetActive(true);
    dialog->TitleText("_BuyComplete");
    dialog->ContentText("_Gift_BuySuc");
    dialog->AquaBtnLeftText("_Key_Equipment");
    dialog->AquaBtnRightText("_Bag_Goto");
    dialog->ActAquaJudge = [list](Ref<ViewTiny_Common> self) {
        self->Hide();
        for (const RewardItem& reward : list) {
            const bool equips = !PropCommon::IsExistProp(PropType::PT_Other, reward.m_strItemId) ||
                                PropCommon::IsExistProp(PropType::PT_Drug, reward.m_strItemId);
            const int64_t uid = equips ? LastOwned(reward.m_strItemId) : kNoItem;
            if (uid != kNoItem) UserInfo::Instance().EquipItem(uid);
        }
    };
    dialog->ActJudge1 = [](Ref<ViewTiny_Common> self, bool yes) {
        self->Hide();
        if (yes) ViewTiny_Bag::Instance()->ShowGotoInMy(kNoItem, BagViewItemType::All);
    };
    dialog->Show();
}

}  // namespace nv::GiftPurchase
