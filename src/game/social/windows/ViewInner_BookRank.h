#pragma once

#include <string>

#include "engine/render/Animation.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IViewInner.h"

namespace nv {

// The pull tab on a species page of the handbook, with its two tabs that open the ranking board.
class ViewInner_BookRank : public IViewInner {
public:
    void SetFishID(const std::string& fishID) { _strFishID = fishID; }
    const std::string& FishID() const { return _strFishID; }
    bool IsIn() const { return _isIn; }

private:
    void OnCreate() override;
    void OnPull();

    Slot<OnclickEnhance> m_btnLa{this, "m_btnLa"};
    Slot<OnclickEnhance> m_btnWorld{this, "m_btnWorld"};
    Slot<OnclickEnhance> m_btnFriend{this, "m_btnFriend"};
    Slot<Animation> m_animInOut{this, "m_animInOut"};

    bool _isIn = true;
    std::string _strFishID;
};

}  // namespace nv
