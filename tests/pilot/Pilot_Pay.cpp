// `pay approve|decline|fail|late [SECONDS]`: answers the phone's payment sheet by its button, once the sheet
// is up. A late approval notifies after SECONDS of real time (5 unless said). `shortage N`: N jewels are
// missing, and the game offers the pack that makes up for them. `killon TEXT`: kills the game, saving
// nothing, the moment that its log writes a line holding TEXT, and says so; to stop a payment half way.
// `descriptors none`: from now on the process has no file descriptor left, as when strangers hold all that
// its limit allows and take each one that the game closes; `descriptors back` gives them back.

#include <iostream>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/host/Lifecycle.h"
#include "game/shell/dialogs/ViewTiny_Common.h"
#include "pilot/Pilot.h"
#include "standin/phone/PaySheet.h"
#include "support/NoDescriptorsLeft.h"

namespace nv {
namespace {

// While `descriptors none` holds.
std::optional<NoDescriptorsLeft>& Taken() {
    static std::optional<NoDescriptorsLeft> taken;
    return taken;
}

void Pay(Pilot& pilot, const PilotWords& words, std::ostream&) {
    const std::string& answer = words.Text(0);
    if (answer != "approve" && answer != "decline" && answer != "fail" && answer != "late")
        throw PilotFailure("a payment is approved, declined, failed or approved late");
    if (answer == "late") standin::g_lateNoticeSeconds = static_cast<float>(words.Number(1, 5));
    pilot.Tap("PaySheet/**/" + answer);
}

void KillOn(Pilot&, const PilotWords& words, std::ostream&) {
    if (words.rest.empty()) throw PilotFailure("killon TEXT");
    static std::string text;
    text = words.rest;
    static const std::thread::id game = std::this_thread::get_id();
    Log::AddListener([](Log::Level, const std::string& line) {
        if (std::this_thread::get_id() != game || line.find(text) == std::string::npos) return;
        // So that a run can tell a kill point that was met from one whose line never came.
        std::cout << "pilot: killed as the log wrote a line holding: " << text << std::endl;
        Lifecycle::Kill();
    });
}

void Shortage(Pilot&, const PilotWords& words, std::ostream&) {
    ViewTiny_Common::FastType_NotEnoughCash(static_cast<int>(words.Number(0)));
}

void Descriptors(Pilot&, const PilotWords& words, std::ostream&) {
    std::optional<NoDescriptorsLeft>& taken = Taken();
    const std::string& which = words.Text(0);
    if (which == "none") {
        // What the sanitizers then report (a live object "not of its type", a failed check of their own) is
        // theirs: they read the memory that they check through a pipe, which they can no longer open.
        if (kSanitizersNeedDescriptors) std::cerr << "pilot: " << kSanitizersNeedDescriptorsWhy << "\n";
        if (!taken) taken.emplace();
    } else if (which == "back") {
        taken.reset();
    } else {
        throw PilotFailure("descriptors none|back");
    }
}

const PilotLine kLines[] = {
    {"pay", Pay}, {"killon", KillOn}, {"shortage", Shortage}, {"descriptors", Descriptors}};

}  // namespace
}  // namespace nv
