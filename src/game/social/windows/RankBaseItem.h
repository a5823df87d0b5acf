#pragma once

#include "engine/core/NotYet.h"
#include "engine/scene/Component.h"
#include "game/social/RankCtrl.h"

namespace nv {

// One row of a ranking: a medal or a number, an avatar, a name and a weight.
class RankBaseItem : public Component {
public:
    void Set(const Go::Rank::Rank&) { NotYet("RankBaseItem::Set"); }
    void SetRankIdx(int /*rankIdx*/) { NotYet("RankBaseItem::SetRankIdx"); }
};

}  // namespace nv
