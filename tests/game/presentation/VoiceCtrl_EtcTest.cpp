/*
 * Plays music, ambience and effects through a scene's sound player and compares the names of the
 * clips that can be heard. LoadedPlayer prepares a player for one scene, and Audible lists the
 * sources under its node. Place and sound settings are shared static state, which the tests change
 * around the calls.
 */
#include <gmock/gmock.h>

#include "engine/core/ScopedFlag.h"
#include "game/foundation/tables/ScenePlaceData.h"
#include "game/player/SettingData.h"
#include "game/player/UserInfo.h"
#include "game/presentation/VoiceCtrl_Etc.h"
#include "support/Frames.h"

namespace nv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Ref<VoiceCtrl_Etc> LoadedPlayer(SCENE_PROC scene) {
    const Ref<VoiceCtrl_Etc> player = Node::Create("sound")->AddComponent<VoiceCtrl_Etc>();
    player->Init(scene, player->GetNode());
    // Set before the frames run, so the callback is in place when loading hands over the ambience
    // source.
    player->ActInitAfter_OnceEnv = [](Ref<AudioSource> source) { source->Play(); };
    RunFrames(6);
    return player;
}

std::vector<std::string> Audible(Ref<VoiceCtrl_Etc> player) {
    std::vector<std::string> names;
    for (const Ref<AudioSource>& source : player->GetNode().GetComponentsInChildren<AudioSource>()) {
        // A source that runs at zero volume counts as silent. One without a clip of its own is
        // listed as "one-shot".
        if (source->IsPlaying() && source->Volume() > 0)
            names.push_back(source->Clip() ? source->Clip().Name() : "one-shot");
    }
    return names;
}

TEST(SceneSound, EveryEffectHasAClipAndStopsByItself) {
    const Ref<VoiceCtrl_Etc> player = LoadedPlayer(SCENE_PROC::InGame);
    const int count = static_cast<int>(INGAME_EFFECT_SOUND::EFFECT_SOUND_MAX);
    // The range overshoots by one at both ends: count + 2 calls must give exactly count sounding
    // sources, so -1 and EFFECT_SOUND_MAX make no sound.
    for (int i = -1; i <= count; ++i) player->PlayEffectSound(static_cast<INGAME_EFFECT_SOUND>(i));
    EXPECT_EQ(std::ssize(Audible(player)), count);
    player->StopEffectSound(INGAME_EFFECT_SOUND::Reeling);
    EXPECT_EQ(std::ssize(Audible(player)), count - 1);
    EXPECT_THAT(Audible(player), testing::Not(testing::Contains("c_conduct_reel_1")));
    VoiceCtrl_Etc::ClearOnLeaveSceneSound();
    // The player still exists after the clearing, but a further request must stay silent.
    player->PlayEffectSound(INGAME_EFFECT_SOUND::Nice);
    EXPECT_THAT(Audible(player), IsEmpty());
}

TEST(SceneSound, TheAmbienceFollowsThePlace) {
    const Ref<VoiceCtrl_Etc> player = LoadedPlayer(SCENE_PROC::InGame);
    for (const auto& [page, spot, clip] :
         {std::tuple(0, 0, "BGSea"), {0, 2, "BGHuangRiver"}, {2, 1, "BGFuhuoSea"}, {2, 2, "BGSea"}}) {
        ScenePlaceData::nSelMapPage = page;
        ScenePlaceData::nSelLocIndex = spot;
        player->PlayEnvirSound(Sound_Type::Ingame_Enviro);
        // A single expected clip also proves that the previous place's ambience has stopped.
        EXPECT_THAT(Audible(player), ElementsAre(clip));
    }
}

TEST(SceneSound, TheSwitchesSilenceMusicAndEffectsApart) {
    const ScopedFlag noEffects(UserInfo::SetData().m_bEffect, false);
    const Ref<VoiceCtrl_Etc> player = LoadedPlayer(SCENE_PROC::InGame);
    player->PlayFightingSound();
    player->PlayEffectSound(INGAME_EFFECT_SOUND::Nice);
    player->PlayNormalEffect(INGAME_EFFECT_SOUND::ResultMark);
    EXPECT_THAT(Audible(player), ElementsAre("BackGround_Fish"));
    const ScopedFlag noMusic(UserInfo::SetData().m_bBgMusic, false);
    // The music is already playing when its switch goes off, so this call has to apply the setting
    // to it.
    player->AdjustBGMState(SCENE_PROC::InGame);
    EXPECT_THAT(Audible(player), IsEmpty());
}

TEST(SceneSound, TheAquariumStartsItsAmbienceOnceLoaded) {
    const Ref<VoiceCtrl_Etc> player = LoadedPlayer(SCENE_PROC::Aquarium);
    player->PlayAQUAEffectSound(AQUA_EFFECT_SOUND::AquaMove);
    // No ambience was requested here; BG_AquaWater was started during loading.
    EXPECT_THAT(Audible(player), ElementsAre("BG_AquaWater", "one-shot"));
}

}  // namespace
}  // namespace nv
