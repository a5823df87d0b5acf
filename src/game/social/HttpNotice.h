#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

// Fetches the notices of all players for the banner. A failure stops the banner until the next time.
class HttpNotice : public Component {
public:
    // Does nothing without the component.
    static void TryNotice();

private:
    void OnCreate() override;
    Routine _tryIt();

    static inline Ref<HttpNotice> _instance;

    std::string url;
};

}  // namespace nv
