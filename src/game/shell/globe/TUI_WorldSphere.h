#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"
#include "game/activities/GameEntryType.h"
#include "game/items/BagViewItemType.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_UI.h"

namespace nv {

class Animation;
class ViewTiny_Buy;
class ViewTiny_Common;
struct MapData;

enum class Sphere_State { Sphere_In, Sphere_BetweenInOut, Sphere_Out };

// The view of the home scene. It carries the house and its menu, and a globe with the ten fishing places,
// which stays out of sight until it is asked for. Its static flags say in what mode the game is played.
class TUI_WorldSphere : public IView_UI {
public:
    static constexpr int PLACES_NUM = 10;
    static constexpr int EACH_PALCES = 3;  // to a region

    static inline bool sm_bChallenge = false;
    static inline bool sm_bChristmasActivities = false;
    static inline bool sm_bNewYearActivities = false;  // the coming trip is to the New Year's place
    // The competition chosen for the coming trip.
    static inline GameEntryType m_GameEntryType = GameEntryType::None;
    static inline GameEntrySessionType m_GameEntrySessionType = GameEntrySessionType::First;
    static inline MyPlaceType m_TypeMyPlace = MyPlaceType::HuaDong;
    // Whether these gifts may be offered.
    static inline bool m_isFailShow = true;
    static inline bool m_isCheapShow = false;

    static Ref<TUI_WorldSphere> Instance();  // makes it, if need be
    static std::string GameEntryName();      // "HuaNan_1_0"; empty without a competition

    void In() override;
    void OnSceneEscape() override;
    void ActiveMenu(bool active) { m_goMenu->SetActive(active); }

    // ---- From a place's button to the place (TUI_WorldSphere_Places.cpp)
    void RefreshPlaceInfo();
    void RefreshPlaces();  // only the locks, after a change of level
    void PassStartInit(int iPlaceId, bool isTutorial = false);
    // Enters the current place, says what stands in the way, or offers to open it for jewels.
    void DelegateMapInfoJudge();
    void PlacePopUp() { DelegateMapInfoJudge(); }
    void EnterFishing(int iLplace);
    void GoNextScene();
    Routine _DelayToReset();  // for PreStart::GoCoroutine, when leaving for the fishing scene

    // ---- How the globe moves (TUI_WorldSphere_Globe.cpp)
    void SetSphereActive(bool active) { m_tmScaleSphere->SetActive(active); }
    void BuyGoFishing();
    void _ShowPlacesAnima(bool bActive);
    void _PlayPlacesAnima(bool bIn, float fTime);
    void _PlayClodyMiddleAnim(bool bShow);
    void _ShowLongLatAlphaAnima(bool bIn);
    void _DoEarthZoomOut();
    void DoLabelScale();
    void _TweenAlphaGreatPlace(bool bIn);
    void CloseEarthLight();

    // ---- Gifts, the video's reward and the guide's arrow (TUI_WorldSphere_Gifts.cpp)
    void GiftPositionCtrl();
    void VideoAdCallback();
    static void _NoNetwork();
    static void _GoShopWithMyBag(int64_t nItemUID, BagViewItemType itemType);
    static Ref<Node> WeXo_LoadArrow(const std::string& arrow);
    void WeXo_InitBlueArrow(float ZRotation, Vec3 startPosition, Ref<Node> parent = nullptr);

    Sphere_State m_eSphState = Sphere_State::Sphere_Out;
    bool isGoingGame = false;  // a request to enter a competition is under way
    bool canGoCort = false;    // and the back key has cancelled it
    std::vector<Ref<Node>> m_TmGiftArr;

    Slot<OnclickEnhance> m_btnTryGift{this, "m_btnTryGift"};
    Slot<OnclickEnhance> m_btnFailGift{this, "m_btnFailGift"};
    Slot<OnclickEnhance> m_btnCheapGift{this, "m_btnCheapGift"};
    Slot<OnclickEnhance> m_btnUnionGift{this, "m_btnUnionGift"};
    Slot<OnclickEnhance> m_btnTengLongGift{this, "m_btnTengLongGift"};
    Slot<OnclickEnhance> m_btnExpericeneGift{this, "m_btnExpericeneGift"};
    Slot<OnclickEnhance> m_btnVideoAd{this, "m_btnVideoAd"};
    Slots<OnclickEnhance> m_arrBtnPlaces{this, "m_arrBtnPlaces"};  // guides point at the first

private:
    struct PLACE_INFO {
        int m_iRequiredLv = 0;
        bool m_bOpenedByTicket = false;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void ShowFirstTime();
    static void OfferGift();

    void RegisterPlaceButtons();
    void ShowPreOpenTip(const MapData& first);
    void OfferEarlyUnlock(const MapData& place);
    void BuyEarlyUnlock();
    void _ResetUI();

    Routine _PlayCloudsAlphaAnima();
    Routine _DoMemuGoFishing();
    static void AddiosBtn();

    static inline Ref<TUI_WorldSphere> _instance;

    Slot<Node> m_goMenu{this, "m_goMenu"};
    Slot<Panel> m_panelDepthMax{this, "m_panelDepthMax"};
    Slot<Node> m_tmScaleSphere{this, "m_tmScaleSphere"};
    Slot<Widget> m_texCloud{this, "m_texCloud"};
    Slot<Widget> m_texLongLatLine{this, "m_texLongLatLine"};
    Slot<Widget> m_widgePlaces{this, "m_widgePlaces"};
    Slot<Node> m_tmPlacesParent{this, "m_tmPlacesParent"};
    Slots<Node> m_placeLocks{this, "m_placeLocks"};
    Slots<Node> m_arrBtnPlace_Great{this, "m_arrBtnPlace_Great"};  // the regions' names, each in its group
    Slots<Node> m_tmLightEarthArr{this, "m_tmLightEarthArr"};
    Slot<Node> m_tmLightHandBook{this, "m_tmLightHandBook"};
    Slots<Node> m_giftSlots{this, "m_giftSlots"};

    std::array<PLACE_INFO, PLACES_NUM> _arrPlacesInfo;
    Ref<ViewTiny_Buy> m_viewLvLimit;
    Ref<ViewTiny_Common> m_viewPreOpenMap;
    Ref<Node> WeXo_BlueArrow;
    bool bFirstIn = true;
    bool _bLastLongLatIn = false;
};

}  // namespace nv
