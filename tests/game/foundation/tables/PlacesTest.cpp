/*
 * Checks how the selected page and place, the challenge switch and the player's level decide on
 * place ids, the boat and the fish lists. These inputs are static state spread over several
 * classes, so the tests set them first and then ask. MapInfo keeps a current place of its own,
 * apart from the selection.
 */
#include <gmock/gmock.h>

#include "../../shell/LoadedTexts.h"
#include "ShippedTables.h"
#include "engine/scene/Node.h"
#include "game/foundation/tables/AllPlaceSubData.h"
#include "game/foundation/tables/FishManager.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/player/UserInfo.h"
#include "game/shell/globe/TUI_WorldSphere.h"

namespace nv {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

// Both classes hold their own copy of the selection, and the tests read from both, so the two must
// be set together. Indexes count from 0 while the ids count from 1: (1, 2) is Map_0002_03.
void Select(int page, int place) {
    ScenePlaceData::nSelMapPage = AllPlaceSubData::nSelGPlaceIdx = page;
    ScenePlaceData::nSelLocIndex = AllPlaceSubData::nSelLPlaceIdx = place;
}

TEST(Places, TheSelectionGivesIdsAndABoat) {
    LoadShippedTexts(Language::Lan_English);
    Select(1, 2);
    EXPECT_EQ(ScenePlaceData::GetMapFileName(), "Map_0002");
    EXPECT_EQ(ScenePlaceData::GetCurMapName(), "Lake Tanganyika");
    EXPECT_EQ(AllPlaceSubData::GetPlaceName(), "Map_0002_03");
    // The place number stays and the map number is shifted: 2 becomes 72 for a challenge and 82
    // for a game entry.
    EXPECT_EQ(AllPlaceSubData::GetChallengePlaceName(), "Map_0072_03");
    EXPECT_EQ(AllPlaceSubData::GetGameEntryPlaceName(), "Map_0082_03");

    int boat = 0;
    const Ref<Node> node = Node::Create("boat");
    EXPECT_EQ(ScenePlaceData::GetMapBoatName(boat), "Bo_0006");
    ScenePlaceData::SetBoatPosition(*node);
    EXPECT_EQ(node->LocalScale(), Vec3(2));

    // The switch alone changes both boat and scale for the same selection. The scale follows only
    // when SetBoatPosition is called again.
    TUI_WorldSphere::sm_bChallenge = true;
    EXPECT_EQ(ScenePlaceData::GetMapBoatName(boat), "Bo_0002");
    ScenePlaceData::SetBoatPosition(*node);
    EXPECT_EQ(node->LocalScale(), Vec3(6));

    Select(3, 1);
    ScenePlaceData::GetMapBoatName(boat);
    EXPECT_EQ(boat, 0);
}

TEST(Places, FollowOneAnotherUpToTheNinth) {
    LoadShippedTables();
    // This has to be asked before CurPlace, which falls back to the first place and changes the
    // answer as a side effect.
    EXPECT_FALSE(MapInfo::IsLakeWater());
    EXPECT_EQ(MapInfo::CurPlace()->m_strID, "Map_0001_01");
    EXPECT_TRUE(MapInfo::IsLakeWater());

    MapInfo::SetPlaceDataByID("Map_0002_03");
    EXPECT_TRUE(MapInfo::IsGreatPlace(2));
    // After the third place of one map comes the first of the next.
    EXPECT_EQ(MapInfo::NextPlaceLevel()->m_strID, "Map_0003_01");
    // Map_0003_03 is the ninth place and ends the row. The other two lie outside it and have no
    // successor either.
    for (const char* last : {"Map_0003_03", "Map_0004_01", "Map_0071_01"}) {
        MapInfo::SetPlaceDataByID(last);
        EXPECT_EQ(MapInfo::NextPlaceLevel(), nullptr) << last;
    }
}

TEST(Places, TheFurthestOpenPlaceIsNewUntilItIsEntered) {
    LoadShippedTables();
    UserInfo::UserData().SetLevel(5);
    EXPECT_EQ(MapInfo::NextOpenPlace(), nullptr);
    // At level 25 the furthest open place is reported until its first entry is recorded. At level
    // 5 there was nothing new to report.
    UserInfo::UserData().SetLevel(25);
    EXPECT_EQ(MapInfo::NextOpenPlace(), GameData::GetPlace("Map_0002_02"));
    UserInfo::Instance().AppendFirstEnter("Map_0002_02");
    EXPECT_EQ(MapInfo::NextOpenPlace(), nullptr);
}

TEST(Places, FishListsFollowTheModeAtTheTimeOfInit) {
    LoadShippedTables();
    FishManager& manager = FishManager::Instance();
    manager.Init();
    Select(3, 0);
    EXPECT_THAT(manager.GetFishList(), Contains("Key_0101_10"));
    EXPECT_THAT(manager.GetOnlyFishList(), SizeIs(14));
    EXPECT_EQ(manager.GetOnlyFishList().front(), "Fish_04_01_01");

    TUI_WorldSphere::sm_bChallenge = true;
    // Switching the mode does not touch lists already built, so the count stays at 14 until Init
    // runs again.
    EXPECT_THAT(manager.GetOnlyFishList(), SizeIs(14));
    manager.Init();
    EXPECT_THAT(manager.GetFishList(), SizeIs(5));

    Select(3, 1);
    // A place without challenge fish gives an empty list, and an unknown id below gives an empty
    // model name, so callers get no error in either case.
    EXPECT_THAT(manager.GetFishList(), IsEmpty());
    EXPECT_EQ(manager.GetStrModel("Key_0101_10"), "key_copper");
    EXPECT_EQ(manager.GetStrModel("nothing"), "");
}

}  // namespace
}  // namespace nv
