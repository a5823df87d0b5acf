/*
 * Plays through the list of places and the handbook as a player would, in a running game. Each
 * test starts a Pilot on the save from Angler, sends it scripts of taps, drags and waits, and then
 * compares what Sight finds on the screen with what the game's own state says. The Pilot has to be
 * there before anything is read, because Purse, ModelColour and Sight look into the game it runs.
 * The expected numbers follow from that save, so a change to it reaches most of the tests.
 */
#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "game/foundation/tables/GameData.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/handbook/BookCollection.h"
#include "game/handbook/windows/UI_FishBook.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"
#include "pilot/PreparedSave.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

using testing::HasSubstr;

// Level 7, with six species of the first place caught and none of their rewards claimed.
PilotOptions Angler(int jewels = 50) {
    // Two places entered leave the third as the next to buy and the fourth out of reach. Only the
    // jewels vary: 1000 pay for the third place, 0 do not.
    return {.save =
                PreparedSave{.level = 7, .gold = 3000, .jewels = jewels, .species = 6, .placesEntered = 2}};
}

// Of the fish in the open detail window: black for a shadow.
Color ModelColour() {
    // The window must be open, as the node found is used without a check. The first material of
    // the first renderer answers for the whole model.
    const Ref<Node> window = Sight::Find("ViewTiny_HandBookFishInfo");
    const auto renderers = window->GetComponentsInChildren<Renderer>(Search::All);
    return renderers.empty() ? Color(0) : renderers.front()->Materials().front()->GetColor();
}

// Gold and jewels are compared as a pair, so a reward shows whichever of the two it is paid in.
std::pair<int, int> Purse() {
    return {UserInfo::UserData().Gold(), UserInfo::UserData().Jewel()};
}

TEST(PlaceList, AnOpenPlaceIsEntered) {
    Pilot pilot(Angler());
    pilot.Run("await goFishing \n tap goFishing \n await place1/0/card/open");
    // The six species caught in the save, out of the fourteen of this place.
    EXPECT_EQ(Sight::TextOf("place1/**/progress"), "6 / 14");
    pilot.Run("tap place2/1 \n await ViewTiny_PassStart/**/zqwzqw");
    EXPECT_EQ(Sight::TextOf("fishName"), "???");
    pilot.Tap("zqwzqw");
    pilot.AwaitThat("the fishing scene", UISceneManager::IsInGame);
    EXPECT_EQ(MapInfo::CurPlace()->m_strID, "Map_0001_02");
}

TEST(PlaceList, OnlyTheNextPlaceCanBeBoughtAndItsRedrawKeepsTheSelection) {
    Pilot pilot(Angler(1000));
    // Node names carry the place's number from one and its index from zero, so place4/3 is the
    // fourth place. Tapping it brings up a popup, which the next script closes with back.
    pilot.Run("await goFishing \n tap goFishing \n tap place4/3 \n await ViewTiny_Common \n wait 0.5");
    EXPECT_THAT(Sight::Tree("ViewTiny_Common"), HasSubstr("Florida Keys"));
    // The first place is tapped right after the purchase, and the two seconds leave time for the
    // list to redraw. The selection must still be the first place then, not the one just bought.
    pilot.Run("back \n tap place3/2 \n tap buy \n tap place1/0 \n wait 2");
    EXPECT_EQ(UserInfo::UserData().Jewel(), 1000 - GameData::GetPlace("Map_0001_03")->m_iReqJewel);
    EXPECT_TRUE(Sight::Find("place3/2/card/open"));
    EXPECT_EQ(MapInfo::CurPlace()->m_strID, "Map_0001_01");
}

TEST(PlaceList, WithoutTheJewelsNothingOpensAndBackLeadsHome) {
    Pilot pilot(Angler(0));
    pilot.Run("await goFishing \n tap goFishing \n tap place3/2 \n tap buy \n wait 2");
    EXPECT_FALSE(UserInfo::GetEventComplete("Map_0001_03"));
    while (TinyPanelMgr::QueueSize() > 1) pilot.Run("back \n wait 1");
    // The list must still answer after the refused purchase: a drag to the left brings the ninth
    // place into view, and back then leaves no panel and no input lock behind.
    pilot.Run("press 320 1000 \n drag -200 0 \n release \n await place9/8 2 \n back \n wait 2");
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
    EXPECT_FALSE(ViewMask::IsLock());
}

// On a tablet the screen is wider than a page.
TEST(PlaceList, OnAWideScreenOnlyThePageAtRestShows) {
    PilotOptions options = Angler();
    options.game.size = {768, 1024};
    Pilot pilot(options);
    pilot.Run("await goFishing \n tap goFishing \n await place1/0/card/open \n wait 1");
    // The sixth place is on the second page and would show beside the first if neighbouring pages
    // were drawn. The button to the first page must be missing here too, as nextPage is on the
    // second.
    EXPECT_FALSE(Sight::Find("place6/5"));
    EXPECT_FALSE(Sight::Find("firstPage"));
    pilot.Run("tap nextPage \n await place6/5 \n wait 2");
    EXPECT_FALSE(Sight::Find("place1/0"));
    EXPECT_FALSE(Sight::Find("nextPage"));
    pilot.Run("tap firstPage \n await place1/0 \n wait 2");
    EXPECT_FALSE(Sight::Find("place9/8"));
}

TEST(PlaceList, ACollectionTierPaysOnce) {
    Pilot pilot(Angler());
    // Holding a tier shows its preview, and letting go must not claim it, so the count is still 0
    // below.
    pilot.Run(
        "await goFishing \n tap goFishing \n tap place1/0 \n press collection/1 \n await preview 1 \n "
        "release");
    EXPECT_EQ(BookCollection(0).ClaimedTiers(), 0);
    const auto before = Purse();
    pilot.Run("tap collection/0 \n tap obtained/**/confirm");
    EXPECT_NE(Purse(), before);
    EXPECT_EQ(BookCollection(0).ClaimedTiers(), 1);
    pilot.Run("wait 1 \n await collection/0/forward");
    // A claimed tier offers no point to press, so it cannot be tapped for a second payment.
    EXPECT_FALSE(Sight::PointToPress("collection/0"));
}

TEST(Handbook, ANewSpeciesPaysOnceAndThenShowsItself) {
    Pilot pilot(Angler());
    pilot.Run("await handbook \n tap handbook \n await FishBook01_01/**/new \n tap FishBook01_01 \n wait 3");
    const auto before = Purse();
    pilot.Run("tap Fish_01_01_01 \n wait 3");
    const auto paid = Purse();
    EXPECT_NE(paid, before);
    // Six species were new in the save and the tap claimed one, which leaves 5.
    EXPECT_EQ(UI_FishBook::PopBookNew(), 5);

    // The same fish tapped again opens its details, and the purse stays at what the first tap made
    // it.
    pilot.Run("tap Fish_01_01_01 \n await ViewTiny_HandBookFishInfo \n wait 0.5");
    EXPECT_EQ(Purse(), paid);
    EXPECT_THAT(Sight::TextOf("record/date"), HasSubstr("2027"));
    EXPECT_NE(ModelColour(), kBlack);
    // The fourteenth species is not among the six caught, so its name is hidden and its model is a
    // black shadow.
    pilot.Run("tap ok \n tap Fish_01_01_14 \n await ViewTiny_HandBookFishInfo \n wait 0.5");
    EXPECT_EQ(Sight::TextOf("ViewTiny_HandBookFishInfo/**/title"), "???");
    EXPECT_EQ(ModelColour(), kBlack);
}

TEST(Handbook, PagesTurnByArrowAndSwipeAndTheTenthBookStaysShut) {
    Pilot pilot(Angler());
    pilot.Run("await handbook \n tap handbook \n tap FishBook01_02 \n tap right \n wait 1");
    EXPECT_TRUE(Sight::Find("page3") && !Sight::Find("page2"));
    // Two drags of 40 to the right add up to one swipe, which turns page 3 back to 2 although it
    // begins on a fish.
    pilot.Run("press Fish_01_03_05 \n drag 40 0 \n drag 40 0 \n release \n wait 1");
    EXPECT_EQ(Sight::TextOf("pageHeader/page"), "2");

    pilot.Run("back \n wait 1");
    for (int i = 0; i < 5; ++i) pilot.Run("tap down \n wait 0.6");
    pilot.Run("tap FishBook04_01 \n wait 1");
    EXPECT_TRUE(UI_FishBook::Instance()->IsOnCatalogue());
    // The shut book left the handbook on its catalogue, so a single back is enough to close it
    // all.
    pilot.Run("back \n wait 2");
    EXPECT_EQ(TinyPanelMgr::QueueSize(), 0);
    EXPECT_FALSE(ViewMask::IsLock());
}

// The deck of place icons leafs by its own buttons and leaves the page as it is; there is no book before the
// first.
TEST(Handbook, TheIconDeckLeafsByItselfAndNotBeforeTheFirstBook) {
    Pilot pilot(Angler());
    pilot.Run("await handbook \n tap handbook \n tap FishBook01_01 \n wait 4");
    const auto at = [](std::string_view icon) { return Sight::Find(icon)->Position(); };
    const Vec3 front = at("strip/icon1");
    const Vec3 next = at("strip/icon2");
    // With the first book in front there is nothing to go back to, so neither icon may move at
    // all.
    pilot.Run("tap strip/back \n wait 1");
    EXPECT_EQ(at("strip/icon1"), front);
    EXPECT_EQ(at("strip/icon2"), next);
    // One step forward puts the second icon where the first one was. The small tolerance allows
    // for rounding in the movement, and the page number shows that the book itself did not turn.
    pilot.Run("tap strip/forward \n wait 1");
    EXPECT_NEAR(glm::distance(at("strip/icon2"), front), 0, 1e-4f);
    EXPECT_EQ(Sight::TextOf("pageHeader/page"), "1");
}

}  // namespace
}  // namespace nv
