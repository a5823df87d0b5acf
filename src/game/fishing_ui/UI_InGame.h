#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/fishing_ui/InGameActionEntry.h"
#include "game/items/StoreBaseItem.h"
#include "game/shell/framework/IView_UI.h"

namespace nv {

class Camera;
class SubCtrl_CastPower;
class UI_Actor;
class UI_InGame_SomeEffectCtrl;
class ViewInGame_CountDown;
class ViewInGame_FailV2;
class ViewInGame_MainCtrl;
class ViewInGame_Success;
class ViewInner_InGameAction;
class ViewInner_InGameFighting;
class ViewTiny_Bag;

// The view of the fishing scene. It holds the controllers of the head-up display, and every shortcut from
// the scene to another window leaves and returns through it (UI_InGame_Shortcuts.cpp), so that changed
// equipment is in the player's hands before the next cast.
class UI_InGame : public IView_UI {
public:
    static constexpr int kPanelDepth = 8;
    static constexpr int64_t kNoItem = -99999;  // a uid that preselects nothing

    static Ref<UI_InGame> Instance();  // makes it, if need be
    static Ref<UI_InGame> Existing() { return _instance; }

    void In() override;
    void Out() override;
    void OnSceneEscape() override;

    // `strAddArg` is the uid of a drink, for OpenBySoda1.
    void JudgeInGameAction(InGameActionEntry entry, std::string_view strAddArg = {});
    Routine _GoShopWithMyBag(int64_t nItemUID, BagViewItemType itemType);
    Routine _GoShopWithBuyDetail(std::string strItemID, BagViewItemType onType, int64_t uid);
    void GoChestInGame();

    // The bag cell of the equipped rod or reel, if the player still owns it.
    static std::optional<StoreBaseItem> GetIItem(PropType type);
    // Offers to repair it. With `bShowReel`, a worn-out reel is offered next.
    void SetRepIt(const StoreBaseItem& data, bool bShowReel);

    void LandingAfterEquipChange() { _ReCheckEquipInfo(); }
    void ReelActive(bool isActive);
    static void SetTopBarPanel(int depth, bool bShow, bool bGap);

    Slot<UI_InGame_SomeEffectCtrl> m_SomeEffectCtrl{this, "m_SomeEffectCtrl"};
    Slot<ViewInGame_CountDown> m_CountDownCtrl{this, "m_CountDownCtrl"};
    Slot<ViewInGame_MainCtrl> m_mainCtrl{this, "m_mainCtrl"};
    Slot<SubCtrl_CastPower> m_castPower{this, "m_castPower"};
    Slot<ViewInGame_Success> m_success{this, "m_success"};
    Slot<ViewInGame_FailV2> m_fail{this, "m_fail"};
    Slot<Node> m_tmReelCtrl{this, "m_tmReelCtrl"};  // has a widget of the reel's size
    Ref<ViewInner_InGameAction> m_actionCtrl;
    Ref<ViewInner_InGameFighting> m_fighingCtrl;
    Ref<Camera> _CameraMain;

private:
    struct Equipped {
        static Equipped Now();
        bool operator==(const Equipped&) const = default;

        int64_t rod = 0, reel = 0, lure = 0, line = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDestroy() override;

    void FindCameraIfMissing();
    Routine _ReCheckCamera();
    void _LogEquipInfo() { m_oldEquipment = Equipped::Now(); }
    void _ReCheckEquipInfo();

    bool TryOfferRepair(PropType type);
    void OpenRod();
    void OpenTackle(BagViewItemType tab, bool hasChoice, const std::string& lastId);
    void OpenDrink(int64_t uid);
    void GoAqua();
    void Leave();
    Routine _GoShop(bool isShop);
    Ref<ViewTiny_Bag> BagThatReturns();
    Routine GoBox();
    Routine GoAch();
    Routine GoHandBook();
    void _OnShopOut();
    void OnFullScreenOut();
    Routine _OnShopHideAfter(float fTime);
    Routine _ShowReel();

    static inline Ref<UI_InGame> _instance;

    Slot<UI_Actor> actor{this, "actor"};
    Equipped m_oldEquipment;  // as it was when the view last left for another window
};

}  // namespace nv
