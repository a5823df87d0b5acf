/*
 * Builds the view of one tank and rebuilds it on request. ChangeAquarium drops the old fish, sets
 * backdrop and light from the viewed tank's id, runs the star draws on its records, then makes a
 * swimming object for each record whose model loads. Scene objects and the player's list share
 * those records, so a fish is found again by its record's address. A tap goes to the fish as a ray
 * from the main camera.
 */
#include "game/aquarium/scene/AquaCoreCtrl.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"
#include "game/aquarium/StarDraws.h"
#include "game/aquarium/ViewedTank.h"
#include "game/aquarium/scene/SwimmingFish.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_UI.h"
#include "game/shell/startup/PreStart.h"

namespace nv {
namespace {

// Width over height of the backdrop.
constexpr float kBackdropAspect = 0.75f;
constexpr std::size_t kTankDigit = 6;  // the last digit of a tank's number

struct Data_AquaEffect {
    std::string_view tank;
    Color m_environ;
    Color m_dimColor;
};

// By the tank's first size, which every larger size shares.
constexpr std::array<Data_AquaEffect, 7> kEffects{{
    {"Aq_0001_01", Color::Bytes(100, 100, 120), Color::Bytes(47, 93, 189)},
    {"Aq_0002_01", Color::Bytes(100, 100, 120), Color::Bytes(47, 93, 189)},
    {"Aq_0003_01", Color::Bytes(100, 120, 100), Color::Bytes(31, 185, 138)},
    {"Aq_0004_01", Color::Bytes(100, 120, 100), Color::Bytes(31, 200, 138)},
    {"Aq_0005_01", Color::Bytes(80, 80, 110), Color::Bytes(47, 93, 189)},
    {"Aq_0006_01", Color::Bytes(80, 80, 120), Color::Bytes(47, 93, 189)},
    {"Aq_0007_01", Color::Bytes(100, 120, 100), Color::Bytes(31, 185, 138)},
}};

// The backdrops were painted in another order than the tanks are numbered.
constexpr std::array kBackdropOfTank{0, 3, 4, 7, 6, 1, 2, 5};
constexpr const char* kCaustics = "Texture/Aquarium/Caustics/Caustics_001";

std::string BackdropPicture(int number) {
    return Format("Texture/Aquarium/AquariumBk_{0}", number);
}

const NeededPictures kPictures(
    [] {
        std::vector<std::string> paths{kCaustics};
        // Entry 0 is a filler that lets a tank's number index the table directly, so no picture is
        // asked for on its account.
        for (const int number : kBackdropOfTank | std::views::drop(1))
            paths.push_back(BackdropPicture(number));
        return paths;
    },
    "the backdrop of each tank, and the light of the water on its fish");

}  // namespace

NV_COMPONENT(AquaCoreCtrl);

// An empty id stands for the main tank. The digit is looked up in the table: Aq_0003_02 has '3',
// entry 3 is 7, and the result ends in AquariumBk_7. An id that is too short or has no digit there
// gives picture 0, and a number past the table is used as it is.
std::string AquaCoreCtrl::GetAquaBgName(std::string_view tank) {
    const std::string id{tank.empty() ? std::string_view(UserInfo::AquaData().m_strMainAquaID) : tank};
    const char digit = id.size() > kTankDigit ? id[kTankDigit] : ' ';
    int number = digit >= '0' && digit <= '9' ? digit - '0' : 0;
    if (number >= 1 && number < static_cast<int>(kBackdropOfTank.size())) number = kBackdropOfTank[number];
    return BackdropPicture(number);
}

void AquaCoreCtrl::OnStart() {
    // Clearing depth alone keeps the colours already drawn, so the UI camera does not wipe the
    // scene beneath it.
    PreStart::Instance()->UI_camera->clear = ClearMode::Depth;
    PrepareSound();
    ChangeAquarium();
}

void AquaCoreCtrl::PrepareSound() {
    const Ref<Node> node = Node::Create("SoundDummyObject", GetNode());
    m_SoundObject = node->AddComponent<VoiceCtrl_Etc>();
    // Set before Init, so that the callback is in place whenever the ambience is ready.
    m_SoundObject->ActInitAfter_OnceEnv = [](Ref<AudioSource> ambience) { ambience->Play(); };
    m_SoundObject->Init(SCENE_PROC::Aquarium, *node);
    VoiceCtrl_UI::Instance()->Stop_BGM();
}

void AquaCoreCtrl::ChangeAquarium() {
    // The old fish must be gone at once: GetFishObject and OnUpdate search the children of this
    // node, and LoadFish adds to the same one.
    m_tmFishParent->DestroyChildrenNow();
    SetBackground();
    SetEnvironment();
    // Runs before LoadFish, so that the fish objects start from records the draws have already
    // dealt with.
    RunStarDraws(ViewedTank::Fish());
    LoadFish();
}

// The picture covers the screen without being stretched.
void AquaCoreCtrl::SetBackground() {
    _bgTexture->GetMaterial()->SetMainTexture(Texture::Load(GetAquaBgName(ViewedTank::Id())));
    // The height is 2 until the screen is wider than the picture, then grows with it. At 9:16 the
    // ratio is 0.75, so the size stays 1.5 by 2; at 16:9 it is about 2.37, which gives about 3.56
    // by 4.74.
    const float height = 2 * std::max(1.f, Screen::Size().x / Screen::Size().y / kBackdropAspect);
    _bgTexture->GetNode().SetLocalScale({height * kBackdropAspect, height, 1});
}

// A tank that the table does not know keeps the colours that were there.
void AquaCoreCtrl::SetEnvironment() {
    // Aq_0003_02 becomes Aq_0003_01 here, the form in which the table lists its tanks.
    const std::string base = TankId::Base(ViewedTank::Id());
    const auto effect = std::ranges::find(kEffects, std::string_view(base), &Data_AquaEffect::tank);
    if (effect == kEffects.end()) return;
    Atmosphere::Settings& atmosphere = Atmosphere::Current();
    atmosphere.ambient = effect->m_environ;
    atmosphere.fogColor = effect->m_dimColor;
    atmosphere.fogDensity = 0;
}

// Fish that a tap hits dart away.
void AquaCoreCtrl::OnUpdate() {
    const Input::Finger& finger = Input::Pointer();
    if (!finger.released || !Camera::Main()) return;
    const Ray ray = Camera::Main()->ScreenPointToRay(finger.position);
    // The same ray goes to every fish without stopping at the first hit, so fish that overlap can
    // all react to one tap.
    for (const Ref<AquaFishObject>& fish : m_tmFishParent->GetComponentsInChildren<AquaFishObject>())
        fish->EscAction(ray);
}

void AquaCoreCtrl::LoadFish() {
    for (const auto& record : ViewedTank::Fish()) {
        const Ref<Node> fish = SwimmingFish::LoadModel(record->m_strFishID, m_tmFishParent);
        // Leaving a fish out does not upset the others, since each finds its slot through its
        // record and not through its place among the scene's nodes.
        if (!fish) continue;
        fish->AddComponent<AquaFishObject>()->Init(record);
        LightWithCaustics(*fish);
    }
}

// Needs a renderer somewhere in the model, and changes the material of the first one found. The
// matrix takes a world position into the clip space of the light camera. It is worked out once,
// when the fish is loaded, so a later move of that camera shows only after a reload.
void AquaCoreCtrl::LightWithCaustics(Node& fish) const {
    Material& material = *fish.GetComponentInChildren<Renderer>()->GetMaterial();
    material.SetShader(Shader::Find("Aquarium/Fish"));
    material.SetTexture("_CausticsTex", Texture::Load(kCaustics));
    material.SetMatrix("_matLPT", m_lightCamera->ProjectionMatrix() * m_lightCamera->WorldToCameraMatrix());
}

Ref<AquaFishObject> AquaCoreCtrl::GetFishObject(const FishingAquaFish& record) const {
    for (const Ref<AquaFishObject>& fish : m_tmFishParent->GetComponentsInChildren<AquaFishObject>()) {
        // Compares addresses, because two fish of one kind may look alike in their data. The
        // caller must pass the record from the player's list; a copy would find nothing.
        if (&fish->Record() == &record) return fish;
    }
    return nullptr;
}

void AquaCoreCtrl::UnloadFish(const FishingAquaFish& record) {
    if (const Ref<AquaFishObject> fish = GetFishObject(record)) fish->GetNode().DestroyNow();
}

}  // namespace nv
