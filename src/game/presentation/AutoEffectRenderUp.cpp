/*
 * Loads an effect template under its own node at creation, may then hide that node, and raises its
 * drawing order at start.
 */
#include "game/presentation/AutoEffectRenderUp.h"

#include "engine/scene/Template.h"
#include "game/foundation/WexoUtil.h"

namespace nv {

NV_COMPONENT(AutoEffectRenderUp);

void AutoEffectRenderUp::Describe(Fields& fields) {
    fields("prefabParticle", prefabParticle);
    fields("bLoadPrefab", bLoadPrefab);
    fields("bStartInActive", bStartInActive);
    fields("bRenderUp", bRenderUp);
    fields("iRenderUpTo", iRenderUpTo);
}

void AutoEffectRenderUp::OnCreate() {
    if (bLoadPrefab && !prefabParticle.empty()) {
        const Ref<Node> effect = Instantiate(prefabParticle, &GetNode());
        WexoUtil::SetParent(effect, &GetNode());
        // Keeps what follows the last slash: "fx/Spark" gives "Spark". Without a slash, npos + 1
        // wraps to 0 and the whole path stays.
        effect->SetName(prefabParticle.path.substr(prefabParticle.path.find_last_of('/') + 1));
        // Compares the name just set, including its space.
        if (effect->Name() == "HW_yugantexiao _SC") effect->SetLocalRotation(kNoRotation);
    }
    if (bStartInActive) GetNode().SetActive(false);
}

void AutoEffectRenderUp::OnStart() {
    if (bRenderUp) WexoUtil::RenderUpTo(&GetNode(), iRenderUpTo);
}

}  // namespace nv
