/*
 * Puts a fish model, or its bubble effect, under a parent node of a window. Both ways in share one
 * helper that moves the new node to the UI layer and gives its renderers one render queue, so the
 * caller's number decides where it is drawn among the widgets.
 */
#include "game/fishing_ui/ShownFish.h"

#include "engine/render/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Template.h"
#include "game/fishing/CreateFish.h"
#include "game/fishing/FishAni.h"
#include "game/foundation/WexoUtil.h"

namespace nv::ShownFish {
namespace {

const NeededTemplates kTemplates({"ParticleEffect/Prefab/shibai"}, "the bubbles of a fish that is shown");

constexpr float kSwimSpeed = 0.7f;

// The first name in TryAnimName is taken as the swim clip. At 0.7 of its speed, a clip of 2 s
// takes about 2.9 s a round.
void Swim(Animation& clips) {
    const std::string& swim = FishAni::TryAnimName().front();
    clips.State(swim).wrap = WrapMode::Loop;
    clips.State(swim).speed = kSwimSpeed;
    clips.SetAutoPlay(swim);
    clips.Play(swim);
}

void PutAmongWidgets(Node& node, Ref<Node> parent, int renderQueue) {
    WexoUtil::SetParent(node, parent);
    node.SetLayerOfTree(WexoUtil::Layer_UI());
    for (const Ref<Renderer>& renderer : node.GetComponentsInChildren<Renderer>(Search::All))
        renderer->SetRenderQueue(renderQueue);
}

}  // namespace

Ref<Node> Create(std::string_view fishId, Ref<Node> parent, int renderQueue) {
    Ref<Node> fish;
    // The callback writes to the local above, so the test below finds a model only when LoadFish
    // has called back before returning.
    CreateFish::LoadFish(fishId, FishShaderMode::normal, [&fish](Ref<Node> loaded) { fish = loaded; });
    if (!fish) return nullptr;
    PutAmongWidgets(*fish, parent, renderQueue);
    if (const Ref<Animation> clips = fish->GetComponentInChildren<Animation>(Search::All)) Swim(*clips);
    return fish;
}

Ref<Node> CreateBubbles(Ref<Node> parent, Vec3 position, int renderQueue) {
    const Ref<Node> bubbles = Instantiate("ParticleEffect/Prefab/shibai");
    PutAmongWidgets(*bubbles, parent, renderQueue);
    bubbles->SetLocalPosition(position);
    return bubbles;
}

}  // namespace nv::ShownFish
