// The stand-in server inside the game drops out and comes back: `server down`, `server up`, and `server flaky
// SECONDS`, which from then on drops it and brings it back at random moments, each state lasting SECONDS of
// play on average. The game is told nothing: its requests simply go unanswered.

#include <random>

#include "app/Application.h"
#include "engine/scene/Time.h"
#include "pilot/Pilot.h"
#include "standin/server/Server.h"

namespace nv {
namespace {

// One pilot to a process, so one server.
struct Flakiness {
    standin::Server* server = nullptr;
    double meanSeconds = 0;  // none while 0
    double nextChange = 0;   // in the frames' real time
    std::mt19937_64 random{};

    void DrawNextChange() {
        nextChange = Time::RealExact() + std::exponential_distribution<double>(1 / meanSeconds)(random);
    }
};

Flakiness g_flakiness;

void ChangeAtRandom() {
    Flakiness& flaky = g_flakiness;
    if (flaky.meanSeconds <= 0 || !Time::HasReachedReal(flaky.nextChange)) return;
    flaky.server->SetReachable(!flaky.server->IsReachable());
    flaky.DrawNextChange();
}

const PilotWatch kWatch(&ChangeAtRandom);

void Server(Pilot& pilot, const PilotWords& words, std::ostream&) {
    standin::Server* server = pilot.Game().EmbeddedServer();
    if (!server) throw PilotFailure("there is no server inside the game (--server embedded)");
    const std::string& how = words.Text(0);
    g_flakiness = {.server = server};
    if (how == "flaky") {
        g_flakiness.meanSeconds = words.Number(1);
        if (g_flakiness.meanSeconds <= 0) throw PilotFailure("the time between changes must be positive");
        g_flakiness.random.seed(pilot.Seed());
        g_flakiness.DrawNextChange();
    } else if (how == "down" || how == "up") {
        server->SetReachable(how == "up");
    } else {
        throw PilotFailure("a server is down, up or flaky");
    }
}

const PilotLine kLine("server", Server);

}  // namespace
}  // namespace nv
