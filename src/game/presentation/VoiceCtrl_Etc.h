#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"

namespace nv {

enum class SCENE_PROC { Nil, InGame, Aquarium, End };
enum class Sound_Type { Ingame_Enviro, Ingame_Effect, Aqua_Enviro, Aqua_Effetc };

// clang-format off
enum class INGAME_EFFECT_SOUND {
    Invalid = -1,
    DecEnergy, CastA, CastB, FightingFailBG, Nice, Perfect, Slash, TensionWarning, Counting, FishJoggleSmall,
    BigNumber, Excellent01, Excellent02, Excellent03, Excellent04, Reeling, ResultMark, LureCasting,
    LureFallInto, RodCasting, FishJump, FishDive, FishSplash, CameraZoomIn, LineSnapped, RodSound01,
    RodSound02, ReelReleasing, JerkOK, RecordStamp, LandingResult, LandingResultBig, TouchFish, TextEffect01,
    TextEffect03, FishJoggleBossRare,
    EFFECT_SOUND_MAX
};
// clang-format on

enum class AQUA_EFFECT_SOUND { Invalid = -1, TouchFish, FishStruggling, AquaMove, EFFECT_SOUND_MAX };

// The sound player of the fishing scene or of the aquarium: ambience, fight music and effects. It
// lives and dies with its scene. Its clips arrive over the frames after Init; until then, and when
// one is missing, that sound is silent.
class VoiceCtrl_Etc : public Component {
public:
    // The player of the current scene, if it has one.
    static Ref<VoiceCtrl_Etc> Instance() { return instance; }

    // Silences the current player and lets go of its clips.
    static void ClearOnLeaveSceneSound();

    // Makes the audio sources, as children of `go`.
    void Init(SCENE_PROC scene, Node& go);

    void PlayEnvirSound(Sound_Type soundtype);
    void StopEnvirSound(Sound_Type soundtype);
    void PlayFightingSound();
    void StopFightingSound();

    // Each effect has a source of its own, and starts over when it is played again.
    void PlayEffectSound(INGAME_EFFECT_SOUND sound);
    void StopEffectSound(INGAME_EFFECT_SOUND sound);

    // One-shots, which may overlap themselves.
    void PlayNormalEffect(INGAME_EFFECT_SOUND sound);
    void PlayAQUAEffectSound(AQUA_EFFECT_SOUND sound);

    // Apply the settings: the switch and the volume, or the volume alone.
    void AdjustBGMState(SCENE_PROC scene);
    void AdjustSFXState(SCENE_PROC scene);
    void AdjustVolumeBGM(SCENE_PROC scene);
    void AdjustVolumeSFX(SCENE_PROC scene);

    // Called once, with the aquarium's ambience source, when its clip has loaded.
    Callback<Ref<AudioSource>> ActInitAfter_OnceEnv;

private:
    void OnCreate() override { instance = this; }
    void Init_SB(SCENE_PROC scene, Node& go);
    Routine ControllCouroutine(SCENE_PROC scene);
    void SetMusicVolume(SCENE_PROC scene, float volume);
    void SetEffectVolume(SCENE_PROC scene, float volume);
    Ref<AudioSource> SourceOf(INGAME_EFFECT_SOUND sound) const;

    static inline Ref<VoiceCtrl_Etc> instance;

    Ref<AudioSource> Ingame_Audio;
    Ref<AudioSource> Aqua_Audio;
    Ref<AudioSource> BG_Ingame;
    Ref<AudioSource> BG_Aqua;
    Ref<AudioSource> BG_;  // the fight music
    std::vector<Ref<AudioSource>> allspec_Au;

    std::vector<AudioClip> BG_INGAME_Clip;
    std::vector<AudioClip> INGAME_Cips;
    std::vector<AudioClip> Aqua_clips;
    std::vector<AudioClip> BG_Clip;
};

}  // namespace nv
