/*
 * Builds a world list and a friends list of ranking rows and switches between the two pages.
 * LoadData comes first: it fills the ranks, rows and panel offsets that the other methods read.
 * After it, Show opens a chosen page at once, while ShowUpView lets the loaded data choose the
 * page and starts a routine with the opening clips, in which PlayWorldUp animates the world rows.
 * The rows m_rankSelf and m_rankSelfF belong to the window and are used again for each load; the
 * others are created anew.
 */
#include "game/social/windows/ViewTiny_Rank.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/tables/FishData.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/ViewEffectCtrl.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/resources/LocalizationFish.h"
#include "game/social/windows/RankBaseItem.h"

namespace nv {
namespace {

using namespace Go::Rank;

constexpr const char* kRowTemplate = "UI/Social/RankBaseItem";
const NeededTemplates kRows({kRowTemplate}, "a row of the ranking");
constexpr Vec3 kRowStart{0, -500, 0};
constexpr float kRowGap = 130;
constexpr float kLowerRowsDrop = 20;  // from the fourth row on, below the separator
constexpr int kRowsBeforeShift = 3;
constexpr float kWorldShift = 340;
constexpr float kFriendShiftPerPlace = 140;
constexpr float kFriendShiftBase = 500;
constexpr int kFriendShiftFromPlace = 4;
constexpr Vec3 kLineUnderLastTop{20, -64, 0};
constexpr Vec3 kRiseStart{0, 670, 0};
constexpr const char* kClips = "ui/Rank";
const Assets::Needed kClipsFile({fmt::format("clips/{}.xml", kClips)}, "the ranking's clips");
constexpr const char* kWorldUp = "worldUp";

constexpr float kPageLock = 0.15f;
constexpr float kOpenSeconds = 0.2f;
constexpr float kCloseSeconds = 0.1f;
constexpr float kFade = 0.25f;

void Play(UI_SOUND sound) {
    VoiceCtrl_UI::Instance()->PlayUISound(sound);
}

}  // namespace

NV_COMPONENT(ViewTiny_Rank);

void ViewTiny_Rank::OnCreate() {
    IView_Tiny::OnCreate();
    m_btnYes->onClick.Set(this, &ViewTiny_Rank::_Close);
}

Ref<RankBaseItem> ViewTiny_Rank::NewRow(const Ref<Node>& parent) {
    const Ref<RankBaseItem> row = Instantiate<RankBaseItem>(kRowTemplate, parent);
    // A provisional place; LoadData positions the row once its list is complete.
    row->GetNode().SetLocalPosition(kRowStart);
    row->GetNode().SetLocalScale(1);
    row->GetNode().SetActive(true);
    return row;
}

// ---- Filling

void ViewTiny_Rank::LoadData(const ResRankData& data, const Rank& selfFriend) {
    _selfFriendRank = selfFriend;
    _data = data;
    // Self has to be present in the data. The player's own world entry is put together from two
    // sources: the player info of the friends' entry, and weight, place and date from Self.
    const Rank& own = data.Self.value();
    _selfWorldRank = {selfFriend.PlayerInfo, own.Weight, own.RankIdx, own.Date};

    const FishData* fish = TargetFishInfo::CurFishData();
    const std::string fishName = fish ? LocalizationFish::Get(fish->m_strID) : "";
    m_lblFishName->SetText(fishName);
    m_lblFishName2->SetText(fishName);
    m_lblSelfWeight->SetText(Format("{0:f4}kg", selfFriend.Weight));

    // The own rows sit in these lists too but belong to the window's slots, so they are passed
    // over; a destroyed one could not be shown by the next load.
    for (const Ref<RankBaseItem>& row : _listWorldItem) {
        if (row && row != m_rankSelf) row->GetNode().Destroy();
    }
    for (const Ref<RankBaseItem>& row : _listFriendItem) {
        if (row && row != m_rankSelfF) row->GetNode().Destroy();
    }
    _listWorldItem.clear();
    _listFriendItem.clear();

    for (const Rank& entry : data.WTop) {
        const Ref<RankBaseItem> row = NewRow(m_tmRankBaseParent);
        row->Set(entry);
        _listWorldItem.push_back(row);
    }
    m_goWorldLine->SetActive(false);
    m_rankSelf->GetNode().SetActive(false);
    // With UpTop set, or with no places nearby, the world list consists of the top rows alone and
    // m_rankSelf stays hidden and out of the list.
    if (!data.UpTop && !data.WNear.empty()) {
        if (!_listWorldItem.empty()) {
            m_goWorldLine->SetParent(&_listWorldItem.back()->GetNode());
            m_goWorldLine->SetLocalPosition(kLineUnderLastTop);
            m_goWorldLine->SetActive(true);
        }
        for (const Rank& entry : data.WNear) {
            const Ref<RankBaseItem> row = NewRow(m_tmRankBaseParent);
            row->Set(entry);
            _listWorldItem.push_back(row);
        }
        m_rankSelf->GetNode().SetParent(m_tmRankBaseParent);
        m_rankSelf->GetNode().SetActive(true);
        m_rankSelf->SetSelf(_selfWorldRank);
        _listWorldItem.push_back(m_rankSelf);
    }
    // The own row was added last, and sorting by place moves it between its neighbours. The
    // positions below and the row names in PlayWorldUp both follow this order.
    std::ranges::sort(_listWorldItem, {}, [](const Ref<RankBaseItem>& row) { return row->RankIdx; });

    // A list of more than three rows starts scrolled. Clip offset and panel position move by the
    // same amount in opposite directions, so the visible area stays where it is while the rows
    // move up by 340.
    const bool shiftWorld = _listWorldItem.size() > static_cast<size_t>(kRowsBeforeShift);
    m_panelWorld->SetClipOffset({0, shiftWorld ? -kWorldShift : 0});
    m_panelWorld->GetNode().SetLocalPosition({0, shiftWorld ? kWorldShift : 0, 0});
    for (size_t i = 0; i < _listWorldItem.size(); ++i) {
        const Ref<RankBaseItem>& row = _listWorldItem[i];
        // The own row outlives a load and may still have the alpha of 0 that PlayWorldUp gave it.
        if (row->WidgetSelf()) row->WidgetSelf()->SetAlpha(1);
        // The first three rows stand at 0, -130 and -260; the fourth gets -390 - 20 = -410 and the
        // fifth -540.
        const float drop = i >= static_cast<size_t>(kRowsBeforeShift) ? kLowerRowsDrop : 0;
        row->GetNode().SetLocalPosition({0, -kRowGap * static_cast<float>(i) - drop, 0});
    }

    m_rankSelfF->GetNode().SetParent(m_tmRankBaseParentF);
    m_rankSelfF->GetNode().SetActive(true);
    m_rankSelfF->SetSelf(_selfFriendRank);
    _listFriendItem.push_back(m_rankSelfF);
    for (const Rank& entry : data.F) {
        const Ref<RankBaseItem> row = NewRow(m_tmRankBaseParentF);
        row->Set(entry);
        _listFriendItem.push_back(row);
    }
    // Placed by rank and not by list order, since the own row was added first without a sort.
    // Ranks count from 1: rank 1 stands at 0, rank 4 at -390.
    for (const Ref<RankBaseItem>& row : _listFriendItem)
        row->GetNode().SetLocalPosition({0, -kRowGap * static_cast<float>(row->RankIdx - 1), 0});
    // Scrolls the friends so that the own row comes into view. Up to place 3 nothing moves; place
    // 4 gives 140 * 4 - 500 = 60, place 5 gives 200.
    const int ownPlace = _selfFriendRank.RankIdx;
    const float shift =
        ownPlace >= kFriendShiftFromPlace ? kFriendShiftPerPlace * ownPlace - kFriendShiftBase : 0;
    m_panelFriend->SetClipOffset({0, -shift});
    m_panelFriend->GetNode().SetLocalPosition({0, shift, 0});
}

// ---- Pages

void ViewTiny_Rank::_changeView(bool isWorld) {
    // _bCacheView starts as true, so without _bFirstIn a first call for the world page would
    // return here and leave title and labels unset.
    if (!_bFirstIn && isWorld == _bCacheView) return;
    _bFirstIn = false;
    _bCacheView = _bViewOnWorld = isWorld;
    m_tmRankBaseParent->SetActive(isWorld);
    m_tmRankBaseParentF->SetActive(!isWorld);
    m_btnViewTitle->SetText(isWorld ? "_Rank_WorldTitle" : "_Rank_FriendTitle", true);

    const int place = isWorld ? _selfWorldRank.RankIdx : _selfFriendRank.RankIdx;
    // The cap applies to the world page only: 9999 is still written out, 10000 becomes "9999+" in
    // the bottom label with the top one emptied.
    if (isWorld && place > kAboveDisplay) {
        m_lblSelfRankTop->SetText("");
        m_lblSelfRankBottom->SetText(ToText(kAboveDisplay) + "+");
    } else {
        m_lblSelfRankTop->SetText(ToText(place));
        m_lblSelfRankBottom->SetText(ToText(place));
    }
    ViewMask::LockSecond(kPageLock);
}

void ViewTiny_Rank::Show(bool isWorld) {
    // ShowUpView sets both alphas to 0 and leaves it to its routine to fade them in, so a plain
    // opening puts them back to full.
    SetBackgroundAlpha(1);
    if (const Ref<Widget> close = m_btnYes->GetNode().GetComponent<Widget>()) close->SetAlpha(1);
    _changeView(isWorld);
    ViewEffectCtrl::Show_TinyA1(this, {}, kOpenSeconds);
}

void ViewTiny_Rank::SetBackgroundAlpha(float alpha) {
    m_widgetBG->SetAlpha(alpha);
}

// ---- The rise

void ViewTiny_Rank::ShowUpView(Callback<bool> judge) {
    // Takes the page from the loaded data: the world for an S of 1, the friends for any other
    // value.
    _bBeginOfWorld = _data.S == 1;
    _changeView(_bBeginOfWorld);
    SetBackgroundAlpha(0);
    if (const Ref<Widget> close = m_btnYes->GetNode().GetComponent<Widget>()) close->SetAlpha(0);
    ViewEffectCtrl::Show_TinyA1(this, {}, kOpenSeconds);
    StartRoutine(_ShowUpView(std::move(judge)));
}

// However the show ends, also with the window destroyed halfway, the lock goes and the judge is told.
Routine ViewTiny_Rank::_ShowUpView(Callback<bool> judge) {
    // The work is in a destructor because destroying a suspended routine still destroys its
    // locals.
    struct Ending {
        Callback<bool> judge;
        ~Ending() {
            ViewMask::Lock(false);
            if (judge) judge(true);
        }
    } ending{std::move(judge)};
    ViewMask::Lock(true);
    Play(UI_SOUND::BookGetItem);
    m_animBegin->Play("Rank_UpStart");
    co_await Seconds(m_animBegin->State("Rank_UpStart").Length() + 0.1f);

    TweenAlpha(m_widgetBG, 1, kFade);
    m_animWingsFly->Play("wingsFly");
    if (_bBeginOfWorld) {
        bWorldUp = !_data.WNear.empty();
        if (bWorldUp) PlayWorldUp();
        TweenAlpha(m_btnYes->GetNode(), 1, kFade);
        co_await Seconds(0.15f);
    } else {
        // The own row waits enlarged and almost invisible for 0.2 seconds before its entry clip
        // starts.
        if (m_rankSelfF->WidgetSelf()) m_rankSelfF->WidgetSelf()->SetAlpha(0.01f);
        m_rankSelfF->GetNode().SetLocalScale(1.2f);
        co_await Seconds(0.2f);
        if (const Ref<Animation> selfIn = m_rankSelfF->GetNode().GetComponent<Animation>())
            selfIn->Play("RankSelfIn");
        co_await Seconds(0.4f);
        Play(UI_SOUND::Record);
        TweenAlpha(m_btnYes->GetNode(), 1, kFade);
        co_await Seconds(0.15f);
    }
    // Takes the judge out of ending before calling it, so the destructor finds none and does not
    // tell it twice. The lock stays for the last 0.3 seconds.
    std::exchange(ending.judge, nullptr)(true);
    co_await Seconds(0.3f);
}

// The clip lets as many rows fall as it has curves for; a shorter list plays the curves of its own rows, and
// the rows of a longer one beyond those stay where they stand.
void ViewTiny_Rank::PlayWorldUp() {
    // The Animation is expected on the panel's first child. If it or the clip is missing, the
    // method returns before touching a row, and the list stays as LoadData laid it out.
    const Ref<Node> first = m_panelWorld->GetNode().Child(0);
    const Ref<Animation> rise = first ? first->GetComponent<Animation>() : nullptr;
    if (!rise) return;
    const auto& clips = AnimationClip::LoadFile(kClips);
    const auto full = std::ranges::find(clips, std::string_view(kWorldUp),
                                        [](const ClipPtr& clip) { return std::string_view(clip->name); });
    if (full == clips.end()) return;
    // The part of a curve's path before the first slash names its row: "2/icon" gives "2". A path
    // without a slash is the name itself.
    const auto rowOf = [](const ClipCurve& curve) { return curve.path.substr(0, curve.path.find('/')); };

    std::vector<std::string> named;
    // Rows are named "1", "2" and so on to match the curves, up to the first name that has none.
    // With curves for 1 to 5, a list of 7 has rows 6 and 7 left alone, and a list of 3 has the
    // curves of 4 and 5 removed below.
    for (size_t i = 0; i < _listWorldItem.size(); ++i) {
        const std::string name = ToText(i + 1);
        if (std::ranges::none_of((*full)->curves,
                                 [&](const ClipCurve& curve) { return rowOf(curve) == name; }))
            break;
        // Only a row with a curve gets this far; one without would remain hidden at the start
        // position.
        Node& row = _listWorldItem[i]->GetNode();
        row.SetName(name);
        if (_listWorldItem[i]->WidgetSelf()) _listWorldItem[i]->WidgetSelf()->SetAlpha(0);
        row.SetLocalPosition(kRiseStart);
        named.push_back(name);
    }
    // Curves are removed from a copy, so the loaded clip keeps its full set for a list of another
    // length. The copy also keeps the name by which it is played.
    auto fitted = std::make_shared<AnimationClip>(**full);
    std::erase_if(fitted->curves, [&](const ClipCurve& curve) {
        return std::ranges::find(named, rowOf(curve)) == named.end();
    });
    rise->AddClip(std::move(fitted));
    rise->Play(kWorldUp);
}

// ---- Closing

void ViewTiny_Rank::_Close() {
    ViewEffectCtrl::Close_TinyA1(this, {}, kCloseSeconds);
}

void ViewTiny_Rank::In() {
    IView_Tiny::In();
    // Both ranking panels go one above the window's own panel, or to 0 without one. They are set
    // together, so checking the world panel is enough.
    const int depth = GetPanel() ? GetPanel()->Depth() + 1 : 0;
    if (m_panelWorld->Depth() != depth) {
        m_panelWorld->SetDepth(depth);
        m_panelFriend->SetDepth(depth);
    }
}

void ViewTiny_Rank::Out() {
    Play(UI_SOUND::PublicOut);
    IView_Tiny::Out();
}

}  // namespace nv
