#pragma once

#include "engine/scene/Component.h"

namespace nv {

// Asks an iOS player to rate the game. Start-up places it on the managers' node on the iOS path only.
class AppleEvaluate : public Component {
public:
    static Ref<AppleEvaluate> Instance() { return _instance; }  // empty outside the iOS path

    // Has the iOS side send the player's answer to the managers' node.
    void InitEvaluate();

    static void ReqShow();

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<AppleEvaluate> _instance;
};

}  // namespace nv
