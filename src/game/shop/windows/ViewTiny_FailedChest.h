#pragma once

#include <string>

#include "engine/ui/Sprite.h"
#include "game/shop/windows/GiftPackWindow.h"

namespace nv {

struct FailGiftData;
struct GiftData;

// Offers the fail gift of the player's level band: below 16 for money, from 16 on for jewels, at the server's
// prices and contents where it sent a pack for the band.
class ViewTiny_FailedChest : public GiftPackWindow {
public:
    static constexpr const char* TU_HAO_BG_01 = "Gift_TopBgTuHao01";  // band 31
    static constexpr const char* TU_HAO_BG_02 = "Gift_TopBgTuHao02";  // band 16
    static constexpr const char* TU_HAO_BG_03 = "Gift_TopBgTuHao03";  // band 1

    // The band of a level: 1, 16 or 31, which is also its gift row.
    static int BandOf(int level);
    // The server's pack of a jewel band, if it sent one that can be sold: with items and a price.
    static const FailGiftData* ServerPack(int band);

    void Open(GiftStatisPlace type, bool bAutomatic);
    // After the delivery of the band-1 pack: marks it bought, refreshes the gift buttons, closes the popup if
    // it is open and saves. Tells whether the call board opened it.
    static void End(bool& fromCallBoard);

    Action& ActOut = actOut;

    static inline Ref<ViewTiny_FailedChest> Instance;
    static inline bool bFromCallBoard = false;
    static inline std::string charging = "MainPressTuHao";
    static inline bool bBuySuccess = false;
    static inline bool m_bGiftBuy = false;  // a jewel purchase began with jewels enough

private:
    void OnCreate() override;
    void OnStart() override;
    void Fill();
    void ShowRowContents(const GiftData& row);
    void ShowServerContents(const FailGiftData& pack);
    void MakeCells();
    void _OnJudge();
    void BuyWithJewels();

    Slot<Grid> m_grid{this, "m_grid"};
    Slot<Grid> m_gridItem{this, "m_gridItem"};
    int m_lv = 0;
    std::string m_strGiftProduct;
    int m_iRealPrice = 0;
};

}  // namespace nv
