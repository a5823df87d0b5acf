#include "game/shop/windows/ControRefreshLightEff.h"

#include "engine/core/Format.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "engine/ui/Picture.h"

namespace nv {
namespace {

constexpr int kBlankFrames = 70;

struct Sweep {
    const char* folder;
    int pictures;
    float frameSeconds;
};

Sweep SweepFor(std::string_view nodeName) {
    if (nodeName == "girft_texture" || nodeName == "FailedChest_RefreshLight")
        return {"FirstPayGift", 11, 0.06f};
    if (nodeName == "DisTexture") return {"FlashSale/Light", 8, 0.06f};
    return {"JewelStore", 11, 0.08f};
}

}  // namespace

NV_COMPONENT(ControRefreshLightEff);

void ControRefreshLightEff::LoadTextures() {
    const Sweep sweep = SweepFor(GetNode().Name());
    spacetime = sweep.frameSeconds;
    for (int frame = 1; frame <= sweep.pictures; ++frame)
        texturelist.push_back(Texture::Load(Format("Texture/{0}/{1}", sweep.folder, frame)));
    texturelist.resize(sweep.pictures + kBlankFrames);
}

void ControRefreshLightEff::OnUpdate() {
    m_sinceFrame += Time::RealDelta();
    if (m_sinceFrame < spacetime) return;
    m_sinceFrame -= spacetime;
    GetComponent<Picture>()->SetTexture(texturelist[pictureindex]);
    pictureindex = (pictureindex + 1) % texturelist.size();
}

}  // namespace nv
