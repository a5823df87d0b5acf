// Each way of trading at home, killed at once after it (or a while after, where a save could wait): the next
// start has what it changed, neither undone nor given twice, and a day's count that sets a price or a chance
// moved with it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/io/Files.h"
#include "pilot/Pilot.h"
#include "standin/server/ServerConfig.h"
#include "support/TemporaryFolder.h"

namespace nv {
namespace {

using standin::ServerConfig;
using Value = nlohmann::ordered_json;

struct Trade {
    const char* name;
    const char* script;    // from home; the kill follows its last line
    const char* dayCount;  // the key, after the day, of a count that the trade raises by `counted`, or none
    int counted = 0;
    bool live = false;  // on the configuration that the game ships, whose gift codes give
};

// A rod that the bag sells back for 620 gold, given and sold at once.
constexpr const char* kSellTheRod =
    "give Rod_0003_01\ntap bottomRight/bag\nwait 2\ntap item1000_3/bg\nwait 1\ntap detail/**/sell\nwait 1\n"
    "tap ViewTiny_ShopBuy/**/gold\nwait 1";
constexpr const char* kSellTheRodAndWait =
    "give Rod_0003_01\ntap bottomRight/bag\nwait 2\ntap item1000_3/bg\nwait 1\ntap detail/**/sell\nwait 1\n"
    "tap ViewTiny_ShopBuy/**/gold\nwait 12";
constexpr const char* kBuyTheRod =
    "tap bottomRight/bag\nwait 2\ntap toShop\nwait 2\ntap item0_5/bg\nwait 1\ntap detail/**/buyCash\nwait 3";

const Trade kTrades[] = {
    {"gold for jewels, once", "open gold\nwait 1\ntap ViewTiny_BuyGod/**/one\nwait 0.5", "god1", 1},
    {"gold for jewels, ten times", "open gold\nwait 1\ntap ViewTiny_BuyGod/**/ten\nwait 0.5", "god1", 10},
    {"energy for jewels", "open energy\nwait 1\ntap ViewTiny_BuyCharge/**/sure\nwait 0.5", "charge1", 1},
    {"energy for jewels, twice",
     "open energy\nwait 1\ntap ViewTiny_BuyCharge/**/sure\nwait 0.5\n"
     "tap ViewTiny_BuyCharge/**/sure\nwait 0.5",
     "charge1", 2},
    {"a chest drawn", "tap toggle\ntap chest\nwait 2\ntap oneDraw\nwait 0.5", nullptr},
    {"a chest opened with a key", "tap toggle\ntap chest\nwait 2\ngive Key_0101_10 1\ntap keyDraw\nwait 0.5",
     nullptr},
    {"ten chests drawn", "tap toggle\ntap chest\nwait 2\ntap tenDraw\nwait 0.5", nullptr},
    {"the wheel spun", "rewards wheel\nwait 1.5\ntap bt_roll_ten\nwait 0.5", nullptr},
    {"the fail gift bought with jewels", "open fail\nwait 1.5\ntap ViewTiny_FailedChest/**/buy\nwait 0.5",
     nullptr},
    {"the limit shop drawn again for jewels",
     "open limitshop\nwait 1.5\ntap ViewTiny_LimitShop/**/refresh\nwait 0.5", nullptr},
    {"a day signed in", "rewards daily\nwait 1.5\ntap ViewTiny_signIn/**/sign\nwait 0.5", nullptr},
    {"a gift code", "tap withHead/avatar\nwait 1\ntap code\ntype nuvifin2027\nwait 0.2\ntap exchange\nwait 1",
     nullptr, 0, true},
    {"a rod sold in the bag", kSellTheRod, nullptr},
    {"a rod sold in the bag, 12 s before the kill", kSellTheRodAndWait, nullptr},
    {"two rods sold at once in the bag",
     "give Rod_0003_01\ngive Rod_0002_01\ntap bottomRight/bag\nwait 2\ntap sellMany\nwait 1\n"
     "tap item1000_3/choose\ntap item1000_2/choose\ntap ViewTiny_Bag/**/sure\nwait 1\n"
     "tap ViewTiny_KeyToSell/**/sell\nwait 1",
     nullptr},
    {"the bag enlarged",
     "tap bottomRight/bag\nwait 2\ntap buySlot\nwait 1\ntap ViewTiny_BuyBag/**/confirm\nwait 1", nullptr},
    {"a rod bought from the bag's shop", kBuyTheRod, nullptr},
    {"a rod repaired in the bag",
     "give Rod_0003_01\ntap bottomRight/bag\nwait 2\ntap item1000_3/bg\nwait 1\ntap detail/**/repair\nwait "
     "1\n"
     "tap ViewTiny_ShopBuy/**/gold\nwait 1",
     nullptr},
    {"a chapter of the challenge claimed",
     "challenge done 1\ntap challenge\nwait 2\ntap chapter1/island\nwait 1.5\n"
     "tap ViewTiny_ChallengeShow/**/main\nwait 0.5",
     nullptr},
};

// The lines that `progress` and `state` printed, in order.
std::vector<Value> Printed(const std::string& output, std::string_view head) {
    std::vector<Value> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        const std::string_view line(output.data() + start, end - start);
        if (line.starts_with(head)) lines.push_back(Value::parse(line));
        start = end + 1;
    }
    return lines;
}

// What must never be lost: level, experience, gold, jewels, items and orders, and the energy.
Value Holdings(const std::string& output) {
    const std::vector<Value> progress = Printed(output, "{\"d_main.wtf\"");
    const std::vector<Value> state = Printed(output, "{\"scene\"");
    if (progress.empty() || state.empty()) return nullptr;
    Value held = progress.back()["d_main.wtf"];
    held["energy"] = state.back()["energy"];
    return held;
}

// The day's count of `name` in the device's flags, whatever day the run played.
Value DayCount(const std::filesystem::path& data, std::string_view name) {
    const Value flags = Value::parse(Files::Read(data / "preferences.json").value_or("{}"));
    for (const auto& [key, value] : flags.items()) {
        if (key.size() == 8 + name.size() && key.ends_with(name)) return value;
    }
    return nullptr;
}

TEST(KilledAfterATrade, TheNextStartHasWhatEachTradeChanged) {
    for (const Trade& trade : kTrades) {
        SCOPED_TRACE(trade.name);
        const TemporaryFolder data;
        std::vector<std::string> arguments{"--data-dir", data.Path().string()};
        if (trade.live)
            arguments.insert(arguments.end(), {"--server-config", ServerConfig::ShippedFile().string()});
        std::vector<std::string> start = arguments;
        start.insert(start.end(), {"--save", "rich"});
        const PilotRun first = PilotRun::Of(start, std::string("home\nwait 1\ndismiss\nprogress\nstate\n") +
                                                       trade.script + "\nprogress\nstate\nkill");
        ASSERT_EQ(first.exitCode, 0) << first.output;
        const std::vector<Value> progress = Printed(first.output, "{\"d_main.wtf\"");
        const std::vector<Value> state = Printed(first.output, "{\"scene\"");
        ASSERT_EQ(progress.size(), 2) << first.output;
        ASSERT_EQ(state.size(), 2) << first.output;
        const Value traded = Holdings(first.output);
        Value before = progress.front()["d_main.wtf"];
        before["energy"] = state.front()["energy"];
        ASSERT_NE(traded, before) << "the trade changed nothing:\n" << first.output;

        const PilotRun next = PilotRun::Of(arguments, "home\nwait 1\nprogress\nstate\nquit");
        ASSERT_EQ(next.exitCode, 0) << next.output;
        EXPECT_EQ(Holdings(next.output), traded) << next.output;

        if (!trade.dayCount) continue;
        EXPECT_EQ(DayCount(data.Path(), trade.dayCount), trade.counted);
    }
}

}  // namespace
}  // namespace nv
