#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Template.h"
#include "game/shell/framework/IViewInner.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/IView_UI.h"

namespace nv {

// The folders of popups that are not in "UI/ITiny/".
enum class CustomPrefix { Nil, Aquarium, InAquarium, Charge, Friends, RankList, MailBox };

// Windows that are asked for by kind; each name is a template's.
// clang-format off
enum class VIEWType {
    View_MenuMain, View_MenuInGame, View_BarTop, View_BarBottom, View_InGameEquipQuest, View_InGameEquipInfo,
    View_BuyEnergy, View_BuyGold, View_BuyCash, View_BagItemInfo, View_SceneBossInfo, View_SceneBossInfoFail,
    View_SceneBossInfoLock, View_SceneContestInfo, View_AquaIncreaseSize, View_BuyAquarium, View_SaleAquarium,
    UI_MoveToOtherAqua, UI_InAquarium, View_SaleAllFish, View_AquariumTop, View_AquaSwitch, View_FishInfor,
    View_FishProgress, UI_BlackPanel, UI_PopupAchievement, UI_BuyCharge, UI_BuyGod, UI_BuyJewel, View_Loading,
    UI_Main, UI_WorldMap, UI_InGame, UI_Bag, UI_Aquarium, UI_Achievement, UI_HandBook, UI_Mail,
    UI_ResDownloading,
};
// clang-format on

// Makes windows from their templates, parked, and keeps them by name for as long as they live.
// A template that is missing, or whose root is of another kind, throws.
class UI_ViewPool {
public:
    static Ref<IView_UI> GiveSceneUI(std::string_view name);
    static Ref<IView_Tiny> GiveTinyUI(std::string_view name, CustomPrefix prefix = CustomPrefix::Nil);
    static Ref<IView_Tiny> GiveTinyUI(VIEWType type, CustomPrefix prefix = CustomPrefix::Nil);
    static Ref<IViewInner> GiveInnerUI(std::string_view name);

    // Always a new window, which belongs to the caller.
    static Ref<IView_UI> GiveSceneUI_OnceUse(std::string_view name);
    static Ref<IView_Tiny> GiveTinyUI_OnceUse(std::string_view name);
    static Ref<IViewInner> GiveInner_OnceUse(std::string_view name);

    static void InsertToInner(std::string_view key, Ref<IViewInner> inner);

    // Whether the pool holds a window under T's name. It makes none.
    template <class T>
    static bool IsLifeOn(bool needRunning = false) {
        return IsLifeOn(TypeName<T>(), needRunning);
    }
    static bool IsLifeOn(std::string_view name, bool needRunning = false);

    // A new copy of a shared piece, without a parent.
    template <class T>
    static Ref<T> GetCommonUI(std::string_view name) {
        return Instantiate<T>("UI/Common/" + std::string(name));
    }

    static std::string GetCustomPath(std::string_view path, CustomPrefix prefix);

    // The template of a window of each kind, by the window's name.
    static std::string SceneUIPath(std::string_view name);
    static std::string TinyUIPath(std::string_view name);
    static std::string InnerUIPath(std::string_view name);
};

}  // namespace nv
