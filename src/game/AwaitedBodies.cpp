// Seams for functions that are declared and not yet defined. They are weak: the real body wins as soon as it
// exists, and its entry here can then go.

#include "engine/core/NotYet.h"
#include "game/handbook/HandBookInfo.h"
#include "game/platform/AndroidPluginSdk.h"
#include "game/platform/DataCollect.h"
#include "game/platform/DataEyeSDK.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"
#include "game/quests/AchievementInfo.h"
#include "game/quests/RenwuItem.h"
#include "game/quests/RenwuSystemManager.h"

namespace nv {

using Text = const std::string&;

// The weak attribute belongs on these definitions. On the declaration in a shared header it would
// make the real body weak as well, and the linker would no longer have a clear winner.
[[gnu::weak]] void AchievementInfo::Read(const JSONObject&) {
    NotYet("AchievementInfo::Read");
}

[[gnu::weak]] void AchievementInfo::RefreshAchvDamageUp(int) {
    NotYet("AchievementInfo::RefreshAchvDamageUp");
}

[[gnu::weak]] void AchievementInfo::SetDefaltData() {
    NotYet("AchievementInfo::SetDefaltData");
}

// Adds nothing to the object, so whatever is saved through it lacks this data.
[[gnu::weak]] void AchievementInfo::Write(JSONObject&) const {
    NotYet("AchievementInfo::Write");
}

[[gnu::weak]] int AndroidPluginSdk::GetFreeSpace(bool) {
    NotYet("AndroidPluginSdk::GetFreeSpace");
    // The same number for either argument; no storage is measured.
    return 1024;
}

[[gnu::weak]] std::string AndroidPluginSdk::GetIMEI() {
    NotYet("AndroidPluginSdk::GetIMEI");
    // Callers get an empty string, not an identifier.
    return {};
}

// Text stands for `const std::string&`. A seam has to repeat the declared parameter types exactly,
// so a changed declaration stops it from compiling until it is changed too.
[[gnu::weak]] void DataCollect::_CouponDrop(Text, Text, Text, Text, Text, Text) {
    NotYet("DataCollect::_CouponDrop");
}

[[gnu::weak]] void HandBookInfo::InitHandBookDataInfo() {
    NotYet("HandBookInfo::InitHandBookDataInfo");
}

[[gnu::weak]] QuestData* RenwuItem::Data() const {
    NotYet("RenwuItem::Data");
    // Callers have to test for null before they use the quest.
    return nullptr;
}

[[gnu::weak]] QuestList RenwuSystemManager::TakeQuestDaily_RandomOfLevel(std::string_view) {
    NotYet("RenwuSystemManager::TakeQuestDaily_RandomOfLevel");
    // A value-initialised list, whatever level is asked for.
    return {};
}

[[gnu::weak]] void UmengSDK::GetVirtualProp(std::string_view, int, double, VirMoneySource) {
    NotYet("UmengSDK::GetVirtualProp");
}

[[gnu::weak]] void AchievementInfo::RefreshAchvKingBoxTen() {
    NotYet("AchievementInfo::RefreshAchvKingBoxTen");
}

// The name passed to NotYet is a plain string, so renaming a function means changing it by hand.
[[gnu::weak]] void DataEyeSDK::BuyItem(Text, int, int, Text, Text) {
    NotYet("DataEyeSDK::BuyItem");
}

[[gnu::weak]] void DataEyeSDK::ConsumeItem(Text, int, Text) {
    NotYet("DataEyeSDK::ConsumeItem");
}

[[gnu::weak]] void DataEyeSDK::GetItem(Text, int, Text) {
    NotYet("DataEyeSDK::GetItem");
}

[[gnu::weak]] void DataEyeSDK::OnEvent(Text, Text) {
    NotYet("DataEyeSDK::OnEvent");
}

[[gnu::weak]] void DataEyeSDK::SetLevel(int) {
    NotYet("DataEyeSDK::SetLevel");
}

// A real body in a static library does not replace a seam by itself: the weak definition already
// satisfies the linker, which then has no reason to fetch the library's object file.
[[gnu::weak]] void RenwuSystemManager::UpdateQuest_AquaAddSlot(std::string_view) {
    NotYet("RenwuSystemManager::UpdateQuest_AquaAddSlot");
}

[[gnu::weak]] void RenwuSystemManager::UpdateQuest_AquaBuy(std::string_view) {
    NotYet("RenwuSystemManager::UpdateQuest_AquaBuy");
}

[[gnu::weak]] void UmengSDK::GetVirtualMoney(double, VirMoneySource) {
    NotYet("UmengSDK::GetVirtualMoney");
}

// The arguments are dropped, so no spending is reported from here.
[[gnu::weak]] void UmengSDK::UseVirtualMoney(std::string_view, int, double) {
    NotYet("UmengSDK::UseVirtualMoney");
}

}  // namespace nv
