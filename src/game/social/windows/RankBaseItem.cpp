/*
 * Writes one ranking record into a row. Set and SetSelf both go through Fill and differ in where
 * the avatar and name come from; only Set writes the date.
 */
#include "game/social/windows/RankBaseItem.h"

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "game/player/UserInfo.h"
#include "game/social/windows/ViewItem_FriendInfo.h"

namespace nv {

NV_COMPONENT(RankBaseItem);

void RankBaseItem::SetRankIdx(int rankIdx) {
    RankIdx = rankIdx;
    // Place 2 shows the sprite rankMedal2 and hides the number; place 4, and also 0 or less, shows
    // the number and hides the medal.
    const bool isMedal = rankIdx >= 1 && rankIdx <= kMedals;
    m_lblIdx->GetNode().SetActive(!isMedal);
    m_sprIdxIcon->GetNode().SetActive(isMedal);
    if (isMedal) {
        m_sprIdxIcon->SetSprite("rankMedal" + ToText(rankIdx));
    } else {
        m_lblIdx->SetText(ToText(rankIdx));
    }
}

void RankBaseItem::Set(const Go::Rank::Rank& d) {
    Fill(d, d.PlayerInfo.Avatar, d.PlayerInfo.Name);
    if (m_lblDate) m_lblDate->SetText(d.Date);
}

void RankBaseItem::SetSelf(const Go::Rank::Rank& d) {
    Self = true;
    // Avatar and name come from the local settings, so the record's PlayerInfo is not read here.
    const SettingData& settings = UserInfo::SetData();
    Fill(d, settings.Avatar(), settings.Name());
}

void RankBaseItem::Fill(const Go::Rank::Rank& d, const std::string& avatar, const std::string& name) {
    Weight = d.Weight;
    SetRankIdx(d.RankIdx);
    m_sprAvatar->SetSprite(ViewItem_FriendInfo::AvatarSprite(avatar));
    m_lblNickName->SetText(name);
    m_lblWeight->SetText(Format("{0:f4} kg", d.Weight));
}

}  // namespace nv
