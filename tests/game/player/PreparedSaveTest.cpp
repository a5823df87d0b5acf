/*
 * Writes each prepared save to disk, restarts the same player on it and compares what loaded with
 * the save's own description, so state left from the previous name would show as a mismatch.
 */
#include <gtest/gtest.h>

#include "../support/TestPlayer.h"

namespace nv {

TEST(PreparedSave, EachLoadsAsDescribed) {
    TestPlayer player;
    for (const std::string& name : PreparedSave::Names()) {
        const PreparedSave save = PreparedSave::Named(name);
        save.Write();
        player.Restart();
        EXPECT_EQ(player.data.Level(), save.level) << name;
        EXPECT_EQ(player.data.Energy(), UserInfo::DefaultEnergy) << name;
        EXPECT_EQ(player.play.m_nCatchCnt, save.catches) << name;
        EXPECT_EQ(player.data.m_listRecord.size(), save.species) << name;
        EXPECT_FALSE(player.user.CheckCastingEquip().Any()) << name;
    }
}

}  // namespace nv
