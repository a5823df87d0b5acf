// `simulate N`: rolls the fish of N casts at the place the player stands, with the gear on, and writes the
// reports of the fishing simulation under the data folder. Nothing is caught, granted or saved.

#include "engine/scene/Node.h"
#include "game/devtools/TestFishingData.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

void Simulate(Pilot&, const PilotWords& words, std::ostream& out) {
    const double trials = words.Number(0);
    if (trials < 0 || trials != static_cast<int>(trials))
        throw PilotFailure("simulate a whole number of casts");
    Ref<TestFishingData> tool = TestFishingData::Instance();
    if (!tool) tool = Node::Create("TestFishing")->AddComponent<TestFishingData>();
    try {
        const TestFishingData::Report report = tool->BeginTestFishing(static_cast<int>(trials));
        out << "simulated " << trials << " casts: " << report.detail.string() << ", gold " << report.gold
            << ", exp " << report.exp << ", score " << report.score;
        if (report.skipped > 0) out << ", " << report.skipped << " skipped";
        out << '\n';
    } catch (const std::exception& error) {
        throw PilotFailure(std::string("the simulation's reports: ") + error.what());
    }
}

const PilotLine kLine("simulate", Simulate);

}  // namespace
}  // namespace nv
