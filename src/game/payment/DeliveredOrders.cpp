#include "game/payment/DeliveredOrders.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "game/net/CloudFile.h"
#include "game/net/CloudRecords.h"
#include "game/player/SaveData_UserInfo.h"
#include "game/player/UserInfo.h"

namespace nv {

namespace {

// Where the server's list holds the order, or its end.
std::vector<DeliveredOrder>::const_iterator Find(const std::vector<DeliveredOrder>& listed,
                                                 const std::string& order) {
    return std::ranges::find(listed, order, &DeliveredOrder::OrderID);
}

}  // namespace

bool DeliveredOrders::Holds(const SaveData_UserInfo& record, const std::string& order,
                            const std::vector<DeliveredOrder>& listed) {
    if (order.empty()) return false;
    if (std::ranges::find(record.m_listDeliveredOrders, order) != record.m_listDeliveredOrders.end())
        return true;
    if (record.m_strDeliveredThrough.empty()) return false;
    const auto at = Find(listed, order);
    if (at == listed.end()) return false;
    const auto mark = Find(listed, record.m_strDeliveredThrough);
    if (mark != listed.end()) return at <= mark;
    // A list that names the order but not the mark is older than the mark (asked before another copy moved
    // it, or of a database put back since): the list only grows at its end, so what it names came before,
    // up to the first order that the record names, which came after it (one delivered since the put back).
    const std::unordered_set<std::string> named(record.m_listDeliveredOrders.begin(),
                                                record.m_listDeliveredOrders.end());
    return std::none_of(listed.begin(), at,
                        [&](const DeliveredOrder& before) { return named.contains(before.OrderID); });
}

bool DeliveredOrders::Holds(const std::string& order) {
    return Holds(UserInfo::UserData(), order, CloudFile::DeliveredToThisPlayer());
}

bool DeliveredOrders::Trim(SaveData_UserInfo& record, const std::vector<DeliveredOrder>& listed) {
    std::vector<std::string>& kept = record.m_listDeliveredOrders;
    if (kept.size() <= kMostKept) return false;
    auto next = listed.begin();
    if (!record.m_strDeliveredThrough.empty()) {
        const auto mark = Find(listed, record.m_strDeliveredThrough);
        if (mark == listed.end()) return false;  // a list of another server, or of none yet
        next = std::next(mark);
    }
    // Over a run of the list that the record holds, from the mark on: an order that it lacks (one whose
    // goods a restore could not give) stops the mark, which would otherwise tell that the record holds it.
    const std::unordered_set<std::string> held(kept.begin(), kept.end());
    std::unordered_set<std::string> forgotten;
    std::string through = record.m_strDeliveredThrough;
    for (; next != listed.end() && held.size() - forgotten.size() > kKeptAfterTrim; ++next) {
        if (!held.contains(next->OrderID)) break;
        forgotten.insert(next->OrderID);
        through = next->OrderID;
    }
    if (forgotten.empty()) return false;
    std::erase_if(kept, [&](const std::string& order) { return forgotten.contains(order); });
    std::erase_if(record.m_listDeliveredProducts,
                  [&](const GeneralKV& entry) { return forgotten.contains(entry.Key()); });
    record.m_strDeliveredThrough = through;
    return true;
}

}  // namespace nv
