#include "game/items/windows/ViewTiny_Bag.h"

#include "engine/core/NotYet.h"
#include "game/shell/framework/SingleView.h"

namespace nv {

NV_COMPONENT(ViewTiny_Bag);

Ref<ViewTiny_Bag> ViewTiny_Bag::Instance() {
    return SingleView<ViewTiny_Bag>::Instance();
}

std::vector<StoreItemPtr> ViewTiny_Bag::GetItemDataFromShop(BagViewItemType) {
    NotYet("ViewTiny_Bag::GetItemDataFromShop");
    return {};
}

void ViewTiny_Bag::Show() {
    NotYet("ViewTiny_Bag::Show");
    ActOut();
}

void ViewTiny_Bag::ShowGotoInMy(int64_t, BagViewItemType) {
    NotYet("ViewTiny_Bag::ShowGotoInMy");
    ActOut();
}

void ViewTiny_Bag::ShowGotoInShop(int64_t, BagViewItemType) {
    NotYet("ViewTiny_Bag::ShowGotoInShop");
    ActOut();
}

void ViewTiny_Bag::ShowGotoInShop(std::string_view, BagViewItemType, int64_t) {
    NotYet("ViewTiny_Bag::ShowGotoInShop");
    ActOut();
}

void ViewTiny_Bag::Exit() {
    NotYet("ViewTiny_Bag::Exit");
}

void ViewTiny_Bag::TryMark() {
    NotYet("ViewTiny_Bag::TryMark");
}

void ViewTiny_Bag::EquipInitialize() {
    NotYet("ViewTiny_Bag::EquipInitialize");
}

void ViewTiny_Bag::SetDetailData(StoreItemPtr) {
    NotYet("ViewTiny_Bag::SetDetailData");
}

}  // namespace nv
