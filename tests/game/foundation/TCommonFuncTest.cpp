/*
 * Checks node lookup by name or path, the two range searches, the random fish pick with scripted
 * draws, and folder copying on real temporary folders.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "game/foundation/TCommonFunc.h"
#include "support/ScriptedRandom.h"
#include "support/TemporaryFolder.h"

namespace nv::TCommonFunc {
namespace {

using testing::ElementsAre;

TEST(TCommonFunc, ADirectChildWinsAndAPathMaySkipLevels) {
    const Ref<Node> root = Node::Create("root");
    // Two nodes are called b: an inactive one at a/between/b and one directly under root. The path
    // "a/b" skips the level between, and reaches the inactive node only when the third argument is
    // true.
    const Ref<Node> deep = Node::Create("b", Node::Create("between", Node::Create("a", root)));
    const Ref<Node> direct = Node::Create("b", root);
    deep->SetActive(false);
    EXPECT_EQ(FindChildInObject(root, "b"), direct);
    EXPECT_FALSE(FindChildInObject(root, "a/b"));
    EXPECT_EQ(FindChildInObject(root, "a/b", true), deep);
    EXPECT_FALSE(FindChildInObject(root, "none/b", true));
}

TEST(TCommonFunc, SearchesThresholdsAndWidths) {
    const std::vector thresholds{0, 10, 20};
    // The result is the index of the first threshold not below the key, so 10 gives 1 and 11 gives
    // 2. It is held between 1 and the last index: -1 still gives 1, and 25 gives 2. An empty list
    // gives 0.
    for (const auto& [key, index] : {std::pair{-1, 1}, {10, 1}, {11, 2}, {25, 2}})
        EXPECT_EQ(BinarySearch(key, thresholds), index);
    EXPECT_EQ(BinarySearch(5, {}), 0);
    // The widths are laid end to end with upper bounds included: 10 is in the first, 15 in the
    // second, and 31 is past the total of 30.
    const std::vector widths{10.f, 10.f, 10.f};
    for (const auto& [number, index] : {std::pair{10.f, 0}, {15.f, 1}, {31.f, -1}})
        EXPECT_EQ(GetNumInRange(number, widths), index);
}

TEST(TCommonFunc, RandomFishPicksStayWithinShortLists) {
    std::vector<std::string> fish{"a", "b", "c", "d", "e"};
    const ScriptedRandom draws{80, 3, 2, 1};
    EXPECT_THAT(GiveRandomFishArr(fish, std::vector{3, 2, 3, 1, 3}), ElementsAre("b", "b", "c"));
    // The caller's list is changed as well: the call blanks entries in place, so the positions
    // stay.
    EXPECT_THAT(fish, ElementsAre("", "", "", "d", ""));
}

TEST(TCommonFunc, MirrorsAFolderAndLosesNothingToAMissingSource) {
    const TemporaryFolder from;
    const TemporaryFolder to;
    ASSERT_TRUE(Files::WriteAtomic(from.Path() / "kept", "new"));
    ASSERT_TRUE(Files::WriteAtomic(to.Path() / "kept", "old"));
    ASSERT_TRUE(Files::WriteAtomic(to.Path() / "stale", "old"));

    // The failing copies run before the good one to show that a missing source is noticed before
    // anything in the target is lost.
    EXPECT_THROW(CopyFolder(from.Path() / "none", to.Path()), std::filesystem::filesystem_error);
    EXPECT_THROW(CopyFile(from.Path() / "none", to.Path() / "kept"), std::filesystem::filesystem_error);
    EXPECT_EQ(Files::Read(to.Path() / "kept"), "old");

    CopyFolder(from.Path(), to.Path());
    EXPECT_EQ(Files::Read(to.Path() / "kept"), "new");
    EXPECT_FALSE(Files::Exists(to.Path() / "stale"));
}

}  // namespace
}  // namespace nv::TCommonFunc
