#pragma once

#include <optional>

#include "engine/core/Callback.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/activities/GameEntryType.h"
#include "game/activities/competition/CompetitionRecords.h"
#include "game/devtools/DevSwitch.h"
#include "game/net/GameEntryRecords.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IconItem.h"

namespace nv {

// The competition is dormant: its markers are on the globe only with this switch.
inline const DevSwitch kCompetitionSwitch{"competition", "The fishing competition's markers on the globe"};

// The marker of one tier of the competition on the globe. A tap asks the service for the tier's sessions,
// opens their list, and opens the reward window over it for each registration whose reward is due.
class GameEntry : public Component {
public:
    static constexpr std::array<const char*, 3> m_gameName{"copperLbl", "sliverLbl", "goldenLbl"};

    void SetBg(int tier);
    int Tier() const { return m_idx; }

    // Reads the entry reply: whether the player may enter, the rewards due and the player's window. What is
    // due is granted by the reward window, once.
    struct Decision {
        bool enters = false;
        const char* refusal = "";  // the message of a refused entry
        struct Due {
            UserInfoM registration;
            GameEntryInfo session;
        };
        std::vector<Due> rewards;
    };
    static Decision Decide(const GameEntryInfoList& reply, GameEntryType tier, int level,
                           const GameRewardList& claimed);

    void _GoFishing();

    // The day's hours and the tier's first prize, from the service's base information; nothing asks for it.
    void Init(const DataGameEntryOfBase& data, int idx);
    void InitNull();
    static std::string getTime(const std::string& start, const std::string& end);

private:
    void OnCreate() override;
    void OnReply(bool ok, const std::optional<std::string>& reply);

    Slot<Sprite> m_spGameName{this, "m_spGameName"};
    Slot<OnclickEnhance> m_btnGoIn{this, "m_btnGoIn"};
    Slot<Label> m_lblTime{this, "m_lblTime"};
    Slot<IconItem> m_texGameEntryFirst{this, "m_texGameEntryFirst"};
    Slot<Label> m_lblGameEntryFirstReward{this, "m_lblGameEntryFirstReward"};
    int m_idx = 0;
    MyPlaceType m_placeType = MyPlaceType::Length;
};

}  // namespace nv
