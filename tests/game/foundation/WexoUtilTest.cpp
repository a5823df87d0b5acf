/*
 * Covers the shared helpers for dates, count-downs, amounts, labels, layers, places by level and
 * avatar names. Much of it depends on state outside the helpers: the simulated calendar, the
 * loaded language, the game clock and the player's level. The tests therefore set that state
 * before calling, and count-downs are measured from one fixed time where the helper accepts it.
 */
#include <gmock/gmock.h>

#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"
#include "game/shell/LoadedTexts.h"

namespace nv::WexoUtil {
namespace {

const DateTime kNow(2018, 3, 1, 9, 15, 0);

TEST(WexoUtil, ADateThatDoesNotParseIsTheDefaultOne) {
    EXPECT_EQ(StringToDate("abc"), DateTime(2003, 1, 1));
    EXPECT_EQ(GameTimeToDate(kNow, "20:30"), DateTime(2018, 3, 1, 20, 30));
    EXPECT_EQ(GameTimeToDate(kNow, "25:99"), DefaultDate());
    EXPECT_EQ(strServerDateTime(), "0001/01/01");
}

TEST(WexoUtil, UnixTimesFollowTheDevicesZone) {
    // With a zone of +8 hours, 09:15 local is 01:15 UTC, which gives 1519866900. The extra half
    // second is dropped, as are the 999 milliseconds on the way back.
    Calendar::Simulate(kNow.AddSeconds(0.5), TimeSpan(8, 0, 0));
    EXPECT_EQ(GetTimeStamp(), "1519866900");
    EXPECT_EQ(CovertToUtcTime(DateTime::Now()), 1519866900000);
    EXPECT_EQ(ConvertUtcTime(1519866900999), kNow);
    EXPECT_EQ(ConvertIntToDateTimeAsString(1519866900), "2018-03-01  09:15");
}

TEST(WexoUtil, CountDownTexts) {
    // The minutes text folds hours in, so 1:05:03 reads 65:03. The four digits count hours as
    // sixty minutes at most, so 2:05:00 gives 6500. Only the pay text tells a time that is up,
    // 00:00:00, from one that has passed, which is empty.
    const struct {
        TimeSpan left;
        const char *minutes, *inGame, *pay, *digits;
    } kCases[] = {
        {{0, 0, 9}, "00:09", "00:00:09", "00:00:09", "0009"},
        {{1, 5, 3}, "65:03", "01:05:03", "01:05:03", "6503"},
        {{2, 5, 0}, "125:00", "02:05:00", "02:05:00", "6500"},
        {{10, 0, 0}, "600:00", "10:00:00", "10:00:00", "6000"},
        {{0, 0, 0}, "00:00", "00:00:00", "00:00:00", "0000"},
        {{0, 0, -1}, "00:00", "00:00:00", "", "0000"},
        {{-24, 0, 0}, "00:00", "00:00:00", "", "0000"},
    };
    for (const auto& [left, minutes, inGame, pay, digits] : kCases) {
        EXPECT_EQ(TimeLock(kNow + left, kNow), minutes);
        EXPECT_EQ(TimeLock(kNow + left, kNow, true), inGame);
        EXPECT_EQ(TimeLockPayATY(kNow + left, kNow), pay);
        EXPECT_EQ(Join(TimeLockInChose(kNow + left, kNow), ""), digits);
        // This shared flag is left behind by the calls above and is true only while time remains.
        EXPECT_EQ(bCanGoFish, left > TimeSpan());
    }
}

// An offer's count-down keeps its days: a day and more in words, less than a day on the clock.
TEST(WexoUtil, AnOffersCountDownNamesItsDays) {
    LoadShippedTexts(Language::Lan_English);
    // The change to words comes at exactly 24 hours, and the words leave out the seconds. Zero
    // still shows a clock, while a negative time gives no text.
    for (const auto& [left, text] : {std::pair{TimeSpan(5, 7, 9), "05:07:09"},
                                     {TimeSpan(23, 59, 59), "23:59:59"},
                                     {TimeSpan(24, 0, 0), "1d 0h 0m"},
                                     {TimeSpan(2 * 24 + 3, 4, 5), "2d 3h 4m"},
                                     {TimeSpan(0, 0, 0), "00:00:00"},
                                     {TimeSpan(0, 0, -1), ""}}) {
        EXPECT_EQ(OfferTimeLeft(kNow + left, kNow), text);
    }
}

TEST(WexoUtil, CouponsCountAgainstTheGameClock) {
    // Until the server has answered, the game clock reads as the default date.
    LoadShippedTexts(Language::Lan_English);
    // The clock stands at 2003-01-01 00:00:00, so this coupon has two days, three hours and four
    // minutes left. Unlike an offer, a coupon with exactly nothing left has an empty text and is
    // already overdue.
    EXPECT_EQ(ConvertCouponTimer("2003-01-03 03:04:00"), "2d 3h 4m");
    EXPECT_EQ(ConvertCouponTimer("2003-01-01 05:07:09"), "05:07:09");
    EXPECT_EQ(ConvertCouponTimer("2003-01-01"), "");
    EXPECT_TRUE(IsTimeOverDue("2003-01-01"));
    // Coming due means within one day, bound included: one second more is too far off.
    EXPECT_TRUE(IsTimeComingDue("2003-01-02 00:00:00"));
    EXPECT_FALSE(IsTimeComingDue("2003-01-02 00:00:01"));
}

TEST(WexoUtil, ShortensLargeAmounts) {
    // The same amount prints in full here and as 10W once the Chinese texts are loaded, so
    // shortening depends on the language.
    EXPECT_EQ(GetMoney(100'000), "100000");
    LoadShippedTexts(Language::Lan_Chinese);
    // Shortening starts at 100,000. Y is not yet used at 100,000,000, and 250,000,000 gives 2Y
    // because the rest is cut off, not rounded.
    for (const auto& [amount, text] :
         {std::pair{99'999, "99999"}, {100'000, "10W"}, {100'000'000, "10000W"}, {250'000'000, "2Y"}}) {
        EXPECT_EQ(GetMoneyI32(amount), text);
    }
}

TEST(WexoUtil, AShadowIsMadeOnceAndThenRefreshed) {
    const Ref<Node> node = Node::Create("label");
    const Ref<Label> label = node->AddComponent<Label>();
    label->SetDepth(5);
    SetText(label, "abc", false);
    SetTextEffect(label, true, true, true);
    // The shadow is a child label with the same marked-up text, one depth below its owner.
    const Ref<Label> shadow = node->Find<Label>("Shadow");
    EXPECT_EQ(shadow->Text(), "[i][b]abc[/b][/i]");
    EXPECT_EQ(shadow->Depth(), 4);

    SetText(label, "new", false);
    // Asking again must update the existing child. A second one would raise the count, and the
    // reference held here would keep the old text.
    SetTextShadow(label);
    EXPECT_EQ(node->ChildCount(), 1);
    EXPECT_EQ(shadow->Text(), "new");
}

TEST(WexoUtil, LayersReachActiveNodesOnly) {
    const Ref<Node> root = Node::Create("root");
    const Ref<Node> shown = Node::Create("shown", root);
    const Ref<Node> hidden = Node::Create("hidden", root);
    hidden->SetActive(false);
    // This call reaches the inactive child too, but LayerToFish passes it by, so it keeps
    // Layer_Light. Called directly on an inactive node, LayerToFish gives it Layer_UI instead.
    SetLayerRecursively(root, Layer_Light());
    LayerToFish(root);
    EXPECT_EQ(shown->GetLayer(), Layer_Fish());
    EXPECT_EQ(hidden->GetLayer(), Layer_Light());
    LayerToFish(hidden);
    EXPECT_EQ(hidden->GetLayer(), Layer_UI());
}

TEST(WexoUtil, ThePlaceFollowsTheLevel) {
    // Level 0 lies below the first range and gives 9, the same as level 43 above the last one.
    for (const auto& [level, place] : {std::pair{0, 9}, {5, 1}, {6, 2}, {31, 7}, {36, 7}, {42, 8}, {43, 9}}) {
        UserInfo::UserData().SetLevel(level);
        EXPECT_EQ(GetSceneIndexByLevel(), place) << level;
    }
}

TEST(WexoUtil, AvatarNamesConvertBothWays) {
    // The last number runs to 14 and the middle one to 3. So 15 = 14 + 1 becomes 02_01, 42 = 3 *
    // 14 is the last of the first group, and 43 opens the second.
    for (const auto& [icon, sprite] : {std::pair{"f5", "Fish_01_01_05"},
                                       {"f15", "Fish_01_02_01"},
                                       {"f42", "Fish_01_03_14"},
                                       {"f43", "Fish_02_01_01"}}) {
        EXPECT_EQ(AvatarToUse(icon), sprite);
        EXPECT_EQ(AvatarToSave(sprite), icon);
    }
    // Empty, malformed, negative and too large names fall back to the first avatar.
    for (const char* bad : {"", "x5", "fish", "f-3", "f99999"}) EXPECT_EQ(AvatarToUse(bad), "Fish_01_01_01");
}

}  // namespace
}  // namespace nv::WexoUtil
