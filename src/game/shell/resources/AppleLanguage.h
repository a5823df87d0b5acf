#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace nv {

// On iOS, asks the device for its language and chooses between the two kinds of Chinese by the answer.
class AppleLanguage : public Component {
public:
    static void IosLanguageCallback(const std::string& str);

private:
    void OnCreate() override;
};

}  // namespace nv
