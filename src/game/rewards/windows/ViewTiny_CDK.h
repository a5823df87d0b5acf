#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/shell/framework/ClickDad.h"

namespace nv {

struct CDKResponse;

// The gift-code line of the settings: the player types a code, the gift-code server checks it, and the items
// bound to it are granted and saved at once, then listed. A code is noted as sent in the save before it goes
// out; GiftCodeRetry asks again at the next start for one whose answer a kill cut off.
class ViewTiny_CDK : public Component {
public:
    static constexpr float kTimeLimit = 10;  // seconds of real time for the server to answer

    void OnStart() override;

private:
    void Exchange();
    Routine Send(std::string code);
    void OnReply(const std::string& key, const CDKResponse& reply);
    void ShowMessage(const std::string& key, bool isNetFailure = false);

    Slot<TextInput> m_Input{this, "m_Input"};
    Slot<OnclickEnhance> m_sure{this, "m_sure"};
    Slot<Label> m_title{this, "m_title"};
    int m_times = 0;  // a message of this panel is open
};

}  // namespace nv
