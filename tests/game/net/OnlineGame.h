/*
 * Runs the game frame by frame against a scripted server, with its files in a temporary folder.
 * The constructor scripts the default replies, which a test may replace before or after Start.
 * Start creates the pilot that Step, Wait and Await drive, so it, or a test's own pilot, must come
 * first.
 */
#pragma once

#include <gtest/gtest.h>

#include "ScriptedServer.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "game/player/UserInfo.h"
#include "game/shell/startup/UISceneManager.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace nv {

// The whole game against a scripted server, which starts out as a quiet and willing one.
class OnlineGame : public testing::Test {
protected:
    using Manner = ScriptedServer::Manner;

    OnlineGame() {
        Files::SetDataDirectory(data.Path());
        server.Say("gettime", "2027-03-01 12:00:00.250");
        server.Say("regv2", "42");
        for (const char* code :
             {"ex", "login", "logout", "recordstepbystep", "money", "evt", "refit", "equip"}) {
            server.Say(code, "ok");
        }
        server.Say("/cloud/info", R"({"State":-1})");
        server.Say("/cloud/upload", R"({"State":1})");
        server.Say("/activities", "{}");
        server.Say("/board", R"({"announcements":[],"config":{"announcementGiftShow":{}}})");
        server.Say("/notices", "[]");
        server.Say("/notices/send", "ok");
    }

    // Brings a returning player home.
    void Start(const std::string& address = {}) {
        PilotOptions options;
        options.game.server = address.empty() ? server.Address() : address;
        options.save = PreparedSave::Named("returning");
        options.game.dataDirectory = data.Path();
        pilot.emplace(options);
        Await("the home scene", UISceneManager::IsInMain, Pilot::kPatience);
        Wait(1);
    }

    void Misbehave(Manner manner) {
        // Kept for Step, which would otherwise wait on replies that a silent server withholds.
        m_isSilent = manner == Manner::Silent;
        server.SetManner(manner);
    }

    // The clock waits for a server that is going to answer, however busy the machine is.
    void Step() {
        if (!m_isSilent) Http::WaitForAll();
        pilot->Step();
    }

    void Wait(float seconds) {
        for (int frames = RoundToInt(seconds * 60); frames > 0; --frames) Step();
    }

    void Await(const std::string& what, const std::function<bool()>& condition, float seconds = 10) {
        // The condition is tested before the frames left, so one that already holds takes no step,
        // and one met by the last step still counts: 16 seconds allow 960 steps.
        for (int frames = RoundToInt(seconds * 60); !condition(); --frames) {
            if (frames == 0) throw PilotFailure("waited in vain for " + what);
            Step();
        }
    }

    TemporaryFolder data;
    ScriptedServer server;
    // Declared last, so the game is destroyed while its server and folder still exist.
    std::optional<Pilot> pilot;

private:
    bool m_isSilent = false;
};

}  // namespace nv
