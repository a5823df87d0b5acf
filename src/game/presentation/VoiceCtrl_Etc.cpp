/*
 * Plays the music, ambience and effects of the fishing scene and the aquarium. Init creates the
 * audio sources, starts a routine that loads the clips over several frames, and sets the volumes
 * from the player's settings. Sources and clip lists are indexed by the sound enums, and a lookup
 * that fails gives an empty value, so a sound asked for too early is mostly just not heard.
 * ClearOnLeaveSceneSound stops the loading and lets go of the clips.
 */
#include "game/presentation/VoiceCtrl_Etc.h"

#include <span>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Assets.h"
#include "game/fishing/TargetFishInfo.h"
#include "game/foundation/AssetBundle.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/player/OptionInfo.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/TSinglePath.h"

namespace nv {
namespace {

// Each name serves as a bundle's file name and as the folder of its clips; both paths use it in
// lower case.
constexpr const char* InGameEffc_bundle = "InGameEffectSound";
constexpr const char* AquaEffec_bundle = "AquaEffectSound";
constexpr const char* InGameEnv_bundle = "BGSea";
constexpr const char* AquaEnv_bundle = "BG_AquaWater";
constexpr const char* BackGround_Fishbd = "BackGround_Fish";

// In the order of INGAME_EFFECT_SOUND.
// clang-format off
constexpr const char* m_strInGameEffect[] = {
    "a_conduct_energy_employ", "a_conduct_gauge_choice_1", "a_conduct_gauge_choice_2", "a_conduct_lose",
    "a_conduct_god", "a_conduct_perfect", "a_conduct_slash", "a_conduct_warning", "b_conduct_count",
    "b_finish_fish_touch", "c_conduct_big_num", "c_conduct_excellent_1", "c_conduct_excellent_2",
    "c_conduct_excellent_3", "c_conduct_excellent_4", "c_conduct_reel_1", "c_conduct_finish_mark",
    "conduct_casting_1", "conduct_casting_1_1", "conduct_casting_2", "conduct_fish_jump01_1",
    "conduct_fish_jump01_3", "conduct_fish_jump04", "conduct_fish_zoom_in", "conduct_fishing_gut_snaps",
    "conduct_fishing_rod01", "conduct_fishing_rod02", "conduct_reel_2", "conduct_snatch", "finish_renutr_record",
    "finish_fish", "finish_fish_big", "finish_fish_landing", "text_consequence_1", "text_consequence_03",
    "conduct_surface_2"};
// clang-format on
static_assert(std::size(m_strInGameEffect) == static_cast<int>(INGAME_EFFECT_SOUND::EFFECT_SOUND_MAX));

// Indexed by AQUA_EFFECT_SOUND, so the order has to match that enum.
constexpr const char* m_strAquaEffectSound[] = {"d_Aquarium_handle", "Aquarium_fishing", "b_Aquarium_move"};
// kAmbienceOfPlace and kChristmasAmbience hold indices into this list: the seventh place has 5,
// BGMayaLake. A new name is best added at the end, with an index of its own.
constexpr const char* m_strInGameBG[] = {"BGSea",      "BGXiMaRaft", "BGHuangRiver", "BGSanYaWindSea",
                                         "BGFuhuoSea", "BGMayaLake", "BGChristmas"};

// Which of those each place has, from the first on. All later places have the first.
constexpr int kAmbienceOfPlace[] = {0, 1, 2, 3, 1, 3, 5, 4};
constexpr int kChristmasAmbience = 6;

// Turns a volume setting into the source's scale: 50 becomes 0.5.
constexpr float kVolumePerPoint = 0.01f;

std::string ClipFile(std::string_view bundle, std::string_view name) {
    // Only the folder is put in lower case: bundle and name BGSea give sound/bgsea/BGSea.ogg.
    return fmt::format("{}/sound/{}/{}.ogg", TSinglePath::Streaming(), ToLower(bundle), name);
}

void AddClipFiles(std::vector<std::string>& files, std::string_view bundle,
                  std::span<const char* const> names) {
    for (const char* name : names) files.push_back(ClipFile(bundle, name));
}

const Assets::Needed kClipFiles(
    [] {
        // These five pairs are the ones that ControllCouroutine loads, so a bundle added there
        // belongs here too.
        std::vector<std::string> files;
        AddClipFiles(files, InGameEnv_bundle, m_strInGameBG);
        AddClipFiles(files, InGameEffc_bundle, m_strInGameEffect);
        AddClipFiles(files, BackGround_Fishbd, {&BackGround_Fishbd, 1});
        AddClipFiles(files, AquaEnv_bundle, {&AquaEnv_bundle, 1});
        AddClipFiles(files, AquaEffec_bundle, m_strAquaEffectSound);
        return files;
    },
    "the sounds of fishing and of the aquarium");

// Opening a bundle takes a frame, and another passes before the next.
constexpr int kFramesPerBundle = 2;

// Empty for an index that is not in the list.
template <class T, class Index>
T At(const std::vector<T>& list, Index index) {
    // A negative index turns into a huge unsigned number and fails the same test as one past the
    // end.
    return static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : T();
}

// Returns one clip for each name, empty ones if the bundle didn't open. The positions therefore
// still match the enums, and front() is valid for a list of one name.
std::vector<AudioClip> LoadingAudio(std::string_view path, std::span<const char* const> names) {
    const auto bundle = AssetBundle::LoadFromFile(TSinglePath::Streaming() + "/sound/" + ToLower(path));
    if (!bundle) Log::Warning("load voice bundlefile failed.{}", path);
    std::vector<AudioClip> clips;
    for (const char* name : names) clips.push_back(bundle ? bundle->LoadClip(name) : AudioClip());
    return clips;
}

Ref<AudioSource> NewSource(Node& parent, std::string name, bool loop) {
    const Ref<AudioSource> source = Node::Create(std::move(name), parent)->AddComponent<AudioSource>();
    source->SetLoop(loop);
    return source;
}

void SetVolume(Ref<AudioSource> source, float volume) {
    if (source) source->SetVolume(volume);
}

void STopAudioSource(Ref<AudioSource> source) {
    if (source) source->Stop();
}

int AmbienceOfCurrentPlace() {
    // The Christmas event comes before the place's own ambience.
    if (TUI_WorldSphere::sm_bChristmasActivities) return kChristmasAmbience;
    // Stages count from 1. A stage of 0 wraps round to the largest size_t, fails the test below
    // and gets the first ambience.
    const std::size_t place = ScenePlaceData::SelectedStage() - 1;
    return place < std::size(kAmbienceOfPlace) ? kAmbienceOfPlace[place] : 0;
}

}  // namespace

NV_COMPONENT(VoiceCtrl_Etc);

void VoiceCtrl_Etc::ClearOnLeaveSceneSound() {
    if (!instance) return;
    VoiceCtrl_Etc& player = *instance;
    // Stopped first, so that a load still under way can't fill the lists again after they are
    // cleared.
    player.StopAllRoutines();
    // A copy, so the sources added next don't end up in allspec_Au, whose positions stand for
    // effects.
    std::vector sources = player.allspec_Au;
    sources.insert(sources.end(),
                   {player.Ingame_Audio, player.Aqua_Audio, player.BG_Ingame, player.BG_Aqua, player.BG_});
    for (const Ref<AudioSource>& source : sources) {
        STopAudioSource(source);
        // A source holds on to its clip, so clearing the lists alone would not let go of it.
        if (source) source->SetClip({});
    }
    for (auto* clips : {&player.BG_INGAME_Clip, &player.INGAME_Cips, &player.Aqua_clips, &player.BG_Clip})
        clips->clear();
}

// The order matters: the sources must exist before the routine gives them clips and before the
// volumes are set, because SetVolume skips a source that is null.
void VoiceCtrl_Etc::Init(SCENE_PROC scene, Node& go) {
    Init_SB(scene, go);
    StartRoutine(ControllCouroutine(scene));
    AdjustBGMState(scene);
    AdjustSFXState(scene);
}

void VoiceCtrl_Etc::Init_SB(SCENE_PROC scene, Node& go) {
    if (scene == SCENE_PROC::InGame) {
        BG_Ingame = NewSource(go, "Ingame_Env", true);
        Ingame_Audio = NewSource(go, "Ingame_Effetc", false);
        // Emptied first, so that after a second visit position i still belongs to effect i.
        allspec_Au.clear();
        for (std::size_t i = 0; i < std::size(m_strInGameEffect); ++i) {
            // ResultMark is the only effect that repeats; it sounds until StopEffectSound or
            // leaving the scene ends it.
            const bool loop = static_cast<INGAME_EFFECT_SOUND>(i) == INGAME_EFFECT_SOUND::ResultMark;
            allspec_Au.push_back(NewSource(go, "spec_effect" + std::to_string(i), loop));
        }
        BG_ = NewSource(go, "BG_Fish", true);
    } else if (scene == SCENE_PROC::Aquarium) {
        BG_Aqua = NewSource(go, "Qua_Env", true);
        Aqua_Audio = NewSource(go, "Qua_Effetc", false);
    }
}

// Loads one bundle at a time with frames between them, to spread the cost. The fishing ambience
// comes first, then the effects, then the fight music, so the last is the latest to be ready.
Routine VoiceCtrl_Etc::ControllCouroutine(SCENE_PROC scene) {
    co_await NextFrame();
    if (scene == SCENE_PROC::InGame) {
        BG_INGAME_Clip = LoadingAudio(InGameEnv_bundle, m_strInGameBG);
        co_await Frames(kFramesPerBundle);
        INGAME_Cips = LoadingAudio(InGameEffc_bundle, m_strInGameEffect);
        co_await Frames(kFramesPerBundle);
        BG_Clip = LoadingAudio(BackGround_Fishbd, {&BackGround_Fishbd, 1});
    } else if (scene == SCENE_PROC::Aquarium) {
        BG_Aqua->SetClip(LoadingAudio(AquaEnv_bundle, {&AquaEnv_bundle, 1}).front());
        // The callback is taken out of the member before it runs, so it runs once for each time it
        // is set. It is called without a test and has to be set before the loading gets this far.
        std::exchange(ActInitAfter_OnceEnv, nullptr)(BG_Aqua);
        co_await Frames(kFramesPerBundle);
        Aqua_clips = LoadingAudio(AquaEffec_bundle, m_strAquaEffectSound);
    }
}

// The aquarium's source got its clip while loading; the fishing scene's is chosen here, at each
// call, from the current place.
void VoiceCtrl_Etc::PlayEnvirSound(Sound_Type soundtype) {
    if (soundtype == Sound_Type::Aqua_Enviro && BG_Aqua) BG_Aqua->Play();
    if (soundtype != Sound_Type::Ingame_Enviro || !BG_Ingame) return;
    const AudioClip clip = At(BG_INGAME_Clip, AmbienceOfCurrentPlace());
    // Neither setting the same clip nor starting a playing source again, a repeated call lets the
    // ambience run on without a break.
    if (BG_Ingame->Clip() != clip) BG_Ingame->SetClip(clip);
    if (!BG_Ingame->IsPlaying()) BG_Ingame->Play();
}

void VoiceCtrl_Etc::StopEnvirSound(Sound_Type soundtype) {
    if (soundtype == Sound_Type::Aqua_Enviro) STopAudioSource(BG_Aqua);
    if (soundtype == Sound_Type::Ingame_Enviro) STopAudioSource(BG_Ingame);
}

void VoiceCtrl_Etc::PlayFightingSound() {
    // With music off this doesn't start at all, whereas the ambience is only silenced through its
    // volume.
    if (!UserInfo::SetData().m_bBgMusic) return;
    // At also covers a list that is still empty, which makes front() below valid.
    if (!BG_ || !At(BG_Clip, 0)) {
        Log::Warning("缺少对应的组件或没有对应音效");
        return;
    }
    BG_->SetClip(BG_Clip.front());
    BG_->Play();
}

void VoiceCtrl_Etc::StopFightingSound() {
    if (BG_) {
        BG_->Stop();
    } else if (TargetFishInfo::m_bBoss) {
        Log::Warning("Boss声音组件不存在");
    } else {
        Log::Warning("小鱼声音组件不存在");
    }
}

void VoiceCtrl_Etc::PlayEffectSound(INGAME_EFFECT_SOUND sound) {
    // Each effect has a source of its own, so playing it again cuts off only itself, and others
    // sound on.
    const Ref<AudioSource> source = SourceOf(sound);
    const AudioClip clip = At(INGAME_Cips, sound);
    if (!UserInfo::SetData().m_bEffect || !source || !clip) return;
    source->SetClip(clip);
    source->Play();
}

void VoiceCtrl_Etc::StopEffectSound(INGAME_EFFECT_SOUND sound) {
    STopAudioSource(SourceOf(sound));
}

void VoiceCtrl_Etc::PlayNormalEffect(INGAME_EFFECT_SOUND sound) {
    // One shots share this source and can overlap, but can't be stopped one by one. The effects
    // setting isn't tested here; AdjustSFXState silences the source by volume.
    if (Ingame_Audio) Ingame_Audio->PlayOneShot(At(INGAME_Cips, sound));
}

void VoiceCtrl_Etc::PlayAQUAEffectSound(AQUA_EFFECT_SOUND sound) {
    if (Aqua_Audio) Aqua_Audio->PlayOneShot(At(Aqua_clips, sound));
}

void VoiceCtrl_Etc::AdjustBGMState(SCENE_PROC scene) {
    // Switching music off sets the volume to 0 and stops nothing, so music that is playing is
    // heard again further on when it is switched back on.
    UserInfo::SetData().m_bBgMusic ? AdjustVolumeBGM(scene) : SetMusicVolume(scene, 0);
}

void VoiceCtrl_Etc::AdjustSFXState(SCENE_PROC scene) {
    UserInfo::SetData().m_bEffect ? AdjustVolumeSFX(scene) : SetEffectVolume(scene, 0);
}

void VoiceCtrl_Etc::AdjustVolumeBGM(SCENE_PROC scene) {
    SetMusicVolume(scene, OptionInfo::nVolumeBGM() * kVolumePerPoint);
}

void VoiceCtrl_Etc::AdjustVolumeSFX(SCENE_PROC scene) {
    SetEffectVolume(scene, OptionInfo::nVolumeSFX() * kVolumePerPoint);
}

// Any scene other than InGame is treated as the aquarium. Sources not yet made are skipped.
void VoiceCtrl_Etc::SetMusicVolume(SCENE_PROC scene, float volume) {
    if (scene == SCENE_PROC::InGame) {
        SetVolume(BG_, volume);
        SetVolume(BG_Ingame, volume);
    } else {
        SetVolume(BG_Aqua, volume);
    }
}

void VoiceCtrl_Etc::SetEffectVolume(SCENE_PROC scene, float volume) {
    if (scene == SCENE_PROC::InGame) {
        SetVolume(Ingame_Audio, volume);
        // The effects' own sources have to follow too, or the setting would reach only the one
        // shots.
        for (const Ref<AudioSource>& source : allspec_Au) SetVolume(source, volume);
    } else {
        SetVolume(Aqua_Audio, volume);
    }
}

Ref<AudioSource> VoiceCtrl_Etc::SourceOf(INGAME_EFFECT_SOUND sound) const {
    // Null before Init has made the fishing sources; callers test for it.
    return At(allspec_Au, sound);
}

}  // namespace nv
