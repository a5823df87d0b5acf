#pragma once

#include <string>

#include "engine/io/JsonRecord.h"
#include "engine/scene/Component.h"

namespace nv {

// The player's answer to the rating dialog. An answer without "evaluate" reads as 0.
struct EvaluateCallback {
    int m_iEvaluate = 2;
    void Read(const std::string& json);
};

// Asks an iOS player to rate the game, no more than once a day and never again once answered. Start-up
// places it on the managers' node on the iOS path only.
class AppleEvaluate : public Component {
public:
    static constexpr int kNotYet = 0;
    static constexpr int kRated = 1;
    static constexpr int kDeclined = 2;

    static Ref<AppleEvaluate> Instance() { return _instance; }  // empty outside the iOS path

    // Has the iOS side send the player's answer to the managers' node.
    void InitEvaluate();
    static void EvaluateCallBack(const std::string& json);
    static void ReqShow();

private:
    void OnCreate() override { _instance = this; }

    static inline Ref<AppleEvaluate> _instance;
};

}  // namespace nv
