#pragma once

#include <functional>
#include <string>

#include "game/fishing/InGameStates.h"
#include "pilot/AnglerEyes.h"
#include "pilot/Pilot.h"

namespace nv {

// Teaches the angler one more thing to tap whenever it shows, in any file of tests/pilot. The button of a
// lesson or a guide comes before those of the result and the fail screen:
//
//   const AnglerPrompt kWelcome("ViewTiny_huanying/**/sure");
struct AnglerPrompt {
    explicit AnglerPrompt(std::string path);
};

// A fair player for the pilot. It goes by what the screen shows, and acts through input alone.
class Angler {
public:
    explicit Angler(Pilot& pilot) : m_pilot(pilot) {}

    // A short cut from the home screen, past the globe and its windows. Stages count from 1.
    // A challenge or a competition has a place of its own in that stage's scenery.
    void GoFishing(int stage, std::string_view placeId = {});
    // Finds the way from wherever the game is, until a cast can be made.
    void Recover();

    // Casts, and returns once the fish is on or a lesson about it is showing. A full bag is made room in
    // first.
    void Cast();
    // The same, but answers false, as soon as it shows, when the game refuses the cast and asks for something
    // first: the bag or the shop, a repair, or room in a full bag. That window is left open.
    bool TryCast();
    // Plays the fish until it is landed or lost, or until `stop` holds.
    void Fight(const std::function<bool()>& stop = {});
    // Sells the catch or gives the fish up, and returns when the next cast can be made.
    void Finish();
    // All three, until that many more fish have been landed.
    void Catch(int fish);

    void SetReeling(bool isReeling);
    void AwaitState(STATE_INGAME state, float seconds = Pilot::kPatience);
    // Taps the button of a lesson, a guide or a result window if one shows.
    bool TapPrompt();

private:
    bool CastUnlessRefused(bool stopsWhenRefused);
    void MakeRoomInTheBag();
    void TickRowsInSight();
    void PlayUntil(std::string_view what, const std::function<bool()>& condition,
                   const std::function<void()>& play);
    bool DismissPrompt();
    void WorkTheReel();
    void Flick(Vec2 offset);

    Pilot& m_pilot;
    AnglerEyes m_eyes;
    bool m_isReeling = false;
};

}  // namespace nv
