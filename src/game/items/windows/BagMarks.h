#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/BagViewItemType.h"
#include "game/items/StoreBaseItem.h"
#include "game/quests/QuestAndAchievementCommon.h"
#include "game/quests/RenwuMarkDetail.h"

namespace nv {

class ViewInner_BagItemInfo;
class ViewItem_Store;

// Points the player at what the running quests want bought, equipped or upgraded: on the rows, on the buttons
// of the detail panel, and on the tabs and the view button that lead there. No marks show at Christmas.
class BagMarks {
public:
    using Tabs = std::map<BagViewItemType, Ref<Node>>;

    // Takes a mark off a node that is about to get a new one.
    static void RemoveFrom(Node& target, std::string_view mark = "QuestMark");

    void _ClearMarkCache();
    void _RefreshDicGod();
    // `otherView` is the button that leads from the bag to the shop, or back.
    void _RefreshMenuMark(const Tabs& tabs, Ref<Node> otherView);

    void _AskBagMark(ViewItem_Store& cell);
    void _AskStoreMark(ViewItem_Store& cell);
    void _AskDetail(ViewInner_BagItemInfo& panel);

private:
    struct Target {
        RenwuGoalState goal;
        BagViewItemType tab;
        std::string id;
    };

    void AskItem(RenwuGoalState goal, const StoreBaseItem& item, Node& target, Vec3 offset);
    void AddMark(Node& target, Vec3 offset);

    std::vector<Target> _dicMarkGod;
    std::vector<RenwuMarkDetail> _listMarkCacheItem;
};

}  // namespace nv
