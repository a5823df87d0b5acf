#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "game/net/CloudRecords.h"
#include "game/payment/DeliveredOrders.h"
#include "game/player/SaveData_UserInfo.h"

namespace nv {
namespace {

std::string Id(int i) {
    return fmt::format("NV-{:04}", i);
}

// A record that delivered orders 0 to `count` - 1, and the server's list of them in that order.
struct Bought {
    SaveData_UserInfo record;
    std::vector<DeliveredOrder> listed;

    explicit Bought(int count) {
        for (int i = 0; i < count; ++i) {
            record.m_listDeliveredOrders.push_back(Id(i));
            record.m_listDeliveredProducts.emplace_back(Id(i), "jewel_6_ol");
            listed.push_back({.OrderID = Id(i), .ProductID = "jewel_6_ol"});
        }
    }
};

// The record forgets the oldest ids of the server's list only past its bound, over a run of the list that it
// holds from its mark on, and tells that it still holds what it forgot by the list that it was trimmed by.
TEST(DeliveredOrders, ForgetsTheOldestOfTheServersListThatItHoldsAndStillHoldsThem) {
    const struct {
        const char* what;
        int bought;
        int lacking;         // an order of the list that the record lacks, or -1
        bool listLacksMark;  // the list is trimmed against once more, with the mark taken out of it
        std::size_t kept;
        std::string through;
    } cases[] = {
        {"within the bound", 200, -1, false, 200, ""},
        {"past it", 201, -1, false, 100, Id(100)},
        {"far past it", 1500, -1, false, 100, Id(1399)},
        {"one that it lacks stops the mark", 1500, 40, false, 1499 - 40, Id(39)},
        {"the first that it lacks trims nothing", 1500, 0, false, 1499, ""},
        {"a list without the mark trims no more", 1500, -1, true, 100, Id(1399)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bought bought(c.bought);
        SaveData_UserInfo& record = bought.record;
        if (c.lacking >= 0) std::erase(record.m_listDeliveredOrders, Id(c.lacking));
        EXPECT_EQ(DeliveredOrders::Trim(record, bought.listed), !c.through.empty());
        EXPECT_EQ(record.m_listDeliveredOrders.size(), c.kept);
        EXPECT_EQ(record.m_strDeliveredThrough, c.through);
        if (c.listLacksMark) {
            // Bought more since, on a list of another server, which lacks the mark.
            for (int i = c.bought; i < c.bought + 300; ++i) record.m_listDeliveredOrders.push_back(Id(i));
            std::vector<DeliveredOrder> other(bought.listed.begin() + 1500, bought.listed.end());
            EXPECT_FALSE(DeliveredOrders::Trim(record, other));
            EXPECT_FALSE(DeliveredOrders::Holds(record, Id(5), other)) << "a list that cannot tell";
            continue;
        }
        for (int i = 0; i < c.bought; ++i)
            EXPECT_EQ(DeliveredOrders::Holds(record, Id(i), bought.listed), i != c.lacking) << i;
        // A list older than the mark names orders that all came before it; of a database put back, it goes
        // on past them with those delivered since, here and to another copy.
        std::vector<DeliveredOrder> older(bought.listed.begin(), bought.listed.begin() + 50);
        for (int i = 0; i < 50 && !c.through.empty(); ++i)
            EXPECT_EQ(DeliveredOrders::Holds(record, Id(i), older), i != c.lacking) << i;
        record.m_listDeliveredOrders.push_back("NV-here");
        older.push_back({.OrderID = "NV-here"});
        older.push_back({.OrderID = "NV-elsewhere"});
        if (!c.through.empty()) {
            EXPECT_EQ(DeliveredOrders::Holds(record, Id(0), older), c.lacking != 0);
            EXPECT_FALSE(DeliveredOrders::Holds(record, "NV-elsewhere", older))
                << "delivered after the put back";
        }
        record.m_listDeliveredOrders.pop_back();
        EXPECT_FALSE(DeliveredOrders::Holds(record, "NV-elsewhere", bought.listed));
        EXPECT_FALSE(DeliveredOrders::Holds(record, "", bought.listed));
        // The products of those forgotten go with them.
        EXPECT_LE(record.m_listDeliveredProducts.size(), c.kept + 1);
        for (const GeneralKV& product : record.m_listDeliveredProducts)
            EXPECT_GT(product.Key(), c.through) << product.Key();
    }
}

}  // namespace
}  // namespace nv
