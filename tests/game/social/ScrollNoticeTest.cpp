/*
 * Plays the scrolling notices against a scripted server and records the texts the label shows.
 * Fetch sets the server's list and makes the client read it, and PlayToTheEnd then follows the
 * label until the animation stops.
 */
#include <gmock/gmock.h>

#include "../net/OnlineGame.h"
#include "engine/ui/Label.h"
#include "game/social/GoNoticeHttp.h"
#include "game/social/HttpNotice.h"

namespace nv {
namespace {

using testing::ElementsAre;

class ScrollNotice : public OnlineGame {
protected:
    void Fetch(const std::string& reply) {
        server.Say("/notices", reply);
        HttpNotice::TryNotice();
        Wait(0.1f);
    }

    static std::string Shown() {
        return GoNoticeHttp::ScrollNotice()
            ->GetNode()
            .GetComponentsInChildren<Label>(Search::All)
            .at(0)
            ->PlainText();
    }

    std::vector<std::string> PlayToTheEnd() {
        std::vector<std::string> shown{Shown()};
        Await(
            "the end of the list",
            [&] {
                // Notes a text when it differs from the last one, so one notice spanning many
                // polls is listed once.
                if (Shown() != shown.back()) shown.push_back(Shown());
                return !ViewTiny_ScrollNotice::m_PlayAnim;
            },
            60);
        return shown;
    }
};

TEST_F(ScrollNotice, PlaysOthersNoticesOnceAndLetsThePlayersOwnJumpTheQueue) {
    Start();
    // 42 is the player's own uid, so "mine" is left out of what is played.
    Fetch(R"([{"n":"one","uid":1},{"n":"mine","uid":42},{"n":"two","uid":2},{"n":"three","uid":3}])");
    Wait(5);
    UserInfo::SetData().SetName("Bartholomew");
    GoNoticeHttp::SendAllEvent("_Play_Bulletin03", "a boot", ScrollNoticeType::Coupon, {}, 5);

    // The long name is cut to four letters and dots, both on screen and in what is sent.
    const std::string own = "  Bart... received a boot!";
    EXPECT_THAT(PlayToTheEnd(), ElementsAre("one", own, "three", own, ""));
    EXPECT_THAT(server.Heard("/notices/send"),
                ElementsAre(R"({"uid":42,"N":")" + own + R"(","NType":3,"NAction":0,"NValue":5})"));
}

TEST_F(ScrollNotice, StopsWhenItsListShrinksOrCannotBeFetched) {
    Start();
    // A list with just the player's own notice, an empty one and a reply that is no list must each
    // stop the playing before "two" appears.
    for (const char* reply : {R"([{"n":"mine","uid":42}])", "[]", "{}"}) {
        for (const float moment : {1.f, 11.5f}) {  // before the first notice, and between two
            Fetch(R"([{"n":"one","uid":1},{"n":"two","uid":2}])");
            Wait(moment);
            Fetch(reply);
            EXPECT_THAT(PlayToTheEnd(), testing::Not(testing::Contains("two"))) << reply;
        }
    }
}

}  // namespace
}  // namespace nv
