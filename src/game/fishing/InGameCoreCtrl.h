#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/Singleton.h"
#include "game/presentation/VoiceCtrl_Etc.h"

namespace nv {

class CameraCtrl_Main;
class FishCtrl;
class LineCtrl;
class LureCtrl;
class ParticleEffManager;
class RodCtrl;
class SceneObject;
class TwinkleObject;
class Widget;

enum class LOADING_STATE {
    LoadTimeQuest,
    LoadInGameCamera,
    LoadSound,
    LoadWater,
    LoadWaterWaiting,
    LoadMap,
    LoadMapWaiting,
    LoadRod,
    LoadReel,
    LoadReelCtrl,
    LoadLure,
    LoadEffect,
    LoadLine,
    LoadTryFish,
    LoadEtc,
    LoadOther,
    LoadChallengeFish,
    LoadChristmasActivities,
    PostLoadComplete,
    Max,
};

// Loads a visit to a fishing place, one step a frame, and tears it down again. In between it owns the
// visit's models, and is how everyone reaches the actors and the scene's sounds. The object lasts for
// the whole run; what it refers to dies with the scene.
class InGameCoreCtrl : public Singleton<InGameCoreCtrl> {
public:
    // For the scene's root.
    void Enter();
    void Update();
    void Exit();

    bool LoadEnd() const { return _eLoadingState == LOADING_STATE::PostLoadComplete; }
    void Resume();
    float GetReelRotAngle() const;    // the degrees that the reel turned in this frame
    bool IsPauseForBeginner() const;  // a lesson holds the fight
    // A lesson stops the fish and the rod while the player reads, and lets them go on from where they were.
    // Stopping twice is stopping once: the second stop would lose the states that the first one kept.
    void PauseForBeginner();
    void ResumeAfterBeginner();

    // Each replaces the model by that of the item now equipped. A new rod needs a new reel, and both a
    // new rod and a new lure need ChangeFishLine.
    void LoadRod();
    void LoadReel();
    void LoadLure();
    void ChangeFishLine();
    void ActiveEquipment(bool bActive);

    // The hooked fish's model.
    void TryFish();
    void TryHideFish();
    void TryClearFish();

    // All silent outside a visit.
    void PlayEnvirSound();
    void StopEnvirSound();
    void PlayFightingSound();
    void StopFightingSound();
    void PlayEffectSound(INGAME_EFFECT_SOUND sound);
    void StopEffectSound(INGAME_EFFECT_SOUND sound);
    void ChangeSoundVolume();
    static void SafePlayEffectSound(INGAME_EFFECT_SOUND sound) { Instance().PlayEffectSound(sound); }
    static void SafeStopEffectSound(INGAME_EFFECT_SOUND sound) { Instance().StopEffectSound(sound); }
    static void SafeStopAllEffectSound();

    Ref<RodCtrl> m_ElementCtrl_Rod;
    Ref<LureCtrl> m_ElementCtrl_Lure;
    Ref<LineCtrl> m_ElementCtrl_Line;
    Ref<FishCtrl> m_ElementCtrl_Fish;  // from the first bite of a visit
    Ref<CameraCtrl_Main> m_CamMain;
    Ref<TwinkleObject> m_TwinkleObject;
    Ref<ParticleEffManager> m_ParticleCtrl;
    Ref<VoiceCtrl_Etc> m_SoundObject;
    Ref<SceneObject> m_SceneObject;

    Ref<Node> m_goRod;
    Ref<Node> m_goReel;
    Ref<Node> m_goLure;
    Ref<Node> m_goFish;
    Ref<Node> m_objBoat;
    Ref<Node> m_tmWaterSurface;
    Ref<Node> m_tmParentForInGame;

    bool m_AquaOut_AnimClose = false;  // the next visit comes back from the aquarium, without the zoom
    bool m_bLoadingEnd = false;

private:
    // InGameCoreCtrl_Loading.cpp.
    void GoTo(LOADING_STATE step);
    void UpdateProgressRate();
    void TakeSceneObject();
    void LoadCamera();
    void LoadSound();
    void OnMapLoad();
    void LoadingMap();
    void SetBoat();
    void LoadEffect();
    void LoadFishLine();
    void LoadingOther();
    void DrawAFishUnderTheScreen();
    static Routine GoWithTheScreen(Ref<Node> fish);
    void LoadingEnd();
    void LoadChallengeFish();
    void LoadChristmasActivities();
    void PostLoadingComplete();
    Routine MainFishingCtrl();
    Routine ZoomIn(Ref<Widget> reelButton);

    LOADING_STATE _eLoadingState = LOADING_STATE::LoadTimeQuest;
    bool m_bLockInput = false;  // the hold that the change of scene took is still to be released
    RoutineHandle m_themeWait;
    RoutineHandle m_entrySequence;
};

}  // namespace nv
