#include "game/fishing/CreateFish.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/tables/FishData.h"
#include "game/foundation/tables/GameData.h"
#include "game/shell/dialogs/ViewTiny_Common.h"

namespace nv {
namespace {

constexpr std::string_view kTranslucentShader = "Unlit/FishTou";
constexpr std::string_view kDiffuseShader = "Legacy Shaders/Diffuse";
constexpr std::string_view kBodyShader = "Unlit/FishBt";
constexpr std::string_view kFinShader = "Unlit/Transparent Colored";
constexpr int kFinQueue = 3300;
constexpr std::string_view kBodyAsSecondMaterial = "1 (Instance)";
constexpr std::string_view kStandInModel = "Fish_01_01_01";

// `notNow` tells a model that is there but cannot be opened now (no descriptor left): no fault of the
// tables'.
Ref<Node> TryModel(std::string_view model, bool* notNow = nullptr) {
    try {
        return Model::Instantiate("fish/" + ToLower(model));
    } catch (const Assets::AssetError& unread) {
        // Only an asset error writes this flag. Other exceptions leave it as the caller set it, so
        // with LoadFish's initial false they are reported as a fault.
        if (notNow) *notNow = !unread.IsMissing();
        if (unread.IsNews()) Log::Warning("{}", unread.what());
        return nullptr;
    } catch (const std::exception& damage) {
        Log::Warning("{}", damage.what());
        return nullptr;
    }
}

}  // namespace

void CreateFish::LoadFish(std::string_view strFishID, FishShaderMode fishShaderMode,
                          const Callback<Ref<Node>>& callback) {
    const FishData* row = GameData::GetFish(strFishID);
    // An id without a row leaves the name empty; the load is still tried and its failure handled
    // below like any other.
    const std::string model = row ? row->m_strModel : "";
    bool notNow = false;
    Ref<Node> fish = TryModel(model, &notNow);
    // A model that merely cannot be opened now is replaced without the error log entry and dialog
    // of the branch below.
    if (!fish && notNow) {
        fish = TryModel(kStandInModel);
    } else if (!fish) {
        const std::string fault = fmt::format("LoadFishFail:   \n FishId:{}\nModelId:{}", strFishID, model);
        Log::Error("{}", fault);
        if (Log::Bundle) ViewTiny_Common::InstantiateSimple(fault);
        fish = TryModel(kStandInModel);
    }
    if (fish) {
        fish->SetName(model + "(Clone)");
        FishModeSetShader(fish, fishShaderMode);
    }
    // The callback runs even when the Ref is empty, so it has to test for that.
    callback(fish);
}

void CreateFish::FishModeSetShader(Ref<Node> go, FishShaderMode fishShaderMode) {
    switch (fishShaderMode) {
        case FishShaderMode::normal: return SetShader(go, Shader::Find(kBodyShader), true);
        case FishShaderMode::translucence: return SetShader(go, Shader::Find(kTranslucentShader), false);
        case FishShaderMode::cucoloris: return SetShader(go, Shader::Find(kDiffuseShader), false);
    }
}

// isNol matters only for a model with a single material, where it overrides the given shader with
// the body shader. With more materials the shader alone decides.
void CreateFish::SetShader(Ref<Node> go, const Shader* shader, bool isNol) {
    const std::vector<MaterialPtr>& materials =
        go->GetComponentInChildren<Renderer>(Search::All)->Materials();
    const Shader* bodyShader = Shader::Find(kBodyShader);
    if (materials.size() == 1) return materials[0]->SetShader(isNol ? bodyShader : shader);

    // The body is the second material only if that one carries the expected name, otherwise the
    // first; 1 - body then picks the other for the fins. This needs at least two materials.
    const std::size_t body = materials[1]->Name() == kBodyAsSecondMaterial ? 1 : 0;
    Material& fins = *materials[1 - body];
    materials[body]->SetShader(shader);
    // Fins differ from the body only in the body-shader mode, where they get a transparent shader
    // and their own render queue. In the other modes both parts share one shader.
    fins.SetShader(shader == bodyShader ? Shader::Find(kFinShader) : shader);
    if (shader == bodyShader) fins.SetRenderQueue(kFinQueue);
}

}  // namespace nv
