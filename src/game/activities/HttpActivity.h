#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

// Asks the activity server for the game's live configuration, each time the home screen or the globe opens.
// A failure changes nothing and shows nothing.
class HttpActivity : public Component {
public:
    // Does nothing without the component.
    static void TryActivity();

private:
    void OnCreate() override;
    Routine PostRequest(std::string body);

    static inline Ref<HttpActivity> _instance;

    std::string url;
};

}  // namespace nv
