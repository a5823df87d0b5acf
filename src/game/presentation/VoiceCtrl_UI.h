#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace nv {

enum class UI_SOUND {
    GoUI,
    ShopEquipChance,
    DuiDui,
    CloseUI_0,
    GoFishingScene,
    BookClick,
    GoBuyEnergy,
    BookGetItem,
    ShopInBuy,
    ShopInSell,
    GetAchieve,
    GoBook,
    GoAqua,
    GoShop,
    SellItem,
    LevelUp,
    LoseJewelGold,
    GetJewelGold,
    CloseUI1,
    CloseUI2,
    Record,
    Firework,
    GoChest,
    ChestUp,
    ChestOpen,
    RandomAttr,
    HeadIcon,
    CreateItem,
    AquariumAllTime,
    PublicOut,
    PublicIn,
    AchieveComplete,
    BookPageUp,
    GoBuyGold,
    GoBuyJewel,
    Pause,
    DropItemGet,
    GoAchieve,
    LoseJewelGoldOne,
};

// Plays the interface sounds and the home scene's music. It lives in the boot scene; without one,
// Instance gives a silent player.
class VoiceCtrl_UI : public Component {
public:
    static Ref<VoiceCtrl_UI> Instance();

    // A clip that is missing is warned of, and stays silent.
    void LoadSound(Action actOnLoaded);
    bool CheckSoundLoaded() const;

    void PlayUISound(UI_SOUND u_Sound);

    void Play_BGM();  // if the settings allow it, and never from the start again
    void Stop_BGM();
    void PlayBgMusic(bool bPlay);  // true stops music that is playing
    void PlayEffect(bool bPlay);
    bool IsMusicPlaying() const { return _AudioBGM && _AudioBGM->IsPlaying(); }

    // From 0 to 100.
    void AdjustVolumeBGM(int nVol);
    void AdjustVolumeSFX(int nVol);
    static float Num(int nVol) { return static_cast<float>(nVol) * 0.01f; }

private:
    void OnCreate() override;
    Routine Load(Action actOnLoaded);
    void _DoLoadBGM();
    void _DoLoadUISound();

    Slot<AudioSource> SourceUI{this, "SourceUI"};
    Slot<AudioSource> SourceMain{this, "SourceMain"};

    // Each is empty until it has something to play.
    Ref<AudioSource> _AudioBGM;
    Ref<AudioSource> _AudioUISound;
    std::vector<AudioClip> _arrUIAudioClip;  // by UI_SOUND
};

}  // namespace nv
