/*
 * Plays a short run of light pictures on a node, then a long run of empty ones, and starts again.
 * LoadTextures picks the run by the node's name and sets the frame time; OnUpdate steps through
 * the list.
 */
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

constexpr Sweep kGiftSweep{"FirstPayGift", 11, 0.06f};
constexpr Sweep kSaleSweep{"FlashSale/Light", 8, 0.06f};
constexpr Sweep kJewelSweep{"JewelStore", 11, 0.08f};

// A node with any other name gets the jewel sweep, so renaming a node can change its pictures
// without an error.
Sweep SweepFor(std::string_view nodeName) {
    if (nodeName == "girft_texture" || nodeName == "FailedChest_RefreshLight") return kGiftSweep;
    if (nodeName == "DisTexture") return kSaleSweep;
    return kJewelSweep;
}

std::string FrameOf(const Sweep& sweep, int frame) {
    return Format("Texture/{0}/{1}", sweep.folder, frame);
}

// Built with the same FrameOf and the same counts as LoadTextures, so a sweep added to SweepFor
// has to be added to this list too.
const NeededPictures kFrames(
    [] {
        std::vector<std::string> paths;
        for (const Sweep& sweep : {kGiftSweep, kSaleSweep, kJewelSweep}) {
            for (int frame = 1; frame <= sweep.pictures; ++frame) paths.push_back(FrameOf(sweep, frame));
        }
        return paths;
    },
    "the frames of the light that sweeps the gift, sale and jewel windows");

}  // namespace

NV_COMPONENT(ControRefreshLightEff);

void ControRefreshLightEff::LoadTextures() {
    const Sweep sweep = SweepFor(GetNode().Name());
    spacetime = sweep.frameSeconds;
    // The picture files are numbered from 1, the list from 0.
    for (int frame = 1; frame <= sweep.pictures; ++frame)
        texturelist.push_back(Texture::Load(FrameOf(sweep, frame)));
    // The added entries are null textures. The jewel sweep has 11 + 70 = 81 entries, a round of
    // 6.48 seconds.
    texturelist.resize(sweep.pictures + kBlankFrames);
}

void ControRefreshLightEff::OnUpdate() {
    m_sinceFrame += Time::RealDelta();
    if (m_sinceFrame < spacetime) return;
    // The remainder is kept, so the pace holds on average. One update moves one frame at most, and
    // after a long one the next updates catch up.
    m_sinceFrame -= spacetime;
    GetComponent<Picture>()->SetTexture(texturelist[pictureindex]);
    // LoadTextures must have run before this, as an empty list would make the remainder a division
    // by zero.
    pictureindex = (pictureindex + 1) % texturelist.size();
}

}  // namespace nv
