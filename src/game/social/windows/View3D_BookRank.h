#pragma once

#include <string>
#include <vector>

#include "engine/render/Animation.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "game/shell/framework/ClickDad.h"
#include "game/social/RankCtrl.h"

namespace nv {

class RankBaseItem;

// The handbook's ranking board, in the 3D layer of the interface: the world's first three or the friends'
// bests of one species. It is made once and hidden at scale zero between showings. While it shows, it holds
// one input lock, however often it is shown meanwhile, and a tap anywhere or the back key closes it.
class View3D_BookRank : public Component {
public:
    static constexpr const char* kTemplate = "UI3D/View3D_BookRank";

    // The board, or nothing when its template cannot be had.
    static Ref<View3D_BookRank> Create();

    bool Check(const std::string& fishID) const { return _data && _fishID == fishID; }
    void SetData(const std::string& fishID, const Go::Rank::ResBookRank& data);
    void Show(bool isWorld);

    const Go::Rank::ResBookRank* Data() const { return _data ? &*_data : nullptr; }
    bool IsShown() const { return GetNode().LocalScale().x > 0; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnBackground();
    Routine HideAfterClip();
    Ref<RankBaseItem> NewRow(const Ref<Node>& parent, const Go::Rank::Rank& entry, float y);

    Slot<OnclickEnhance> m_btnBgClose{this, "m_btnBgClose"};
    Slot<Animation> m_animInOut{this, "m_animInOut"};
    Slot<Widget> m_widgetBg{this, "m_widgetBg"};
    Slot<Node> m_tmWorldParent{this, "m_tmWorldParent"};
    Slot<Node> m_tmFriendParent{this, "m_tmFriendParent"};
    Slot<Node> m_goWorldV{this, "m_goWorldV"};
    Slot<Node> m_goFriendV{this, "m_goFriendV"};
    Slot<ScrollView> m_scrollFriend{this, "m_scrollFriend"};
    Slot<Label> m_lblFishName{this, "m_lblFishName"};

    bool m_holdsLock = false;
    std::optional<Go::Rank::ResBookRank> _data;
    std::string _fishID;
    std::vector<Ref<RankBaseItem>> _listWorldItem;
    std::vector<Ref<RankBaseItem>> _listFriendItem;
};

}  // namespace nv
