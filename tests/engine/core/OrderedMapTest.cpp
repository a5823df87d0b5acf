/*
 * Checks that OrderedMap keeps insertion order through changes, and that copies share nothing.
 */
#include <gmock/gmock.h>

#include "engine/core/OrderedMap.h"

namespace nv {
namespace {

using testing::ElementsAre;

TEST(OrderedMap, KeepsTheOrderOfFirstInsertion) {
    OrderedMap<std::string, int> map{{"c", 1}, {"a", 2}, {"b", 3}};
    map.Set("c", 4);
    EXPECT_TRUE(map.Remove("a"));
    // The removed key comes back at the end, its value starting from 0, whereas Set on "c" kept
    // its place.
    map["a"] += 5;
    EXPECT_THROW(map.Add("b", 0), std::invalid_argument);
    EXPECT_THROW(map.At("z"), std::out_of_range);
    EXPECT_THAT(map.Keys(), ElementsAre("c", "b", "a"));
    EXPECT_THAT(map.Values(), ElementsAre(4, 3, 5));
}

TEST(OrderedMap, ACopyOutlivesItsOriginal) {
    OrderedMap<std::string, int> copy;
    {
        OrderedMap<std::string, int> original{{"a", 1}};
        copy = original;
        // Changed after the copy, so shared storage would show 2.
        original.Set("a", 2);
    }
    EXPECT_EQ(copy.At("a"), 1);
}

}  // namespace
}  // namespace nv
