// The lines that know the player: `state`, `expect`, and `home`, which starts the game as a returning player.

#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "engine/scene/Scene.h"
#include "game/foundation/tables/MapInfo.h"
#include "game/player/FishingPlayData.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/framework/TinyPanelMgr.h"
#include "game/shell/framework/ViewMask.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

using Value = nlohmann::ordered_json;

// Read afresh from the game at each call. The keys are both what `state` prints, in this order,
// and what `expect` accepts, so an entry added here serves both, and renaming one breaks the
// scripts that use it.
Value State() {
    const SaveData_UserInfo& player = UserInfo::UserData();
    return {
        {"scene", Scene::Name()},
        {"level", player.Level()},
        {"gold", player.Gold()},
        {"jewels", player.Jewel()},
        {"energy", player.Energy()},
        {"fireworks", player.m_CountFireWork},
        {"catches", UserInfo::PlayData().m_nCatchCnt},
        {"popups", TinyPanelMgr::QueueSize()},
        {"locked", ViewMask::IsLock()},
        {"name", UserInfo::SetData().Name()},
        {"avatar", UserInfo::SetData().Avatar()},
        {"music", VoiceCtrl_UI::Instance()->IsMusicPlaying()},
    };
}

// The JSON library compares numbers by value, so 3 equals 3.0. Values of different kinds are never
// equal, and < or > then goes by the library's order of kinds, not by content.
bool Holds(const Value& actual, std::string_view comparison, const Value& wanted) {
    if (comparison == "==" || comparison == "=") return actual == wanted;
    if (comparison == "!=") return actual != wanted;
    if (comparison == "<") return actual < wanted;
    if (comparison == "<=") return actual <= wanted;
    if (comparison == ">") return actual > wanted;
    if (comparison == ">=") return actual >= wanted;
    throw PilotFailure("there is no such comparison");
}

void Expect(Pilot&, const PilotWords& words, std::ostream&) {
    const Value state = State();
    const std::string& key = words.Text(0);
    // Must come before state[key]: on a const object, indexing with a key that is absent is
    // undefined.
    if (!state.contains(key)) throw PilotFailure("the state has no such key");

    // Called only for its throw when the value is missing; subspan(2) below needs at least two
    // words to be defined.
    words.Text(2);
    const std::string value = Join(std::span(words.words).subspan(2), " ");
    // The key's present kind decides how the value is read. Text is taken as it stands, without
    // quotes, its words joined by single blanks; anything else is parsed as JSON, as in "expect
    // gold >= 800" or "expect locked == false".
    const Value wanted = state[key].is_string() ? Value(value) : Value::parse(value);
    if (!Holds(state[key], words.Text(1), wanted)) throw PilotFailure(key + " is " + state[key].dump());
}

void StartAtHome(Pilot& pilot, const PilotWords&, std::ostream&) {
    pilot.AwaitThat("the save to load", [] { return UserInfo::LoadEnd; });
    pilot.Step(2);
    // The exchange clears the flag as it reads it, so a second `home` does not append the first
    // place again.
    if (std::exchange(PreStart::FirstGuide, false)) UserInfo::Instance().AppendFirstEnter(MapInfo::Place1_1);
    // Being in the main scene is not enough: the mask may still be locked, and the script's next
    // line may be a tap.
    pilot.AwaitThat("the home scene", [] { return UISceneManager::IsInMain() && !ViewMask::IsLock(); });
}

const PilotLine kLines[] = {
    {"state", [](Pilot&, const PilotWords&, std::ostream& out) { out << State().dump() << '\n'; }},
    {"expect", Expect},
    {"home", StartAtHome},
};

}  // namespace
}  // namespace nv
