/*
 * Names a fight after the current cast count and reports its start and finish to two analytics
 * services; also turns size grades into letters.
 */
#include "game/fishing_ui/FightReport.h"

#include <array>
#include <optional>
#include <string>

#include "game/platform/TalkingDataPlugin.h"
#include "game/platform/UmengSDK.h"
#include "game/player/UserInfo.h"

namespace nv::FightReport {
namespace {

constexpr int kReportedCasts = 10;

std::optional<std::string> Mission() {
    // Read anew by Started and Finished, so the count must stay the same between them for both to
    // name one mission.
    const int casts = UserInfo::PlayData().m_nCastingCnt;
    if (casts > kReportedCasts) return std::nullopt;
    return std::string(Missions::TASK_04_02) + "-Fish_" + std::to_string(casts);
}

}  // namespace

void Started() {
    if (const auto mission = Mission()) {
        UmengSDK::StartLevel(*mission);
        TalkingDataPlugin::OnBegin(*mission);
    }
}

void Finished() {
    if (const auto mission = Mission()) {
        UmengSDK::FinishLevel(*mission);
        TalkingDataPlugin::OnCompleted(*mission);
    }
}

const char* GradeSprite(int grade) {
    constexpr std::array kLetters{"D", "C", "B", "A", "S", "SS"};
    // Grade 1 is D and 6 is SS.
    return grade >= 1 && grade <= std::ssize(kLetters) ? kLetters[grade - 1] : "";
}

}  // namespace nv::FightReport
