#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Ref.h"
#include "game/aquarium/scene/Vray_AquaCamera.h"
#include "game/foundation/Singleton.h"
#include "game/player/UserInfo.h"

namespace nv {

// Holds the one show tank, for the window of a challenge stage.
class CreateAquaScene : public Singleton<CreateAquaScene> {
public:
    // Replaces the one shown before. Gives what its camera sees, for a Picture.
    TexturePtr Show(const std::vector<std::string>& ids, FiveFishState state, ResetPassState resetState,
                    int backdropPlace, int fishPlace);
    void Hide();

private:
    Ref<Vray_AquaCamera> m_AquaRenderCamera;
};

}  // namespace nv
