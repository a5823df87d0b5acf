// The buttons that lead to nothing, as the shipped game has them. Each must act as if its window had closed
// at once: input free, the top bar back in its place, no popup left over, and nothing charged.

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "game/player/UserInfo.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/home/ViewInner_CommonTop.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {
namespace {

// What a window that opens nothing must leave as it was.
auto Holdings() {
    const SaveData_UserInfo& data = UserInfo::UserData();
    return std::tuple(data.Gold(), data.Jewel(), data.Energy(), data.BoxKey_Copper(), data.m_listProp.size(),
                      data.m_listCouponData.size());
}

// The account's lines of the settings serve Chinese players only.
TEST(UnbuiltWindowsInChinese, TheSettingsWaysToBindTheAccountLeaveTheSettingsOpenAndUsable) {
    Pilot pilot({.game = {.language = "zh"}, .save = PreparedSave::Named("rich")});
    pilot.Run("home\nwait 1\ntap withHead/avatar\nwait 1");
    const auto before = Holdings();
    const Ref<Node> settings = Sight::Find("ViewTiny_Setting");
    for (const char* line : {"Bind"}) {
        SCOPED_TRACE(line);
        settings->FindDescendant(line)->GetComponent<ClickDad>()->CallClick();
        pilot.Wait(2);
        EXPECT_FALSE(ViewMask::IsLock());
        EXPECT_EQ(TinyPanelMgr::QueueSize(), 1);
        EXPECT_EQ(Holdings(), before);
        EXPECT_TRUE(Sight::PointToPress("ViewTiny_Setting/**/close"));
    }
    pilot.Tap("ViewTiny_Setting/**/close");
    pilot.Wait(1);
    EXPECT_TRUE(ViewInner_CommonTop::IsInMain());
    EXPECT_FALSE(ViewMask::IsLock());
}

}  // namespace
}  // namespace nv
