/*
 * Decides what a player sees after losing a fight. ChoosePanel picks one panel from the way the
 * line broke and from how the player's damage compares with what was needed; ChooseLinks goes
 * through a list of candidates in order of priority and keeps the first that apply. Both lean on
 * GetUserLevel, which reduces the level to a band, and on CurrentBand, which gives that band's
 * packs and line length. Purchases are looked up in the save at each call, so a pack bought in
 * between changes the next answer.
 */
#include "game/fishing_ui/FailAdvice.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Random.h"
#include "game/foundation/WexoUtil.h"
#include "game/foundation/tables/GameData.h"
#include "game/items/EquipInfo.h"
#include "game/items/PropCommon.h"
#include "game/items/StoreBaseItem.h"
#include "game/items/windows/ViewTiny_Bag.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BetaMode.h"

namespace nv::FailAdvice {
namespace {

using LineBreak = TargetFishInfo::LineBreak;

constexpr int kGoodGrade = 3;
constexpr int kWellUpgraded = 7;
constexpr int kChestsHelpUpToGrade = 4;

// Rows of the gift table. A band's failure pack has the band's number.
constexpr int kTengLongGift = 33;
constexpr int kTengLongTwoGift = 34;
constexpr int kNewcomerGift = 60;

// What is advised in one level band.
struct Band {
    int longLine;
    Panel pack;
    // Pointers to members, so that one table row can name the flag to read and the flag itself is
    // looked up in the current save.
    bool SaveData_UserInfo::* packBought;
    bool SaveData_UserInfo::* failurePackBought;
    const char* failurePackTitle;
};

Band CurrentBand() {
    using Save = SaveData_UserInfo;
    switch (GetUserLevel()) {
        case kFirstBand:
            return {165, Panel::TengLongPack, &Save::m_bTengLongGift, &Save::m_bGiftBuy_GameFail_1,
                    "_FailChest_ProductTitle1"};
        case kSecondBand:
            return {280, Panel::TengLongTwoPack, &Save::m_bTengLongTwoGift, &Save::m_bGiftBuy_GameFail_16,
                    "_FailChest_ProductTitle2"};
        default:
            // In the last band the pack on the panel is the failure pack itself, hence the same
            // flag twice.
            return {490, Panel::FailurePack, &Save::m_bGiftBuy_GameFail_31, &Save::m_bGiftBuy_GameFail_31,
                    "_FailChest_ProductTitle3"};
    }
}

// Offers the band's pack until it is bought, and the given panel from then on.
Panel PackOr(Panel ifBought) {
    const Band band = CurrentBand();
    return UserInfo::UserData().*band.packBought ? ifBought : band.pack;
}

Panel FishPullBreak(double own, double needed) {
    const int level = UserInfo::UserData().Level();
    // Enough damage means that strength was not the problem, and up to level 5 nothing is sold or
    // pushed, so both get a tip.
    if (own > needed || level <= 5) return Panel::Tip;
    if (level <= 9) return own > needed * 0.5 ? Panel::Tip : PackOr(Panel::Tip);
    // At level 12 with 40 damage of 100 needed, about three draws in ten give a tip. The others
    // find 40 below the half, 50, and give the pack, or the upgrade panel once the pack is bought.
    // With 60 damage they would go straight to the upgrade panel.
    if (level < kSecondBand) {
        if (Random::Range(0, 10) < 3) return Panel::Tip;
        return own > needed * 0.5 ? Panel::Upgrade : PackOr(Panel::Upgrade);
    }
    // From the second band on, the limit for a pack falls to three tenths: 40 of 100 is enough to
    // be sent to upgrading or refitting, at even odds.
    if (own > needed * 0.3) return Random::Range(0, 2) == 0 ? Panel::Upgrade : Panel::Refit;
    return PackOr(Panel::Upgrade);
}

Panel FishRunAway(double own, double needed) {
    // Too little damage comes first, and only a player who is strong enough is judged by the line.
    // At level 20 a base length of 250 is short of the band's 280 and gives the line panel; 280 or
    // more gives a tip.
    if (own <= needed) return PackOr(Panel::Upgrade);
    return EquipInfo::GetCurEquip().m_nLineBaseLen >= CurrentBand().longLine ? Panel::Tip : Panel::Line;
}

// The best line in the bag that is of this band. Lines of the first band never count.
const GeneralProp* GetBagLineInfo(int band) {
    constexpr int kLowestLevel = 3;
    const GeneralProp* best = nullptr;
    int bestGrade = 0;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) {
        const PropData_Line* row = PropCommon::GetPropLine(item.m_strPropID);
        // Bands are numbered 1, 16 and 31 and a line must match its band exactly, so this lower
        // limit shuts out just the first one.
        if (!row || row->m_nLv != band || row->m_nLv < kLowestLevel) continue;
        // On equal stars the line found first stays.
        if (best && row->m_nStar <= bestGrade) continue;
        // Points into the save's own list, so the result must be used before that list changes.
        best = &item;
        bestGrade = row->m_nStar;
    }
    return best;
}

std::optional<Link> LineLink() {
    const int band = GetUserLevel();
    std::string recommended;
    for (const StoreItemPtr& cell : ViewTiny_Bag::GetItemDataFromShop(BagViewItemType::Line)) {
        // The search goes on after a match, so the last fitting line in the shop is the one
        // recommended.
        if (cell->m_nLv == band && cell->m_nGrade == kGoodGrade) recommended = cell->m_strPropID;
    }
    const PropData_Line* equipped = PropCommon::GetPropLine(EquipInfo::m_strLastLineID());
    if (EquipInfo::m_strLastLineID() == recommended) return std::nullopt;
    // Another line of the band with at least the recommended grade is as good, so no link is
    // needed.
    if (equipped && equipped->m_nLv == band && equipped->m_nStar >= kGoodGrade) return std::nullopt;

    // A line already in the bag is offered before one that has to be bought.
    if (const GeneralProp* owned = GetBagLineInfo(band))
        return Link{LinkKind::EquipLine, "_Fail_EquipLine", "line", owned->m_strPropID, owned->m_nPropUID};
    return Link{LinkKind::BuyLine, "_Fail_BuyLine", "line", recommended};
}

// How far the equipped rod and reel have been upgraded.
struct Gear {
    // The two upgrade counts have initializers of their own, which run before this body, so they
    // can be compared here. An item without a table row counts as fully upgraded, which keeps it
    // from being suggested.
    Gear() {
        const PropData_Rod* rodRow = PropCommon::GetPropRod(EquipInfo::m_strLastRodID());
        const PropData_Reel* reelRow = PropCommon::GetPropReel(EquipInfo::m_strLastReelID());
        isRodAtMost = !rodRow || rod == rodRow->m_nRodMaxUpgNum;
        isReelAtMost = !reelRow || reel == reelRow->m_nReelMaxUpgNum;
        chestsWouldHelp =
            rodRow && reelRow && std::max(rodRow->m_nStar, reelRow->m_nStar) <= kChestsHelpUpToGrade;
    }

    // The weaker of the two decides: a rod at 9 with a reel at 6 is not enough.
    bool IsWellUpgraded() const { return std::min(rod, reel) >= kWellUpgraded; }

    int rod = EquipInfo::GetCurEquipUPG(PropType::PT_Rod);
    int reel = EquipInfo::GetCurEquipUPG(PropType::PT_Reel);
    bool isRodAtMost = false;
    bool isReelAtMost = false;
    bool chestsWouldHelp = false;
};

Link UpgradeLink(bool isReel) {
    return {isReel ? LinkKind::UpgradeReel : LinkKind::UpgradeRod, "_Fail_UpgradeEquip", "up"};
}

std::optional<Link> FirstUpgradeLink() {
    const Gear gear;
    if (gear.IsWellUpgraded() || gear.isRodAtMost) return std::nullopt;
    // The one that lags behind is suggested, and the rod on a tie: rod 5 and reel 3 gives the
    // reel, 4 and 4 the rod.
    return UpgradeLink(gear.rod > gear.reel && !gear.isReelAtMost);
}

// Begins where FirstUpgradeLink ends, at 7 upgrades on both, so the two never offer a link
// together. Being the last candidate, it appears only if a slot is left.
std::optional<Link> SecondUpgradeLink() {
    const Gear gear;
    if (!gear.IsWellUpgraded() || (gear.isRodAtMost && gear.isReelAtMost)) return std::nullopt;
    return UpgradeLink(gear.rod > gear.reel);
}

bool IsWorthOffering(int gift) {
    // A gift without a table row is not offered.
    const GiftData* row = GameData::GetGiftData(gift);
    return row && WexoUtil::GiftCompareToUser(*row);
}

std::optional<Link> NewcomerPackLink() {
    if (GetUserLevel() != kFirstBand || UserInfo::UserData().m_GiftBuy_FristGift ||
        !IsWorthOffering(kNewcomerGift))
        return std::nullopt;
    return Link{LinkKind::NewcomerPack,
                BetaMode::SDKMode == eSDKMode::C_One ? "_Gift_NewHand" : "_Gift_SuperBig", "iconNewBie"};
}

// The band's pack is sold once: bought, at home or here, it is offered no more. Whether it would still suit
// the player cannot bring it back, as every pack suits every player.
std::optional<Link> FailurePackLink() {
    if (IsFailurePackBought()) return std::nullopt;
    return Link{LinkKind::FailurePack, FailurePackTitle(), "FailedICON"};
}

std::optional<Link> ExperiencePackLink() {
    if (!UserInfo::Instance().NonePayUser(true)) return std::nullopt;
    return Link{LinkKind::ExperiencePack, "_Gift_Exprence", "Head_5"};
}

std::optional<Link> TengLongPackLink() {
    if (GetUserLevel() == kFirstBand && IsWorthOffering(kTengLongGift)) {
        // When the first pack suits the player but may not be shown, the search ends here and does
        // not go on to the second pack.
        if (!UserInfo::Instance().TengLongGiftShowCtrl(true)) return std::nullopt;
        return Link{LinkKind::TengLongPack, "_TengLong_Name", "TengLongIcon"};
    }
    if (GetUserLevel() == kThirdBand || UserInfo::UserData().m_bTengLongTwoGift ||
        !IsWorthOffering(kTengLongTwoGift))
        return std::nullopt;
    return Link{LinkKind::TengLongPack, "_Gift_TengLongTwo", "ShengLong"};
}

std::optional<Link> ChestLink() {
    if (!Gear().chestsWouldHelp) return std::nullopt;
    return Link{LinkKind::Chest, "_MainView_Gacha", "menuChest"};
}

std::optional<Link> DrinkLink() {
    const auto isDamageDrink = [](const PropData_Other* row) { return row && row->m_strID == kDamageDrink; };
    // A drink already in effect needs no link. Entries can be null, which the test above allows
    // for.
    if (std::ranges::any_of(EquipInfo::GetCurDrugProps(), isDamageDrink)) return std::nullopt;
    if (const GeneralProp* owned = UserInfo::Instance().FindItem(kDamageDrink))
        return Link{LinkKind::EquipDrink, "_Fail_EquipSuger", "drug", kDamageDrink, owned->m_nPropUID};
    return Link{LinkKind::BuyDrink, "_Fail_BuySuger", "drug"};
}

}  // namespace

Panel ChoosePanel(LineBreak why, float ownDamage, float neededDamage) {
    switch (why) {
        case LineBreak::PullLow: return Panel::Tip;
        // Both are rounded up before they are compared, so 10.2 against 10.7 becomes 11 against
        // 11, which does not count as stronger.
        case LineBreak::PullHigh: return FishPullBreak(std::ceil(ownDamage), std::ceil(neededDamage));
        case LineBreak::BeyondLineLen: return FishRunAway(std::ceil(ownDamage), std::ceil(neededDamage));
        case LineBreak::None: break;
    }
    return Panel::None;
}

// Candidates past the last slot are not asked, since asking starts the experience pack's three days.
std::vector<Link> ChooseLinks() {
    std::vector<Link> links;
    // The order is the priority. If the line, the upgrade and the newcomer pack all apply, the
    // slots are full and the rest are skipped.
    for (const auto candidate :
         {LineLink, FirstUpgradeLink, NewcomerPackLink, FailurePackLink, ExperiencePackLink, TengLongPackLink,
          ChestLink, DrinkLink, SecondUpgradeLink}) {
        if (std::optional<Link> link = candidate()) links.push_back(std::move(*link));
        if (std::ssize(links) == kLinkSlots) break;
    }
    return links;
}

// Returns the first level of the band and not the level itself, so level 20 gives 16. The line
// tables use the same numbers, which is why LineLink can compare the two directly.
int GetUserLevel() {
    const int level = UserInfo::UserData().Level();
    return level < kSecondBand ? kFirstBand : level < kThirdBand ? kSecondBand : kThirdBand;
}

const char* FailurePackTitle() {
    return CurrentBand().failurePackTitle;
}

bool IsFailurePackBought() {
    // The call and the member access bind tighter than the pointer-to-member operator, so the
    // band's flag is chosen first and then read from the save.
    return UserInfo::UserData().*CurrentBand().failurePackBought;
}

bool IsPackBought(LinkKind kind) {
    const SaveData_UserInfo& save = UserInfo::UserData();
    switch (kind) {
        case LinkKind::NewcomerPack: return save.m_GiftBuy_FristGift;
        case LinkKind::FailurePack: return IsFailurePackBought();
        case LinkKind::ExperiencePack: return save.m_GiftBuy_ExperienceGift;
        case LinkKind::TengLongPack:
            return GetUserLevel() == kFirstBand ? save.m_bTengLongGift : save.m_bTengLongTwoGift;
        default: return false;
    }
}

}  // namespace nv::FailAdvice
