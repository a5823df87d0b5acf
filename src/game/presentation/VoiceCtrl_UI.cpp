/*
 * Loads the home scene's music and the interface sounds a frame after LoadSound is called, and
 * plays the music through one audio source and the interface sounds through another. Both source
 * references stay empty until their loader has run, so a call to play, stop or set a volume before
 * then does nothing and is not remembered. The order of UI_SOUND ties the name table to the loaded
 * clips, so the three must stay in step.
 */
#include "game/presentation/VoiceCtrl_UI.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "game/foundation/AssetBundle.h"
#include "game/foundation/Singleton.h"
#include "game/player/UserInfo.h"
#include "game/shell/resources/TSinglePath.h"

namespace nv {
namespace {

constexpr std::string_view kMusic = "BackGround_Main";

// By UI_SOUND. GetAchieve and GoAchieve have each other's clips.
// clang-format off
constexpr std::array _arrStrUISound{
    "GoUI", "ShopEquipChance", "DuiDui", "CloseUI_0", "GoFishingScene", "BookClick", "GoBuyEnergy",
    "BookGetItem", "shop_inbuy", "shop_insell", "GoAchieve", "GoBook", "GoAqua", "GoShop", "SellItem",
    "LevelUp", "LoseJewelGold", "GetJewelGold", "CloseUI_1", "CloseUI_2", "Record", "Firework", "GoChest",
    "ChestUp", "ChestOpen", "random_attribute", "HeadIcon", "CreateItem", "AquariumAllTime", "PublicOut",
    "PublicIn", "AchieveComplete", "BookPageUp", "GoBuyGold", "GoBuyJewel", "Pause", "DropItemGet",
    "GetAchieve", "LoseJewelGoldOne",
};
// clang-format on
static_assert(_arrStrUISound.size() == static_cast<std::size_t>(UI_SOUND::LoseJewelGoldOne) + 1);

// The folder is in lower case but the clip keeps its own: BackGround_Main gives
// sound/background_main/BackGround_Main.ogg under the streaming path.
std::string ClipFile(std::string_view bundle, std::string_view name) {
    return fmt::format("{}/sound/{}/{}.ogg", TSinglePath::Streaming(), ToLower(bundle), name);
}

const Assets::Needed kClipFiles(
    [] {
        std::vector<std::string> files{ClipFile(kMusic, kMusic)};
        for (const char* name : _arrStrUISound) files.push_back(ClipFile("UISound", name));
        return files;
    },
    "the interface's sounds and the home scene's music");

std::optional<AssetBundle> OpenBundle(std::string_view name) {
    std::optional bundle = AssetBundle::LoadFromFile(TSinglePath::Streaming() + "/sound/" + ToLower(name));
    if (!bundle) Log::Warning("load voice bundlefile failed.{}", name);
    return bundle;
}

AudioClip LoadClip(const AssetBundle& bundle, std::string_view name) {
    AudioClip clip = bundle.LoadClip(name);
    if (!clip) Log::Warning("the sound bundle {} has no clip {}", bundle.Name(), name);
    return clip;
}

}  // namespace

NV_COMPONENT(VoiceCtrl_UI);

Ref<VoiceCtrl_UI> VoiceCtrl_UI::Instance() {
    return SingleMono<VoiceCtrl_UI>::Instance();
}

void VoiceCtrl_UI::OnCreate() {
    SingleMono<VoiceCtrl_UI>::Register(this);
    GetNode().KeepAcrossScenes();
}

void VoiceCtrl_UI::LoadSound(Action actOnLoaded) {
    StartRoutine(Load(std::move(actOnLoaded)));
}

Routine VoiceCtrl_UI::Load(Action actOnLoaded) {
    co_await NextFrame();
    _DoLoadBGM();
    _DoLoadUISound();
    // Runs even when a bundle or clip was missing; CheckSoundLoaded tells the two outcomes apart.
    actOnLoaded();
}

void VoiceCtrl_UI::_DoLoadBGM() {
    const std::optional bundle = OpenBundle(kMusic);
    const AudioClip clipMain = bundle ? LoadClip(*bundle, kMusic) : AudioClip();
    // Leaving before the assignment keeps _AudioBGM empty on a first load, which turns the music
    // methods into no-ops.
    if (!clipMain) return;
    _AudioBGM = SourceMain;
    _AudioBGM->SetClip(clipMain);
    _AudioBGM->SetLoop(true);
}

void VoiceCtrl_UI::_DoLoadUISound() {
    _AudioUISound = SourceUI;
    _arrUIAudioClip.clear();
    const std::optional bundle = OpenBundle("UISound");
    // A failed load still pushes an empty clip, since skipping it would shift every later sound to
    // the wrong index.
    for (const char* name : _arrStrUISound)
        _arrUIAudioClip.push_back(bundle ? LoadClip(*bundle, name) : AudioClip());
}

bool VoiceCtrl_UI::CheckSoundLoaded() const {
    // A single empty interface clip is enough to make this false, even after loading has finished.
    return _AudioBGM && std::ranges::count(_arrUIAudioClip, AudioClip()) == 0;
}

void VoiceCtrl_UI::PlayUISound(UI_SOUND u_Sound) {
    // The source is set in the same step that fills the clips, so testing it first keeps at() from
    // throwing on a list not yet loaded.
    if (_AudioUISound && UserInfo::SetData().m_bEffect)
        _AudioUISound->PlayOneShot(_arrUIAudioClip.at(static_cast<std::size_t>(u_Sound)));
}

void VoiceCtrl_UI::Play_BGM() {
    if (_AudioBGM && !IsMusicPlaying() && UserInfo::SetData().m_bBgMusic) _AudioBGM->Play();
}

void VoiceCtrl_UI::Stop_BGM() {
    if (_AudioBGM) _AudioBGM->Stop();
}

// Unlike Play_BGM, this does not look at the player's music setting.
void VoiceCtrl_UI::PlayBgMusic(bool bPlay) {
    if (_AudioBGM && bPlay && !IsMusicPlaying()) return _AudioBGM->Play();
    Stop_BGM();
}

void VoiceCtrl_UI::PlayEffect(bool bPlay) {
    // Sets full volume or none, replacing whatever AdjustVolumeSFX had set: 30 there gives 0.3,
    // and true here makes it 1.
    if (_AudioUISound) _AudioUISound->SetVolume(bPlay ? 1 : 0);
}

void VoiceCtrl_UI::AdjustVolumeBGM(int nVol) {
    if (_AudioBGM) _AudioBGM->SetVolume(Num(nVol));
}

void VoiceCtrl_UI::AdjustVolumeSFX(int nVol) {
    if (_AudioUISound) _AudioUISound->SetVolume(Num(nVol));
}

}  // namespace nv
