#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "../../support/TestPlayer.h"
#include "game/player/trades/StandardTrade.h"
#include "support/Frames.h"

namespace nv {

// A new player with the shipped tables and the trade rules, but no screen and no server.
class TradeFixture : public testing::Test, public TestPlayer {
protected:
    TradeFixture() { Node::Create("evt")->AddComponent<StandardTrade>(); }

    void SetPurse(int gold, int jewels) {
        data.SetGold(gold);
        data.SetJewel(jewels);
    }

    GeneralProp& Give(std::string id, int count, std::string attr = {}) {
        GeneralProp item(std::move(id), count);
        item.m_strAttr = std::move(attr);
        return *user.GetProp(user.AddItem_Enhance(item));
    }

    GeneralProp& Equip(std::string id, int count, std::string attr = {}) {
        GeneralProp& item = Give(std::move(id), count, std::move(attr));
        user.EquipItem(item.m_nPropUID);
        return item;
    }

    // Runs a trade until its answer, which must not come at once.
    ResData_TradeIn Trade(const ReqData_TradeIn& req, DataEyeSDKType source = {},
                          bool upgradeSuccess = true) {
        std::optional<ResData_TradeIn> answer;
        StandardTrade::IsReceiveErr = false;
        StandardTrade::Instance()->Judge_BuyItem(
            req, upgradeSuccess, [&](ResData_TradeIn res) { answer = res; }, source);
        EXPECT_FALSE(answer);
        RunFrames(2);
        return answer.value();
    }

    std::string State() const {
        return user.GetFileData(FileCType::Main) + user.GetFileData(FileCType::Aqua);
    }
};

}  // namespace nv
