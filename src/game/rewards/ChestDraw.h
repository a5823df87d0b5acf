// The lottery of the king chest, decided on the device: which prize a single or a ten draw gives, at what
// count and price, the luck points that steer a ten draw toward the luck prizes, the four-star guarantee of a
// ten draw, the prayers that limit the draws of a day and the king chest's opening counter.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/rewards/FishingReqGacha.h"
#include "game/shop/CouponQuanData.h"

namespace nv {

struct GachaData;
struct GachaItemData;

class ChestDraw {
public:
    static constexpr int kPrayersADay = 20;
    static constexpr float kDiscount = 0.8f;

    // What a draw changes beyond the trade itself: the luck points, the luck prizes' tallies and the lottery
    // statistics. They are kept aside while the requests are built and committed only once the trade has
    // succeeded, so that a refused draw changes none of them; but each pick already counts the points and
    // tallies of the picks before it in the same draw, as if they had been added at once.
    struct Pending {
        struct Statistic {
            std::string itemId;
            int count = 0;
            int jewels = 0;
        };

        float luckKing = 0;   // to the king kind's points
        float luckOther = 0;  // to the points of the other kinds but copper
        std::vector<GachaItemData*> fromLuckList;
        std::vector<Statistic> lottery;

        void Commit() const;
        // How often `row` has come from the luck list, counting this draw's picks so far.
        int TallyOf(const GachaItemData& row) const;
    };

    // A request with its pending changes.
    struct Draw {
        FishingReqGacha req;
        bool bestFourGrade = false;  // a rod or reel of more than three stars
        Pending pending;
    };

    // The ten requests of a ten draw, in order; slot 0 may be the guarantee.
    struct TenDraw {
        std::array<FishingReqGacha, 10> reqs;
        Pending pending;
        bool guaranteed = false;  // slot 0 was replaced
    };

    // Chooses the king and copper rows for the level. False when the tables have no king box for it.
    bool SetBoxes(int level);

    // Picks one prize row: `bOnlyOne` from the pool of a single draw, which `iskey` widens by the copper
    // rows, else from that of a ten draw, whose luck check counts the points in `pending` beside the stored
    // ones. The pick's own changes join `pending`. Null when neither the pool nor the ordinary king pool can
    // give a row.
    GachaItemData* IFeelLucky(bool iskey, bool bOnlyOne, Pending& pending);
    // Makes the luck list the current pool.
    void GetNewGachaList();
    // A four-star rod or reel of a single count, for the guarantee; null when the box has none.
    GachaItemData* IFeelLucky_Cash();

    // Null when no prize could be picked; then nothing is to be charged.
    std::optional<Draw> GetNewReq(bool iskey);
    // One request of a ten draw; `pending` holds the ten draw's changes so far and takes this pick's.
    std::optional<FishingReqGacha> GetNewReq_ForKing10(Pending& pending, bool& bestFourGrade);
    std::optional<FishingReqGacha> GetNewReq_SpecialAdd();
    // The ten requests, with the guarantee applied where one is due and possible.
    std::optional<TenDraw> GetTenReqs();

    // The prices as the window shows them, and as the requests charge them.
    int Price1() const;
    int Price10() const;
    int CouponValue() const;

    // The prayers left today. Refills them when the stored refill date lies before the server's day; an
    // empty answer (no server) refills nothing, except for a player who never had a refill.
    static void RefillPrayers(std::string_view serverTime);
    static int _PrayCount();
    static void MiniusPrayCount(int distractNum);
    // King-chest openings left for the player's level band; lowers the stored counter into the band.
    static int ChestOpenNum(int chestType);

    const GachaData* _CurrKingBoxData = nullptr;
    const GachaData* _CurrCopperBoxData = nullptr;
    bool _bGold_One = false;
    bool _bGold_Ten = false;
    std::optional<CouponQuanData> m_currCouponBoxData;  // selected for the ten draw

private:
    std::vector<GachaItemData*> SingleDrawPool(bool iskey) const;
    std::vector<GachaItemData*> TenDrawPool(const Pending& pending);
    // Null when the walk ends without a row.
    static GachaItemData* Walk(const std::vector<GachaItemData*>& pool);
    void AddLuck(const GachaItemData& row, Pending& pending) const;
    void FillPrize(const GachaItemData& row, const Pending& pending, FishingReqGacha& req,
                   bool& bestFourGrade) const;

    std::vector<GachaItemData*> m_NewlistCurrBoxChest;
    bool isH = false;
};

}  // namespace nv
