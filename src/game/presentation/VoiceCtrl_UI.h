#pragma once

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

// Plays the interface sounds and the home scene's music.
class VoiceCtrl_UI : public Component {
public:
    static Ref<VoiceCtrl_UI> Instance();

    void PlayUISound(UI_SOUND u_Sound);
};

}  // namespace nv
