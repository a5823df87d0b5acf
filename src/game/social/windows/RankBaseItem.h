#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/social/RankCtrl.h"

namespace nv {

// One row of a ranking: a medal for the first three places or a number, an avatar, a name and a weight, and
// the date where the row has a label for it.
class RankBaseItem : public Component {
public:
    static constexpr int kMedals = 3;

    void Set(const Go::Rank::Rank& d);
    void SetRankIdx(int rankIdx);
    // The player's own row, with the own avatar and name.
    void SetSelf(const Go::Rank::Rank& d);

    Ref<Widget> WidgetSelf() const { return m_widgetSelf; }

    int RankIdx = 0;
    float Weight = 0;
    bool Self = false;

private:
    void Fill(const Go::Rank::Rank& d, const std::string& avatar, const std::string& name);

    Slot<Widget> m_widgetSelf{this, "m_widgetSelf"};
    Slot<Label> m_lblIdx{this, "m_lblIdx"};
    Slot<Sprite> m_sprIdxIcon{this, "m_sprIdxIcon"};
    Slot<Sprite> m_sprAvatar{this, "m_sprAvatar"};
    Slot<Label> m_lblNickName{this, "m_lblNickName"};
    Slot<Label> m_lblWeight{this, "m_lblWeight"};
    OptionalSlot<Label> m_lblDate{this, "m_lblDate"};
};

}  // namespace nv
