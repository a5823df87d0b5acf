/*
 * Keeps one fish model under this component's node and plays its swimming clip in a loop. Show
 * builds the model, poses it and leaves it in m_fish, which ShowAsShadow then recolours, so Show
 * has to come first. The bubbles are a second child, held in m_bubbles, and stay when the fish is
 * replaced.
 */
#include "game/presentation/FishStage.h"

#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Template.h"
#include "game/fishing/CreateFish.h"
#include "game/fishing/FishAni.h"
#include "game/foundation/tables/GameData.h"

namespace nv {
namespace {

const NeededTemplates kTemplates({"ParticleEffect/Prefab/shibai"}, "the bubbles of a fish that is off");

constexpr float kSwimSpeed = 0.7f;
constexpr float kUsualShowcaseScale = 180;
constexpr int kBubbleQueue = 3200;
constexpr float kBubbleScale = 0.6f;  // the bubbles are in interface units, and a stage is enlarged

// A model without an Animation stays still. Otherwise the first name that TryAnimName offers is
// the clip, so that list must not be empty.
void Swim(Node& fish) {
    const Ref<Animation> animation = fish.GetComponentInChildren<Animation>(Search::All);
    if (!animation) return;
    const std::string& clip = FishAni::TryAnimName(fish).front();
    animation->State(clip).wrap = WrapMode::Loop;
    animation->State(clip).speed = kSwimSpeed;
    animation->SetAutoPlay(clip);
    animation->Play(clip);
}

// A material used by two renderers can be listed twice, which does no harm while callers only set
// values.
std::vector<MaterialPtr> MaterialsOf(const Node& node) {
    std::vector<MaterialPtr> materials;
    for (const Ref<Renderer>& renderer : node.GetComponentsInChildren<Renderer>(Search::All)) {
        materials.insert(materials.end(), renderer->Materials().begin(), renderer->Materials().end());
    }
    return materials;
}

}  // namespace

NV_COMPONENT(FishStage);

Ref<Node> FishStage::Show(const std::string& fishId, const Pose& pose) {
    if (m_fish) m_fish->DestroyNow();
    if (fishId.empty()) return nullptr;
    // The next line reads m_fish, so the callback has to run before LoadFish returns. If it
    // doesn't run, the reference to the destroyed fish must test as null for Show to return
    // nullptr.
    CreateFish::LoadFish(fishId, FishShaderMode::normal, [this](Ref<Node> fish) { m_fish = fish; });
    if (!m_fish) return nullptr;

    m_fish->SetName(fishId);
    m_fish->SetParent(GetNode());
    m_fish->SetLayerOfTree(kUiLayer);
    m_fish->SetLocalPosition(pose.position);
    m_fish->SetLocalEuler({0, -90, 0});
    m_fish->SetLocalScale(pose.scale);
    // This comes after loading, because it replaces the shader that the fish was loaded with.
    for (const MaterialPtr& material : MaterialsOf(*m_fish)) {
        material->SetShader(&Shader::Get(pose.shader));
        material->SetRenderQueue(pose.renderQueue);
    }
    Swim(*m_fish);
    return m_fish;
}

void FishStage::ShowAsShadow(Color tint, const char* texture) {
    if (!m_fish) return;
    for (const MaterialPtr& material : MaterialsOf(*m_fish)) {
        material->SetColor(tint);
        // Without a texture the fish keeps its own picture under the tint.
        if (texture) material->SetMainTexture(Texture::Load(texture));
    }
}

Ref<Node> FishStage::PlayBubbles() {
    if (!m_bubbles) {
        m_bubbles = Instantiate("ParticleEffect/Prefab/shibai", GetNode());
        m_bubbles->SetLayerOfTree(kUiLayer);
        m_bubbles->SetLocalPosition({0, -45, 100});
        m_bubbles->SetLocalScale(kBubbleScale);
        for (const MaterialPtr& material : MaterialsOf(*m_bubbles)) material->SetRenderQueue(kBubbleQueue);
    }
    m_bubbles->SetActive(true);
    m_bubbles->GetComponentInChildren<ParticleSystem>()->Play();
    return m_bubbles;
}

float FishStage::ShowcaseScale(const std::string& fishId) {
    const FishData* fish = GameData::GetFish(fishId);
    // A species missing from the table and one whose size is 0 both get 180.
    return fish && fish->m_fChallengeFishSize != 0 ? fish->m_fChallengeFishSize : kUsualShowcaseScale;
}

}  // namespace nv
