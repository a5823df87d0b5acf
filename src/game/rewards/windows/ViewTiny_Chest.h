#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Sprite.h"
#include "game/items/StoreBaseItem.h"
#include "game/rewards/ChestDraw.h"
#include "game/shell/framework/ClickDad.h"
#include "game/shell/framework/IView_Tiny.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

class Camera;
class ChestItemGoBase;
class Panel;

// The window of the king chest: a turning ring of the prizes it can give, the single, key and ten draws, the
// prayers left today and the chest coupon chosen for the ten draw. The ring is drawn by the perspective
// camera of the boot scene, on an interface root of its own; popups that cover the window hide it.
class ViewTiny_Chest : public IView_Tiny, public ChestDraw {
public:
    static constexpr int kRingCards = 18;

    void In() override;
    void Out() override;
    void OnTinyEscape() override;
    void Exit();

    void Show3DCamera(bool isAlphaHide);
    void Hide3DCamera();
    bool Is3DShown() const;
    // Deactivates the window object when it is not running.
    static void TryMark();

    // ---- Prices and coupons (ViewTiny_Chest_Prices.cpp)
    void RefreshInnerView();
    void GetCouponIndex(const CouponQuanData& coupon, int index);
    void Discount_Ctrl();
    void GetChestCouponNum();
    void GetHighestCoupon();

    // ---- Draws (ViewTiny_Chest_Draw.cpp)
    void OnClickOnce(bool iskey);
    void OnClickKingTen(bool playAnim = true);

    // Merges the rows of one item into the first of them, widened to the counts of all.
    static void SeitonChestItemList(std::vector<GachaItemData>& rows);
    // The rows that the ring of a chest shows, each item once, the rarest first.
    static std::vector<GachaItemData> RingRowsOf(const GachaData& box);
    // The icons of the prizes on the ring of the chest at a player's level, for going up ahead of the
    // window's first opening.
    static std::vector<TexturePtr> RingIconsAt(int level);

    // The ring's cards, by ring index, and the rows they show.
    const std::vector<Ref<ChestItemGoBase>>& Cards() const { return m_listGoItem; }
    const std::vector<GachaItemData>& RingRows() const { return m_ringRows; }
    bool IsDrawing() const { return m_drawing; }

    Action ActOut;               // when the player has left, just before the window closes
    Action act;                  // when the player leaves; the fail screen sets it
    Action m_actFromBoardClose;  // run on closing; the call board sets it
    Callback<std::string> ActSelectCoupon;
    float m_fSpeed = 10;
    std::vector<int> m_listItemCount;  // of the ten prizes, filled by the trade
    int m_iCouponIndex = -1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void Make3D();
    void FitScreen();
    void ShowRing(bool isAlphaHide);
    void OnBoxBtn();
    void _GetCurrData();
    void _GiveNewItem(int index);
    void InitBaseItem();
    void DestroyBaseItem();
    void TurnRing();
    void MarkFront();
    Routine _ShowPanelInAnima(bool bIn);
    Routine Leave();
    void OpenCoupons();
    void RefreshCouponTime();
    void UseCouponAfterTen();
    void InitPrayCount();
    void ShowPrayers();

    bool CheckBagSlotFull();
    void ShowCommon(const std::string& key);
    void ShowKeyNotEnough();
    void AnswerOne(const FishingResGacha& res, bool iskey);
    void _LuckyOver_One(FishingReqGacha req);
    void _LuckyOver_KingTen(std::vector<GeneralProp> items);
    Routine PlayRandomItem(bool bTen);
    Routine _OpenChest(bool bTen, Action then);
    Routine ShowNPC();
    static void WeXo_ExtractChest();
    static std::optional<std::string> GetOpenKeyId(const FishingReqGacha* reqGacha);

    Slot<Label> m_lblPrayCount{this, "m_lblPrayCount"};
    Slot<OnclickEnhance> m_btnCoupon{this, "m_btnCoupon"};
    Slot<Node> m_goSelectCoupon{this, "m_goSelectCoupon"};
    Slot<Node> m_goNotCoupon{this, "m_goNotCoupon"};
    Slot<Label> m_lblCouponNum{this, "m_lblCouponNum"};
    Slot<Label> m_lblTime{this, "m_lblTime"};
    Slot<Label> m_lblPrice1{this, "m_lblPrice1"};
    Slot<Label> m_lblPrice10{this, "m_lblPrice10"};
    Slot<OnclickEnhance> m_btnKey1{this, "m_btnKey1"};
    Slot<OnclickEnhance> m_btnBuy1{this, "m_btnBuy1"};
    Slot<OnclickEnhance> m_btnBuy10{this, "m_btnBuy10"};
    Slot<Node> m_goMarkKey{this, "m_goMarkKey"};
    Slot<Label> m_labelkey1{this, "m_labelkey1"};
    Slot<Picture> m_texNPC{this, "m_texNPC"};
    Slot<Sprite> m_texNPC_Light{this, "m_texNPC_Light"};

    // The 3D part, made on the boot scene's perspective camera.
    Ref<Camera> _UI3DCamera;
    Ref<Node> m_3D;
    Ref<Node> m_tmItemContainer;
    Ref<Node> m_goGuide01;
    Ref<Node> m_goGuide02;

    std::vector<Ref<ChestItemGoBase>> m_listGoItem;
    std::vector<bool> m_inFront;
    std::vector<GachaItemData> m_ringRows;  // copies: the table's rows stay as they are
    std::vector<StoreBaseItem> m_ringCells;
    bool m_ringCached = false;
    bool _bFirst = true;
    bool m_drawing = false;
    float timer = 1;
    int _coupondataNum = 0;
    float m_ringAngle = 0;
    FishingReqGacha reqGachaLocal;
    std::optional<FishingReqGacha> _reqBoxData;
};

}  // namespace nv
