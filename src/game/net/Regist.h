#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/net/GoSendArg.h"

namespace nv {

// Gets the device its player id from the game server, trying until it has one, and remembers it.
// Also gathers the lines on oddities in loading and saving, and sends them to the same service.
class Regist : public Component {
public:
    static int UID() { return _uid; }  // below 1 until registered
    static void SetUID(int uid);

    // Whether the device had no player when it first ran, and has not registered since.
    static bool IsNewPlayerPending();

    static void ExDataIn(const std::string& strExMsg);
    static void CheckExData();

private:
    void OnCreate() override;
    void OnStart() override;

    Routine Register();
    void OnReply(bool ok, const GoReply& reply);

    static inline int _uid = 0;
    static inline std::string sbLoad;  // the lines from before the player was loaded
    static inline std::string sbSave;

    bool _bRegOnceEnd = false;
};

}  // namespace nv
