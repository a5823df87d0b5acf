// The gift packs as a player buys them: what each lists is what lands in the bag, and the phone's sheet
// names each product by the window that sold it.

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/io/Assets.h"
#include "engine/io/Files.h"
#include "engine/io/JsonRecord.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/PayData.h"
#include "game/items/PropCommon.h"
#include "game/payment/ProductCollection.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shop/NetConfig.h"
#include "game/shop/windows/GiftPackWindow.h"
#include "game/shop/windows/ViewTiny_FailChestItem.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_NewHandGift.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using Holdings = std::map<std::string, int>;

// What the player holds, counted as a pack counts it: a rod or reel once, anything else by its count; gold
// and keys by their counters.
Holdings Held() {
    const SaveData_UserInfo& user = UserInfo::UserData();
    Holdings held{{ProductCollection::kGoldItem, user.Gold()}, {"keys", user.BoxKey_Copper()}};
    for (const GeneralProp& item : user.m_listProp) {
        const PropType kind = PropCommon::TryType(item.m_strPropID);
        held[item.m_strPropID] += kind == PropType::PT_Rod || kind == PropType::PT_Reel ? 1 : item.m_nCount;
    }
    return held;
}

Holdings Gained(const Holdings& before, const Holdings& after) {
    Holdings gained;
    for (const auto& [id, count] : after) {
        const auto was = before.find(id);
        if (const int more = count - (was == before.end() ? 0 : was->second); more != 0) gained[id] = more;
    }
    return gained;
}

Holdings Listed(const GiftPackWindow& window) {
    Holdings listed;
    for (const StoreBaseItem& item : window.Contents()) {
        if (GameData::IsKey(item.m_strPropID)) {
            listed["keys"] += item.m_nBuyAmount;
        } else {
            listed[item.m_strPropID] += item.IsRodOrReel() ? 1 : item.m_nBuyAmount;
        }
    }
    return listed;
}

// The damage figures that the window's cells show beside their rods and reels.
std::multiset<std::string> ListedDamage(const GiftPackWindow& window) {
    std::multiset<std::string> shown;
    for (const Ref<ViewTiny_FailChestItem>& cell :
         window.GetNode().GetComponentsInChildren<ViewTiny_FailChestItem>()) {
        if (cell->m_lblDamageNum->GetNode().IsActiveInTree()) shown.insert(cell->m_lblDamageNum->Text());
    }
    return shown;
}

// The damage of each rod and reel that came into the bag since `before` was taken.
std::multiset<std::string> GainedDamage(const std::set<int64_t>& before) {
    std::multiset<std::string> gained;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) {
        const PropType kind = PropCommon::TryType(item.m_strPropID);
        if (before.contains(item.Key()) || (kind != PropType::PT_Rod && kind != PropType::PT_Reel)) continue;
        gained.insert(Format("{0}", PropCommon::AttrInt_RodReel(kind, item.m_strPropID, item.m_nUpgrade)));
    }
    return gained;
}

std::set<int64_t> HeldKeys() {
    std::set<int64_t> keys;
    for (const GeneralProp& item : UserInfo::UserData().m_listProp) keys.insert(item.Key());
    return keys;
}

template <class Window>
const GiftPackWindow* Open() {
    const Ref<Window> window = SingleView<Window>::Existing();
    return window ? window.Get() : nullptr;
}

struct Pack {
    const char* name;
    const char* save;
    const char* open;
    const char* window;
    const GiftPackWindow* (*shown)();
    bool forMoney;
    bool afterARepair = false;  // the player has bought the special repair, which upgrades a rod of their own
};

void PrintTo(const Pack& pack, std::ostream* out) {
    *out << pack.name;
}

class GiftPacks : public testing::TestWithParam<Pack> {};

// Every pack of the gift table that a window sells, in each band that sells it.
const Pack kPacks[]{
    {"Super", "returning", "super", "ViewTiny_TyrantGift", &Open<ViewTiny_TyrantGift>, true},
    {"Starter", "returning", "newhand", "ViewTiny_NewHandGift", &Open<ViewTiny_NewHandGift>, true},
    {"Angler", "level7", "fail", "ViewTiny_FailedChest", &Open<ViewTiny_FailedChest>, true},
    {"Expert", "rich", "fail", "ViewTiny_FailedChest", &Open<ViewTiny_FailedChest>, false},
    {"Master", "late", "fail", "ViewTiny_FailedChest", &Open<ViewTiny_FailedChest>, false},
    {"Dragon", "returning", "tenglong", "ViewTiny_TengLongGift", &Open<ViewTiny_TengLongGift>, true},
    {"SkyDragon", "rich", "tenglong", "ViewTiny_TengLongGift", &Open<ViewTiny_TengLongGift>, false},
    {"SuperAfterARepair", "returning", "super", "ViewTiny_TyrantGift", &Open<ViewTiny_TyrantGift>, true,
     true},
    {"DragonAfterARepair", "returning", "tenglong", "ViewTiny_TengLongGift", &Open<ViewTiny_TengLongGift>,
     true, true},
};

TEST_P(GiftPacks, WhatAPackListsIsWhatItPutsInTheBag) {
    const Pack& pack = GetParam();
    PreparedSave save = PreparedSave::Named(pack.save);
    if (pack.afterARepair) {
        save.adjust = [](SaveData_UserInfo& user, FishingPlayData&) { user.m_iSpecialRepairsTime = 1; };
    }
    Pilot pilot({.save = save});
    pilot.Run(std::string("home\nwait 1\nopen ") + pack.open + "\nwait 1.5");
    const GiftPackWindow* window = pack.shown();
    ASSERT_TRUE(window);
    const Holdings listed = Listed(*window);
    const std::multiset<std::string> damage = ListedDamage(*window);
    const Holdings before = Held();
    const std::set<int64_t> keys = HeldKeys();
    pilot.Tap(std::string(pack.window) + "/**/buy");
    if (pack.forMoney) pilot.Run("await PaySheet/**/approve\npay approve");
    pilot.Run("await ViewTiny_Common/**/right\nwait 1");
    EXPECT_EQ(Gained(before, Held()), listed);
    EXPECT_EQ(GainedDamage(keys), damage) << "the damage that the cells show is not the gear's";
}

INSTANTIATE_TEST_SUITE_P(EveryPack, GiftPacks, testing::ValuesIn(kPacks),
                         [](const auto& info) { return std::string(info.param.name); });

// The window that sells a product for money, and the key of its title; the jewels and the fireworks are named
// by what they hold.
const std::map<std::string, std::vector<const char*>> kSoldBy{
    {"gift_NewHandGift_ol", {"_Gift_SuperBig", "_Gift_NewHand"}},
    {"gift_failed_1_ol", {"_FailChest_ProductTitle1"}},
    {"gift_failed_16_ol", {"_FailChest_ProductTitle2"}},
    {"gift_failed_31_ol", {"_FailChest_ProductTitle3"}},
    {"gift_Tenglong_ol", {"_Gift_TengLong", "_TengLong_Name"}},
    {"gift_TenglongTwo_ol", {"_Gift_TengLongTwo"}},
};

class ProductNames : public testing::TestWithParam<const char*> {};

// Every product that the tables and the live configuration sell for money, walked through the sheet's own
// catalogue: each has a name there, in the player's language, and a pack's is the title of its window, as
// home's gift buttons call it too.
TEST_P(ProductNames, EveryProductHasTheNameOfItsWindowOnTheSheet) {
    const std::string live = (std::filesystem::path(Assets::PathOf("config")) / "server.jsonc").string();
    Pilot pilot(
        {.game = {.language = GetParam(), .serverConfig = live}, .save = PreparedSave::Named("rich")});
    pilot.Run("home\nwait 1");
    std::map<std::string, std::string> titles;  // the name that each product must have, where one is fixed
    std::vector<std::string> products;
    for (const auto& [index, row] : GameData::GetPayDataOnline()) products.push_back(row->m_strId);
    for (const auto& [id, keys] : kSoldBy) {
        products.push_back(id);
        for (const char* key : keys) {
            EXPECT_EQ(LocalizationFish::Get(key), LocalizationFish::Get(id)) << key << " sells " << id;
        }
        titles[id] = LocalizationFish::Get(keys.front());
    }
    for (const char* id : {"gift_newyear_3", "gift_newyear_30", "gift_newyear_150"}) products.push_back(id);
    ASSERT_FALSE(NetConfig::m_listGiftStoreInfo.empty());
    for (const StoreGiftInfo& pack : NetConfig::m_listGiftStoreInfo) {
        if (pack.IsRMB == 0) continue;
        products.push_back(pack.ProductId);
        titles[pack.ProductId] = LocalizationFish::Get(pack.Title);
    }

    const Ref<Node> sheet = Instantiate("Phone/PaySheet");
    for (const std::string& id : products) {
        SCOPED_TRACE(id);
        const Ref<Node> entry = sheet->Find("catalogue")->Find(id);
        ASSERT_TRUE(entry);
        const std::string name = LocalizationFish::Get(entry->GetComponent<Label>()->Key());
        EXPECT_FALSE(name.empty() || name == id || name.starts_with("_"));
        if (titles.contains(id)) EXPECT_EQ(name, titles[id]);
    }
    sheet->Destroy();
}

INSTANTIATE_TEST_SUITE_P(InEnglishAndChinese, ProductNames, testing::Values("en", "zh"));

std::vector<Pack> ForMoney() {
    std::vector<Pack> packs;
    for (const Pack& pack : kPacks) {
        if (pack.forMoney) packs.push_back(pack);
    }
    return packs;
}

class MoneyPacks : public testing::TestWithParam<Pack> {};

// At the sheet itself, for each pack that a window sells for money.
TEST_P(MoneyPacks, TheSheetNamesThePackByItsWindow) {
    const Pack& pack = GetParam();
    Pilot pilot({.save = PreparedSave::Named(pack.save)});
    pilot.Run(std::string("home\nwait 1\nopen ") + pack.open + "\nwait 1.5");
    const std::string title = Sight::TextOf(std::string(pack.window) + "/**/header/title");
    pilot.Tap(std::string(pack.window) + "/**/buy");
    pilot.Run("await PaySheet/**/approve");
    EXPECT_EQ(Sight::TextOf("PaySheet/**/details/product"), title);
}

INSTANTIATE_TEST_SUITE_P(EveryPack, MoneyPacks, testing::ValuesIn(ForMoney()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// The Trial and Bargain Packs have no product in this build: their buy button opens no sheet and starts
// nothing, and says why, for a player who has paid and for one who has not.
struct Unsold {
    const char* save;
    const char* open;
    const char* window;
};

class UnsoldPacks : public testing::TestWithParam<Unsold> {};

TEST_P(UnsoldPacks, TheirBuyButtonSaysWhyItStartsNothing) {
    const Unsold& pack = GetParam();
    Pilot pilot({.save = PreparedSave::Named(pack.save)});
    pilot.Run(std::string("home\nwait 1\nopen ") + pack.open + "\nwait 1.5");
    const int jewels = UserInfo::UserData().Jewel();
    pilot.Tap(std::string(pack.window) + "/**/buy");
    pilot.Wait(0.5f);
    EXPECT_EQ(Sight::TextOf("UIReminder/**/WeXo_Label"), LocalizationFish::Get("_Gift_NotSoldHere"));
    EXPECT_FALSE(Sight::Find("PaySheet"));
    EXPECT_TRUE(Sight::Find(pack.window));
    EXPECT_EQ(UserInfo::UserData().Jewel(), jewels);
}

// An operator's configuration that offers the trial pack wherever it can: its switch names this build's
// channel, the call board's walk holds the pack's page, and the gifts offered unasked begin with the
// beginner's gift. This build has no product for the pack, and so offers it nowhere: the board passes over
// its page, the dragon gift is offered in its place at home, and neither the water nor the fail screen shows
// it.
TEST(UnsoldPacks, AreOfferedNowhere) {
    const TemporaryFolder folder;
    const std::filesystem::path shipped = standin::ServerConfig::ShippedFile();
    JsonValue config = standin::ServerConfig::ParseFile(shipped, *Files::Read(shipped));
    config["activities"]["activityCommon"]["channelIdList"] = "60002";  // this build's channel
    config["board"]["announcements"] = JsonValue::parse(R"([
        {"type": 17, "isShow": 1, "title": "", "content": "", "buttonText": "", "showLevel": {"minLevel": 0, "maxLevel": 100},
         "versionLimit": {"apkVersion": "", "type": 0}, "channelLimit": {"channelIds": "", "type": 0},
         "LimitTime": {"StartTime": "2026-01-01", "EndTime": "2031-01-01"}}])");
    config["board"]["config"]["announcementGiftShow"]["GiftShowIndex"] = "1";
    for (const std::filesystem::directory_entry& beside :
         std::filesystem::directory_iterator(shipped.parent_path()))
        if (beside.path() != shipped)
            std::filesystem::copy(beside.path(), folder.Path() / beside.path().filename());
    const std::filesystem::path file = folder.Path() / "operator.jsonc";
    ASSERT_TRUE(Files::WriteAtomic(file, PrintJson(config)));

    Pilot pilot({.game = {.serverConfig = file.string()}, .save = PreparedSave::Named("returning")});
    pilot.Run("home\nwait 3");
    ASSERT_TRUE(UserInfo::Instance().bCanShowSessionGift) << "the switch names this build's channel";
    std::vector<std::string> offered;
    for (int i = 0; i < 6 && !TinyPanelMgr::Popups().empty(); ++i) {
        offered.push_back(std::string(TinyPanelMgr::Popups().back()->ClassName()));
        pilot.Run("back\nwait 1.5");
    }
    EXPECT_EQ(std::ranges::count(offered, "ViewTiny_ExperienceGift"), 0) << testing::PrintToString(offered);
    EXPECT_EQ(std::ranges::count(offered, "ViewTiny_TengLongGift"), 1) << testing::PrintToString(offered);

    pilot.Run("gofishing 1\nwait 1");
    EXPECT_FALSE(Sight::PointToPress("ViewInner_InGameAction/**/experienceGift"));
}

INSTANTIATE_TEST_SUITE_P(ReturningAndRich, UnsoldPacks,
                         testing::Values(Unsold{"returning", "experience", "ViewTiny_ExperienceGift"},
                                         Unsold{"rich", "experience", "ViewTiny_ExperienceGift"},
                                         Unsold{"returning", "cheap", "ViewTiny_CheapGift"},
                                         Unsold{"rich", "cheap", "ViewTiny_CheapGift"}),
                         [](const auto& info) {
                             return std::string(info.param.save) + "_" + info.param.open;
                         });

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// The yuan that the sheet asks, from its "¥5.00".
float Charged() {
    const std::string amount = Sight::TextOf("PaySheet/**/amount");
    const std::size_t digit = amount.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::stof(amount.substr(digit));
}

float Number(const std::string& text) {
    const std::size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::stof(text.substr(digit));
}

std::string LivePrices() {
    return (std::filesystem::path(Assets::PathOf("config")) / "server.jsonc").string();
}

struct Priced {
    std::string language;
    std::string save;
    std::string open;
    std::string window;
    std::string buy;    // the button that opens the sheet, below the window
    std::string price;  // the label of the price, below the window
    std::string unit;   // its unit's label
    std::string old;    // the old price's label, if it has one
};

void PrintTo(const Priced& priced, std::ostream* out) {
    *out << priced.language << " " << priced.open << " " << priced.buy;
}

class PriceLabels : public testing::TestWithParam<Priced> {};

// Every product that a window sells for money, on the live configuration, whose prices are the server's and
// not the tables': the window's price is what the sheet then charges, in yuan, as the sheet charges it.
TEST_P(PriceLabels, NameWhatTheSheetCharges) {
    const Priced& priced = GetParam();
    Pilot pilot({.game = {.language = priced.language, .serverConfig = LivePrices()},
                 .save = PreparedSave::Named(priced.save)});
    pilot.Run("home\nwait 1\nopen " + priced.open + "\nwait 1.5");
    const std::string below = priced.window + "/**/";
    const std::string price = Sight::TextOf(below + priced.price);
    const std::string unit = Sight::TextOf(below + priced.unit);
    const std::string old = priced.old.empty() ? "" : Sight::TextOf(below + priced.old);
    pilot.Tap(below + priced.buy);
    pilot.Run("await PaySheet/**/approve");
    EXPECT_FLOAT_EQ(Number(price), Charged()) << price;
    EXPECT_NE(unit.find(LocalizationFish::Get("_Gift_YuanUnit")), std::string::npos) << unit;
    // The price struck out is in yuan too, and says so, as "原价：30元" does.
    if (!priced.old.empty())
        EXPECT_NE(old.find(LocalizationFish::Get("_Gift_YuanUnit")), std::string::npos) << old;
    for (const std::string& text : {price, unit, old}) EXPECT_EQ(text.find("USD"), std::string::npos) << text;
}

std::vector<Priced> EveryProductForMoney() {
    std::vector<Priced> cases;
    for (const char* language : {"en", "zh", "zh-Hant", "id"}) {
        for (const auto& [save, open, window] : {std::tuple{"returning", "super", "ViewTiny_TyrantGift"},
                                                 {"returning", "newhand", "ViewTiny_NewHandGift"},
                                                 {"level7", "fail", "ViewTiny_FailedChest"},
                                                 {"returning", "tenglong", "ViewTiny_TengLongGift"}}) {
            cases.push_back({language, save, open, window, "buy", "price/now", "price/unit", "price/old"});
        }
        for (int tier = 1; tier <= 6; ++tier) {
            const std::string item = Format("Item{0}/bgBtn", tier);
            cases.push_back({language, "returning", "jewels", "ViewTiny_BuyJewel", item,
                             item + "/jewelgiftdes/Price", item + "/jewelgiftdes/unit"});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(
    EveryProductForMoney, PriceLabels, testing::ValuesIn(EveryProductForMoney()), [](const auto& info) {
        std::string name = info.param.language + "_" + info.param.open + "_" + info.param.buy;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '_'; });
        return name;
    });

}  // namespace
}  // namespace nv
