#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace nv {

// Saves when the application quits, and when it is paused with something worth saving.
class AutoSave : public Component {
public:
    // Saves without the storage warning.
    static void SaveData(std::string_view event);
    // Warns the player when the device is short of storage.
    static void CheckSpace();

private:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    static inline bool _bNeedCheck = true;
};

}  // namespace nv
