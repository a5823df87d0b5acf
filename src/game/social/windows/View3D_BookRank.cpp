/*
 * Builds the ranking board, fills it with rows and runs its opening and closing. SetData stores a
 * reply and works the own entry into the friends' list; Show then makes the rows for one of the
 * two lists, takes the input lock and plays the clip. Closing plays the same clip backwards, and a
 * routine gives the lock back and hides the board when the clip's time is over.
 */
#include "game/social/windows/View3D_BookRank.h"

#include <algorithm>
#include <utility>

#include "engine/host/Input.h"
#include "engine/scene/Template.h"
#include "game/net/GoUtil.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/shell/startup/PreStart.h"
#include "game/social/FloatingTexts.h"
#include "game/social/windows/RankBaseItem.h"

namespace nv {
namespace {

using namespace Go::Rank;

constexpr const char* kRowTemplate = "UI/Social/RankBaseItem";
const NeededTemplates kRows({kRowTemplate}, "a row of the ranking");
constexpr const char* kClip = "BookRankIn";
// Distance from one row to the next; the third world row, index 2, stands at y = -280.
constexpr float kWorldGap = 140;
constexpr float kFriendGap = 130;

}  // namespace

NV_COMPONENT(View3D_BookRank);

// Returns nothing also when the template holds no board component; the node just made is then
// destroyed, so that none is left behind.
Ref<View3D_BookRank> View3D_BookRank::Create() {
    if (!Template::Exists(kTemplate) || !PreStart::Instance()) return nullptr;
    const Ref<Node> root = Instantiate(kTemplate, PreStart::Instance()->UIRoot3D);
    const Ref<View3D_BookRank> board = root->GetComponentInChildren<View3D_BookRank>();
    if (!board) {
        root->Destroy();
        return nullptr;
    }
    board->GetNode().SetLocalPosition(kZero);
    board->GetNode().SetLocalScale(0);
    board->m_widgetBg->SetAlpha(0);
    return board;
}

void View3D_BookRank::OnCreate() {
    m_btnBgClose->onClick.Set(this, &View3D_BookRank::OnBackground);
}

// The own entry joins the friends' once, when it has a weight.
void View3D_BookRank::SetData(const std::string& fishID, const ResBookRank& data) {
    _fishID = fishID;
    _data = data;
    if (_data->Self) _data->Self->PlayerInfo = GoUtil::Get_PlayerInfo();
    const Rank own = _data->Self.value_or(Rank{});
    if (_data->F) {
        std::vector<Rank>& friends = *_data->F;
        const bool hasOwn = std::ranges::any_of(
            friends, [&](const Rank& entry) { return entry.PlayerInfo.UID == own.PlayerInfo.UID; });
        // A list that already has the own player keeps the order and the places it came with.
        if (hasOwn) return;
        if (own.Weight > 0) friends.push_back(own);
        // Heaviest first, and the lower UID first among equals. Weights 5 (UID 9), 5 (UID 4) and 7
        // (UID 6) give the order 6, 4, 9 with places 1, 2 and 3, so equal weights do not share a
        // place.
        std::ranges::sort(friends, [](const Rank& a, const Rank& b) {
            return a.Weight != b.Weight ? a.Weight > b.Weight : a.PlayerInfo.UID < b.PlayerInfo.UID;
        });
        for (size_t i = 0; i < friends.size(); ++i) friends[i].RankIdx = static_cast<int>(i) + 1;
    } else if (own.Weight > 0) {
        // Without a friends' list the own entry becomes a list of one, and Show has something to
        // display.
        Rank alone = own;
        alone.RankIdx = 1;
        _data->F = std::vector{alone};
    }
}

Ref<RankBaseItem> View3D_BookRank::NewRow(const Ref<Node>& parent, const Rank& entry, float y) {
    const Ref<RankBaseItem> row = Instantiate<RankBaseItem>(kRowTemplate, parent);
    row->GetNode().SetLocalScale(1);
    row->GetNode().SetLocalEuler(kZero);
    row->GetNode().SetLocalPosition({0, y, 0});
    row->Set(entry);
    row->GetNode().SetActive(true);
    return row;
}

void View3D_BookRank::Show(bool isWorld) {
    // These checks come before any row is touched: a refused call leaves a board that is already
    // open as it was.
    if (!_data) return;
    if (!isWorld && (!_data->F || _data->F->empty())) return FloatingTexts::Green("暂无好友的排名数据");
    if (isWorld && _data->WTop.empty()) return FloatingTexts::Green("这条鱼还没有被人发现");

    // Rows of both lists go, since the board may have shown the other one last.
    for (const Ref<RankBaseItem>& row : _listWorldItem) {
        if (row) row->GetNode().DestroyNow();
    }
    for (const Ref<RankBaseItem>& row : _listFriendItem) {
        if (row) row->GetNode().DestroyNow();
    }
    _listWorldItem.clear();
    _listFriendItem.clear();

    m_goWorldV->SetActive(isWorld);
    m_goFriendV->SetActive(!isWorld);
    m_lblFishName->SetText(LocalizationFish::Get(_fishID));
    if (isWorld) {
        for (size_t i = 0; i < _data->WTop.size(); ++i)
            _listWorldItem.push_back(
                NewRow(m_tmWorldParent, _data->WTop[i], -kWorldGap * static_cast<float>(i)));
    } else {
        m_scrollFriend->ResetPosition();
        for (size_t i = 0; i < _data->F->size(); ++i)
            _listFriendItem.push_back(
                NewRow(m_tmFriendParent, (*_data->F)[i], -kFriendGap * static_cast<float>(i)));
    }
    // A reply that comes while the board shows (one asked for again after the busy circle's time) shows it
    // again, under the lock that it holds already: one tap is to let go of it.
    if (!std::exchange(m_holdsLock, true)) ViewMask::Lock(true);
    // Left running, HideAfterClip would hide the board just opened and give up its lock.
    StopAllRoutines();  // a closing that was on its way
    GetNode().SetLocalScale(1);
    m_animInOut->Stop();
    // Closing leaves the clip's speed at -1, so it has to be set forward again.
    m_animInOut->State(kClip).speed = 1;
    m_animInOut->Play(kClip);
}

// The back key, which the lock keeps from the windows below, closes the board as a tap does.
void View3D_BookRank::OnUpdate() {
    if (m_holdsLock && IsShown() && Input::WasPressed(Input::Key::Back)) OnBackground();
}

void View3D_BookRank::OnBackground() {
    // Taps during the clip are ignored in either direction, so a closing cannot be started twice
    // or break into the opening.
    if (m_animInOut->IsPlaying(kClip)) return;
    Animation::ClipState& state = m_animInOut->State(kClip);
    m_animInOut->Stop();
    state.speed = -1;
    m_animInOut->Play(kClip);
    StartRoutine(HideAfterClip());
}

Routine View3D_BookRank::HideAfterClip() {
    // The clip runs backwards at speed 1, so its length is also the time that closing takes.
    co_await Seconds(m_animInOut->State(kClip).Length());
    // The flag is cleared along with the lock, so that the next Show takes a new one.
    if (std::exchange(m_holdsLock, false)) ViewMask::Lock(false);
    GetNode().SetLocalScale(0);
}

}  // namespace nv
