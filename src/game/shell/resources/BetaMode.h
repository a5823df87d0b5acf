#pragma once

#include "engine/scene/Component.h"

namespace nv {

enum class eSDKMode { C_IOS, C_One };  // the iOS path, the Android channels' path

// The two switches between test and release behaviour, and between the platforms' paths. The component sets
// them for the run, so the boot scene lists it ahead of everything that reads them.
class BetaMode : public Component {
public:
    static inline bool IsBeta = false;
    static inline eSDKMode SDKMode = eSDKMode::C_IOS;

protected:
    void OnCreate() override;
};

}  // namespace nv
