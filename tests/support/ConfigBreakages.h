// Mistakes in the live configuration that once passed the start and reached the shop or the bag: each one a
// change of the shipped file, and the setting that the start must name at the changed line.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace nv {

// The table fills these four by position, and all are of one type, so a swapped `from` and `to`
// would still compile and only show when Break() finds no match. Each points at a string literal,
// which lives as long as the program: an entry owns nothing and can be copied or kept freely.
struct ConfigBreakage {
    // Words for whoever reads a failed test: Break() neither searches for it nor puts it into its
    // exception. It holds spaces and apostrophes, so it cannot serve unchanged as the name of a
    // GoogleTest parameter, which takes only letters, digits and underscores.
    const char* name;
    // Matched byte for byte, with its quotes, spaces and case, so even a new layout of the shipped
    // file can lose it: one entry runs over a line break and the indentation after it. A number at
    // the end matches as a prefix too. `"CurrentPrice": 12` would also be found in
    // `"CurrentPrice": 128`, and its change to -12 would then make -128, so the text must be long
    // enough to meet the wanted place first.
    const char* from;  // the first of it in the shipped file
    const char* to;
    // Mostly the path of the setting, with indexes from 0, and then its new value: whoever changes
    // `to` from -5 to -6 must change "price is -5" here too. Several entries stop in the middle of
    // a sentence, such as "end_time runs from", so they can be looked for in a message but not
    // compared with the whole of it. The number 1e400 fails while the JSON is parsed, before there
    // is any setting to name, so its entry holds the parser's error instead.
    const char* setting;  // as the start names it, after "file:line: "
};

// Each entry is made alone on the shipped text: four of them change the same price of 5, and after
// one the others would find nothing. Many values sit just past a limit. 21474837 yuan are
// 2147483700 fen, above the 2147483647 that a 32-bit int holds, while 21474836 yuan would still
// fit. 0.004 yuan are 0.4 fen, which come to 0. 1e39 fits a double but not a float, which ends
// near 3.4e38, and 1e400 fits neither. Keep such values close to their limit when changing them,
// or the entry no longer tests the edge.
inline constexpr ConfigBreakage kConfigBreakages[] = {
    {"a fail gift of a price below none", R"("name": "FaildGift", "price": 5)",
     R"("name": "FaildGift", "price": -5)", "activities.giftprice[0].price is -5"},
    {"a fail gift for nothing", R"("name": "FaildGift", "price": 5)", R"("name": "FaildGift", "price": 0)",
     "activities.giftprice[0].price is 0"},
    {"an offer of a price below none", R"("price": 60, "baseCount": 120)",
     R"("price": -60, "baseCount": 120)", "activities.payactivitys[0].price is -60"},
    {"an offer on a product that the tables lack", R"("name": "jewel_60_ol")", R"("name": "jewel_61_ol")",
     "activities.payactivitys[0].name is jewel_61_ol, which is no jewel pack"},
    {"an offer that ends before it starts", R"("end_time": "2099-12-31 23:59:59")",
     R"("end_time": "2019-12-31 23:59:59")", "activities.payactivitys[0].end_time runs from"},
    {"a money pack of the gift store below none", R"("CurrentPrice": 12)", R"("CurrentPrice": -12)",
     "activities.activityCommon.listGiftStoreInfo[1].CurrentPrice is -12"},
    {"a pack's count below none", R"("m_iCount": 50, "m_strItemId": "Bait_0100_01")",
     R"("m_iCount": -50, "m_strItemId": "Bait_0100_01")",
     "activities.activityCommon.listGiftStoreInfo[0].ListPropRewardConfig[1].m_iCount is -50"},
    {"a reward of a kind that the game does not grant",
     R"("m_iRewardType": 1, "m_iCount": 20000, "m_strItemId": "Ie_gold_01")",
     R"("m_iRewardType": 9, "m_iCount": 20000, "m_strItemId": "Ie_gold_01")",
     "activities.activityCommon.listGiftStoreInfo[0].ListPropRewardConfig[2].m_iRewardType is 9"},
    {"a pack's item that the tables lack", R"("m_strItemId": "Rod_0019_01")",
     R"("m_strItemId": "Rod_9999_01")",
     "activities.activityCommon.listGiftStoreInfo[0].ListPropRewardConfig[0].m_strItemId is Rod_9999_01"},
    {"a pack that ends before it starts", R"("EndTime": "2027-12-31 23:59:59")",
     R"("EndTime": "2019-12-31 23:59:59")",
     "activities.activityCommon.listGiftStoreInfo[0].EndTime runs from 2020-01-01 00:00:00 to 2019-12-31"},
    {"a fail gift's item that the tables lack", R"("m_strItemIdx": "Rod_0023_01")",
     R"("m_strItemIdx": "Rod_9999_01")",
     "activities.activityCommon.GiftData16.m_listOfGiftData[0].m_strItemIdx is Rod_9999_01"},
    {"a fail gift's item of another kind than its own",
     R"("m_strItemIdx": "Sr_0023_01", "m_iUpGradeCnt": 0, "m_iItemCnt": 1, "m_typeProp": 2)",
     R"("m_strItemIdx": "Sr_0023_01", "m_iUpGradeCnt": 0, "m_iItemCnt": 1, "m_typeProp": 1)",
     "activities.activityCommon.GiftData16.m_listOfGiftData[1].m_strItemIdx is Sr_0023_01, which is no item "
     "of the kind that m_typeProp 1 names"},
    {"a recharge gift's reward of no kind", R"({ "m_iRewardType": 2, "m_iCount": 30 })",
     R"({ "m_iRewardType": 5, "m_iCount": 30 })",
     "activities.activityCommon.fullGift.listGiftReward[0].listPropReward[0].m_iRewardType is 5"},
    {"a recharge gift that ends before it starts", R"("endTime": "2027-12-31 23:59:59")",
     R"("endTime": "2026-12-31 23:59:59")", "activities.activityCommon.fullGift.endTime runs from"},
    {"a coupon gone as it drops", R"({ "CouponID": "Coupon_upgrade", "ValidTime": 3 })",
     R"({ "CouponID": "Coupon_upgrade", "ValidTime": 0 })",
     "activities.activityCommon.couponValid[0].ValidTime is 0 days, so the coupon would be gone as it drops"},
    {"a discount coupon that leaves nothing to pay", R"("type": "upgrade", "discount": "8")",
     R"("type": "upgrade", "discount": "0")", "activities.activityCommon.couponsdrop[0].discount is \"0\""},
    {"a discount coupon that raises the price", R"("type": "refit", "discount": "7")",
     R"("type": "refit", "discount": "15")", "activities.activityCommon.couponsdrop[1].discount is \"15\""},
    {"a discount coupon's discount in words", R"("type": "refit", "discount": "7")",
     R"("type": "refit", "discount": "seven")",
     "activities.activityCommon.couponsdrop[1].discount is \"seven\", where the tenths of the price"},
    {"a discount coupon of a kind that the game does not drop", R"("type": "upgrade", "discount": "8")",
     R"("type": "upgrades", "discount": "8")",
     "activities.activityCommon.couponsdrop[0].type is \"upgrades\", where upgrade or refit is wanted"},
    {"a coupon's chance below none", R"("discount": "8", "propbility": 4)",
     R"("discount": "8", "propbility": -4)", "activities.activityCommon.couponsdrop[0].propbility is -4"},
    {"a page of the board that ends before it starts", R"("EndTime": "2027-03-31 23:59:59")",
     R"("EndTime": "2026-03-31 23:59:59")", "board.announcements[0].LimitTime.EndTime runs from"},
    {"a gift code's item that the tables lack", R"("equipId": "Rod_0012_01")", R"("equipId": "Rod_9999_01")",
     "giftCodes.codes[0].items[4].equipId is Rod_9999_01"},
    {"a gift code whose last day comes before its first", R"("from": "2026-01-01", "until": "2026-01-31")",
     R"("from": "2026-01-01", "until": "2025-12-31")",
     "giftCodes.codes[1].until is 2025-12-31, before the first day 2026-01-01"},
    {"a socket's gift code's item that the tables lack", R"({ "id": "Ie_vit_01", "total": 20 })",
     R"({ "id": "Ie_vit_02", "total": 20 })", "socket.giftCodes[0].itemList[1].id is Ie_vit_02"},
    {"a timed event that ends before it starts", R"({ "from": "2027-02-05", "to": "2027-02-13")",
     R"({ "from": "2027-02-05", "to": "2027-02-01")",
     "timedEvents[2]: the rule from 2027-02-05 to 2027-02-01 never runs"},
    {"a fish of the competition that the tables lack", R"("Fish_01_01_01")", R"("Fish_01_01_99")",
     "competition.tiers[0].fish[0] is Fish_01_01_99, which no table of the game's holds"},
    {"a pack's count that the game reads as no whole number",
     R"("m_iCount": 50, "m_strItemId": "Bait_0100_01")", R"("m_iCount": 2.5, "m_strItemId": "Bait_0100_01")",
     "activities.activityCommon.listGiftStoreInfo[0].ListPropRewardConfig[1].m_iCount is 2.5, which the game "
     "cannot read"},
    {"a money pack's price beyond the game's whole numbers", R"("CurrentPrice": 12)",
     R"("CurrentPrice": 3000000000)",
     "activities.activityCommon.listGiftStoreInfo[1].CurrentPrice is 3000000000, which the game cannot read"},
    {"an offer's jewels in words", R"("addCount": 900,)", R"("addCount": "lots",)",
     "activities.payactivitys[0].addCount is \"lots\", which the game cannot read"},
    {"a money gift's price below a fen", R"("name": "FaildGift", "price": 5)",
     R"("name": "FaildGift", "price": 0.004)",
     "activities.giftprice[0].price is 0.004 yuan, which the game charges as 0 fen: no sale can take it"},
    {"a money gift's price beyond the game's numbers", R"("name": "FaildGift", "price": 5)",
     R"("name": "FaildGift", "price": 1e39)", "activities.giftprice[0].price is 1e+39, beyond the numbers"},
    {"a money pack's price beyond the game's fen", R"("CurrentPrice": 12)", R"("CurrentPrice": 21474837)",
     "activities.activityCommon.listGiftStoreInfo[1].CurrentPrice is 21474837 yuan, more than the game's fen "
     "hold"},
    {"a pack's colour in words", R"("Color": 3,)", R"("Color": "purple",)",
     "activities.activityCommon.listGiftStoreInfo[0].Color is \"purple\", which the game cannot read"},
    {"a page of the board of a type in words", R"({ "type": 14,)", R"({ "type": "calendar",)",
     "board.announcements[0].type is \"calendar\", which the game cannot read (expected a whole number, but "
     "got this string): it would read nothing of the board"},
    {"a gift code's count beyond the whole numbers", R"({ "equipId": "Ie_gold_01", "count": 20000 })",
     R"({ "equipId": "Ie_gold_01", "count": 9007199254740992 })",
     "giftCodes.codes[0].items[0].count is 9007199254740992"},
    {"a number beyond any", R"("CurrentPrice": 12)", R"("CurrentPrice": 1e400)",
     "no JSON: [json.exception.out_of_range.406] number overflow"},
    {"a setting given twice, the first left aside", R"("noticeCount": 15,)",
     R"("noticeCount": 150, "noticeCount": 15,)", "noticeCount is left aside: it is given again at line"},
    {"a pack of the gift store that is no product of the server's",
     R"("ProductId": "NetConfig_money_pack_1")", R"("ProductId": "money_pack_1")",
     "activities.activityCommon.listGiftStoreInfo[1].ProductId is money_pack_1, which the game leaves out of "
     "the gift store: a pack's id holds NetConfig, and this one is left aside"},
    {"a second pack of one id", R"("ProductId": "NetConfig_money_pack_1")",
     R"("ProductId": "NetConfig_jewel_pack_1")",
     "activities.activityCommon.listGiftStoreInfo[1].ProductId is NetConfig_jewel_pack_1, as "
     "activities.activityCommon.listGiftStoreInfo[0]'s is: the game shows the first pack of an id alone, and "
     "this one is left aside"},
    {"a value that the game cannot read in a pack that it leaves out",
     "\"ProductId\": \"NetConfig_money_pack_1\", \"PayCode\": \"\", \"Tag\": \"StoreGift_TagNew\",\n         "
     " \"Color\": 2,",
     R"("ProductId": "money_pack_1", "PayCode": "", "Tag": "StoreGift_TagNew", "Color": 2.5,)",
     "activities.activityCommon.listGiftStoreInfo[1].Color is 2.5, which the game cannot read"},
    {"a pack without a title", R"("Title": "_StoreGift_AnglersChest", )", "",
     "activities.activityCommon.listGiftStoreInfo[0] has no Title, where the gift store shows the network's "
     "error in place of a pack without a Title, a StartTime or an EndTime"},
    {"a pack of an empty start", R"("StartTime": "2020-01-01 00:00:00", "EndTime": "2027-12-31 23:59:59")",
     R"("StartTime": "", "EndTime": "2027-12-31 23:59:59")",
     "activities.activityCommon.listGiftStoreInfo[0].StartTime is empty, where the gift store shows"},
    {"a pack's title with a character that the game shows as a box", R"("Title": "_StoreGift_ReelBundle")",
     R"("Title": "Reel\u0007Bundle")",
     "activities.activityCommon.listGiftStoreInfo[1].Title is \"Reel\\u0007Bundle\", with a control "
     "character, which the game shows as a box"},
    {"a pack's rod above its most upgrades", R"("m_iUpgrade": 3)", R"("m_iUpgrade": 99)",
     "activities.activityCommon.listGiftStoreInfo[0].ListPropRewardConfig[0].m_iUpgrade is 99, above the 30 "
     "upgrades that Rod_0019_01 takes at most"},
    // The game gives such a rod its highest upgrades, so an older file still starts.
    {"a gift code's rod above the game's most upgrades", R"({ "equipId": "Rod_0012_01", "count": 5 })",
     R"({ "equipId": "Rod_0012_01", "count": 40 })",
     "giftCodes.codes[0].items[4].count is 40, where the game gives a rod or a reel 30 upgrades at most: the "
     "rest is left aside"},
    {"a gift code longer than the game's field takes", R"("code": "OLDTIDE")",
     R"("code": "OLDTIDE-OLDTIDE-OLDTIDE-1")",
     "giftCodes.codes[1].code is \"OLDTIDE-OLDTIDE-OLDTIDE-1\", longer than the 24 characters that the "
     "game's "
     "field of a code takes: no player can use it, and it is left aside"},
    {"a gift code that the game does not send", R"("code": "OLDTIDE")", R"("code": "旧潮")",
     "giftCodes.codes[1].code is \"旧潮\", of Chinese characters alone, which the game does not send: no "
     "player "
     "can use it, and it is left aside"},
    {"a second offer on a pack that runs where the first does not",
     R"("payCode": "", "productDescription": "" })",
     R"("payCode": "", "productDescription": "" }, { "name": "jewel_60_ol", "addCount": 1000, "price": 50,)"
     R"( "start_time": "2099-12-01 00:00:00", "end_time": "2100-06-01 00:00:00" })",
     "activities.payactivitys[1].name is jewel_60_ol, as activities.payactivitys[0]'s is, and runs where "
     "that "
     "one does not: the game would show and charge this one's price and jewels, and give the first offer's "
     "or "
     "the pack's own"},
    {"a timed event of a type that the game does not have", R"("announcement": { "type": 24,)",
     R"("announcement": { "type": 26,)",
     "timedEvents[0].announcement.type is 26, which the game takes as a page of the board of no kind that it "
     "shows, and closes the board at it"},
    {"a timed page without what the game needs of a page", R"("announcement": { "type": 24,)",
     R"("announcement": { "type": 1,)",
     "timedEvents[0].announcement has no showLevel, which the game needs of a page of type 1: it would stop "
     "reading the board there"},
    {"a page of the board without its text", R"({ "type": 1, "title": "_Board_Welcome_Title", "content")",
     R"({ "type": 1, "title": "_Board_Welcome_Title", "contents")",
     "board.announcements[3] has no content, which the game needs of a page of type 1"},
    {"two timed events of one kind at once", R"("announcement": { "type": 25,)",
     R"("announcement": { "type": 24,)",
     "timedEvents[1].announcement.type is 24, of the event that timedEvents[0] runs too, and both run from "},
    {"a weekly event longer than a week", R"({ "every": "week", "from": 5, "days": 3,)",
     R"({ "every": "week", "from": 5, "days": 8,)",
     "timedEvents[0]: days of an event of every week is 7 at most: one of 8 days begins again before it "
     "ends"},
    // The shop shows the first offer while the later one runs, and gives its jewels, so an older file still
    // starts.
    {"a second offer on a pack within the first's times", R"("payCode": "", "productDescription": "" })",
     R"("payCode": "", "productDescription": "" }, { "name": "jewel_60_ol", "addCount": 1000, "price": 50,)"
     R"( "start_time": "2027-03-01 00:00:00", "end_time": "2027-04-01 00:00:00" })",
     "activities.payactivitys[1].name is jewel_60_ol, as activities.payactivitys[0]'s is, and runs only "
     "within "
     "that one's times: the game shows and gives the first offer on a pack, so this one's price and jewels "
     "are left aside"},
    {"a section that nothing reads", R"("rank": {)", R"("rnak": {)",
     "rnak is no setting that this server reads"},
    {"a setting that nothing reads", R"("maxFriends": 20)", R"("maxFriend": 20)",
     "social.maxFriend is no setting that this server reads"},
    {"a timed event's setting that nothing reads", R"({ "every": "week", "from": 5, "days": 3,)",
     R"({ "every": "week", "from": 5, "days": 3, "dyas": 4,)",
     "timedEvents[0].dyas is no setting that this server reads"},
};

// The shipped text with the breakage made, and the line that it changed.
struct BrokenText {
    // The whole configuration and not just the changed part, so it can be written out and read as
    // a file of its own. Only the first match differs from the shipped text.
    std::string text;
    // Counted from 1, at the place where the replacement begins. No `to` in the table holds a line
    // break, so all of the changed text stands on this one line. That matters for the entry whose
    // `from` covers two lines: its "Color" moves up beside "ProductId", and an error about the
    // colour is then due at this line and not at the next.
    int line;
};

inline BrokenText Break(std::string text, const ConfigBreakage& breakage) {
    // The first match decides which element is changed, and the setting's index relies on it: the
    // price of 12 is expected in listGiftStoreInfo[1], so no pack before it may match. The search
    // minds case, which keeps the packs' "EndTime" apart from the recharge gift's "endTime".
    const std::size_t at = text.find(breakage.from);
    // An edit of the shipped file can take away the text that an entry looks for. Stopping here
    // names that text; without the check, replace() would get npos as its position and throw an
    // std::out_of_range that says nothing of the entry.
    if (at == std::string::npos)
        throw std::logic_error(fmt::format("the configuration has no {}", breakage.from));
    // The two lengths may differ: 18 bytes go and 24 come when the price of 12 becomes 21474837.
    // The offset `at` still marks the start of the change afterwards, whereas an iterator taken
    // before this call might no longer be valid.
    text.replace(at, std::string_view(breakage.from).size(), breakage.to);
    const int line =
        1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    // Without the move, the braces would copy the whole configuration, since a parameter used to
    // fill a member is not moved by itself. The line has to be counted before this, as `text`
    // can't be relied on afterwards.
    return {std::move(text), line};
}

}  // namespace nv
