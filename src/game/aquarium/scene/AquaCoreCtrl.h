#pragma once

#include <string>
#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Slot.h"
#include "game/aquarium/FishingAquarium.h"
#include "game/aquarium/scene/AquaFishObject.h"
#include "game/presentation/VoiceCtrl_Etc.h"

namespace nv {

// The aquarium scene: the backdrop, light and sound of the tank being viewed, and its fish.
class AquaCoreCtrl : public Component {
public:
    static inline Ref<AquaCoreCtrl> Instance;

    static std::string GetAquaBgName(std::string_view tank);

    // Shows the tank being viewed, afresh. A fish that cannot be shown is left out.
    void ChangeAquarium();
    Ref<AquaFishObject> GetFishObject(const FishingAquaFish& record) const;
    void UnloadFish(const FishingAquaFish& record);

    Ref<VoiceCtrl_Etc> m_SoundObject;

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnUpdate() override;
    void PrepareSound();
    void SetBackground();
    static void SetEnvironment();
    void LoadFish();
    void LightWithCaustics(Node& fish) const;

    Slot<Renderer> _bgTexture{this, "GUIBk"};
    Slot<Camera> m_lightCamera{this, "LightCamera"};
    Slot<Node> m_tmFishParent{this, "FishObjParent"};
};

}  // namespace nv
