// The challenge mode's progress. It is saved as named texts and mirrored in UserInfo's fields.

#include <algorithm>
#include <array>

#include "game/devtools/DebugSwitch.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/ChallengeKeys.h"
#include "game/player/ListSearch.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/BetaMode.h"

namespace nv {
namespace {

using ChallengeKeys::kStages;
using ChallengeKeys::kSwitches;

constexpr int kOpeningLevel = 7;
// Those who had completed the stage before it when the second five were added start here.
constexpr int kFirstLaterStage = 5;

constexpr const char* kSwitchOn = "1";
constexpr const char* kCanReset = "0";
constexpr const char* kResetLeft = "0";
constexpr const char* kResetSpent = "1";

// In the order of kSwitches.
constexpr std::array kSwitchFields{&UserInfo::IsOpenChallenge, &UserInfo::InFirstChallenge,
                                   &UserInfo::AllPassChallenge};

// The table serves both directions: LoadFishState looks up a text to get a state,
// StateSaveChanllenge looks up a state to get its text. Each state and each text must therefore
// occur once, or a saved stage would come back as another. NullFish has no row, so setting it
// changes the field and stores nothing.
struct PassText {
    FiveFishState state;
    std::string_view text;
};
constexpr std::array<PassText, 7> kPassTexts{{
    {FiveFishState::FishOne, "1"},
    {FiveFishState::FishTwo, "2"},
    {FiveFishState::FishThree, "3"},
    {FiveFishState::FishFour, "4"},
    {FiveFishState::FishFive, "5"},
    {FiveFishState::Complete, "0"},
    {FiveFishState::Reset, "6"},
}};

// What OpenAllChallenge opens.
enum Opening { kAllSwitches = 1, kAllStages, kAllResets };

bool IsStage(int idx) {
    return idx >= 0 && idx < UserInfo::kChallengeStages;
}

// The key argument picks which name of a stage to compare, so one search serves both pass and
// reset entries. The result is the position in kStages, which is also the index into
// m_listChallengeState and m_listResetState. The list mixes switches, passes, resets and the reset
// time, and entries of another sort give nullopt.
std::optional<size_t> StageOf(const GeneralKV& entry, const char* ChallengeKeys::Stage::* key) {
    const auto stage = std::ranges::find(kStages, entry.m_strID, key);
    return stage == kStages.end() ? std::nullopt : std::optional<size_t>(stage - kStages.begin());
}

}  // namespace

// Does nothing outside a beta build. The place of the call in each loader decides who wins:
// LoadChallengState calls it last, so the beta value overrides the save, while LoadFishState and
// LoadPassReset call it before reading, so saved entries override the beta value.
void UserInfo::OpenAllChallenge(int iState) {
    if (!BetaMode::IsBeta) return;
    if (iState == kAllSwitches) IsOpenChallenge = InFirstChallenge = AllPassChallenge = true;
    if (iState == kAllStages) m_listChallengeState.fill(FiveFishState::FishOne);
    if (iState == kAllResets) m_listResetState.fill(ResetPassState::CanInto);
}

void UserInfo::LoadChallengState() {
    // Each switch is assigned afresh on every load, so one without an entry, or with any text
    // other than "1", becomes false.
    for (size_t i = 0; i < kSwitches.size(); ++i) {
        *kSwitchFields[i] = std::ranges::any_of(m_userData.m_listChallengeCtrl, [&](const GeneralKV& entry) {
            return entry.m_strID == kSwitches[i] && entry.m_strValue == kSwitchOn;
        });
    }
    OpenAllChallenge(kAllSwitches);
}

void UserInfo::LoadFishState() {
    m_listChallengeState.fill(FiveFishState::NullFish);
    // The first stage is open without an entry, so a new player has somewhere to begin.
    m_listChallengeState.front() = FiveFishState::FishOne;
    OpenAllChallenge(kAllStages);
    // An entry whose text means nothing repeats the last one that did.
    FiveFishState state = FiveFishState::NullFish;
    for (const GeneralKV& entry : m_userData.m_listChallengeCtrl) {
        const auto known = std::ranges::find(kPassTexts, entry.m_strValue, &PassText::text);
        if (known != kPassTexts.end()) state = known->state;
        if (const auto stage = StageOf(entry, &ChallengeKeys::Stage::pass))
            m_listChallengeState[*stage] = state;
    }
}

void UserInfo::LoadPassReset() {
    m_listResetState.fill(ResetPassState::FirstCant);
    OpenAllChallenge(kAllResets);
    // Starts as Extension and becomes CanInto at the first "0" met in the list. It is kept from
    // entry to entry, so the order of the list counts here as it does in LoadFishState.
    ResetPassState state = ResetPassState::Extension;
    for (const GeneralKV& entry : m_userData.m_listChallengeCtrl) {
        if (entry.m_strValue == kCanReset) state = ResetPassState::CanInto;
        if (const auto stage = StageOf(entry, &ChallengeKeys::Stage::reset)) m_listResetState[*stage] = state;
    }
}

void UserInfo::LoadAllResetTime() {
    const GeneralKV* entry = FindByKey(m_userData.m_listChallengeCtrl, ChallengeKeys::ResetTime);
    // A missing entry, or a text that is neither "0" nor "1", leaves Null.
    ResetTimeAll = AllResetTime::Null;
    if (entry && entry->m_strValue == kResetLeft) ResetTimeAll = AllResetTime::OneTime;
    if (entry && entry->m_strValue == kResetSpent) ResetTimeAll = AllResetTime::NotTime;
}

// Reads the opening switch and both stage lists, so the loaders must have filled them first.
void UserInfo::LoadLevelOpenChallenge() {
    if (m_userData.Level() >= kOpeningLevel && !IsOpenChallenge) ChallengeOpenSave(1, 1);
    // With kFirstLaterStage at 5 this looks at the reset state of index 4, the fifth stage:
    // anything but FirstCant counts as having completed it. Index 5 is then opened only while it
    // is still NullFish, so progress already made there is not put back to FishOne.
    if (m_listResetState[kFirstLaterStage - 1] != ResetPassState::FirstCant &&
        m_listChallengeState[kFirstLaterStage] == FiveFishState::NullFish) {
        StateSaveChanllenge(kFirstLaterStage, FiveFishState::FishOne);
    }
}

int UserInfo::ChallengeResetData() {
    if (!m_strNowTime.empty()) {
        // Date() drops the time of day, so the comparison is by calendar day: a reset stamped
        // 23:50 yesterday lies before today and renews the chance, one stamped 00:05 today does
        // not. Without a current time nothing is renewed, but the completed stages are still
        // counted.
        const DateTime today = WexoUtil::StringToDate(m_strNowTime).Date();
        if (WexoUtil::StringToDate(m_userData.m_strChallengeResetDate) < today)
            SaveAllResetTime(0, AllResetTime::OneTime);
    }
    return static_cast<int>(std::ranges::count(m_listChallengeState, FiveFishState::Complete));
}

void UserInfo::AppendChallengeEnter(std::string_view strName, std::string_view strValue) {
    if (DebugSwitch::sm_bChallengeLog) Log::Info("保存:{} 保存成功{}", strName, strValue);
    GeneralKV* entry = FindByKey(m_userData.m_listChallengeCtrl, strName);
    if (!entry) {
        m_userData.m_listChallengeCtrl.emplace_back(std::string(strName), std::string(strValue));
    } else if (entry->m_strValue != strValue) {
        // An equal value gets this far in neither branch, so storing the same progress again costs
        // no save.
        entry->m_strValue = strValue;
        SaveNow("challangeDone");
    }
}

// Switches count from 1 here, whereas stages count from 0: idx 1 is kSwitches[0], IsOpenChallenge.
// Any eState but 1 is ignored, so a switch can be turned on through this method but not off.
void UserInfo::ChallengeOpenSave(int idx, int eState) {
    Log::Info("idx{}", idx);
    if (eState != 1 || idx < 1 || idx > std::ssize(kSwitches)) return;
    *kSwitchFields[idx - 1] = true;
    AppendChallengeEnter(kSwitches[idx - 1], kSwitchOn);
}

void UserInfo::StateSaveChanllenge(int idx, FiveFishState eState) {
    Log::Info("idx{}", idx);
    if (!IsStage(idx)) return;
    m_listChallengeState[idx] = eState;
    const auto stored = std::ranges::find(kPassTexts, eState, &PassText::state);
    if (stored != kPassTexts.end()) AppendChallengeEnter(kStages[idx].pass, stored->text);
}

void UserInfo::ResetSaveChanllenge(int idx, ResetPassState eState) {
    if (!IsStage(idx)) return;
    // The field takes any state, but only CanInto is written to the list; the others last until
    // the next LoadPassReset.
    m_listResetState[idx] = eState;
    if (eState == ResetPassState::CanInto) AppendChallengeEnter(kStages[idx].reset, kCanReset);
}

void UserInfo::SaveAllResetTime(int idx, AllResetTime eState) {
    if (idx != 0) return;
    ResetTimeAll = eState;
    if (eState == AllResetTime::OneTime) AppendChallengeEnter(ChallengeKeys::ResetTime, kResetLeft);
    if (eState == AllResetTime::NotTime) AppendChallengeEnter(ChallengeKeys::ResetTime, kResetSpent);
}

}  // namespace nv
