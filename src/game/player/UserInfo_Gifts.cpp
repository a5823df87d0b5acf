// Which gift pack is offered when the player comes back to the globe.

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/foundation/WexoUtil.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shell/globe/TUI_WorldSphere.h"
#include "game/shell/resources/BetaMode.h"
#include "game/shop/GiftPurchase.h"
#include "game/shop/GiftStatisPlace.h"
#include "game/shop/windows/ViewTiny_CheapGift.h"
#include "game/shop/windows/ViewTiny_ExperienceGift.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"

namespace nv {
namespace {

// The last levels of the first two bands for which gifts are made.
constexpr int kFirstBandTop = 15;
// Both tops belong to their band: level 15 is in the first, 16 to 30 are in the second, and 31
// begins the third.
constexpr int kSecondBandTop = 30;

// The digits of the rotation.
enum Digit { kBeginnerGift = 1, kFailGift, kFirstPurchaseGift, kCheapGift, kSecondTengLongGift };

// Three values open no window but differ in what follows. Skip makes GiftIndexCtrlShow try the
// next digit, NoGift runs the follow-up action at once, and Abandon ends the walk without running
// it.
enum class Offer {
    Skip,     // on to the next digit
    Abandon,  // no gift, and nothing after it
    NoGift,
    Experience,
    TengLong,
    Fail,
    FirstPurchase,
    Cheap,
};

Offer Unless(bool skip, Offer offer) {
    return skip ? Offer::Skip : offer;
}

// Each band has its own flag, so a player who bought the pack at level 15 can be offered it again
// at 16.
bool BoughtFailGift(const SaveData_UserInfo& data) {
    if (data.Level() <= kFirstBandTop) return data.m_bGiftBuy_GameFail_1;
    return data.Level() <= kSecondBandTop ? data.m_bGiftBuy_GameFail_16 : data.m_bGiftBuy_GameFail_31;
}

// The server's switch for the trial pack counts only where the build sells it: elsewhere the pack is not
// offered, and the gifts that it would replace are offered as they are without the switch.
bool OffersTrialPack(const UserInfo& user) {
    return user.bCanShowSessionGift && GiftPurchase::Sells(GiftPurchase::Pack::Trial);
}

Offer BeginnerOffer(UserInfo& user, const SaveData_UserInfo& data) {
    // NonePayUser is more than a test: when it says yes for the first time it stamps the start of
    // the offer. It is asked first, so the experience gift goes before the TengLong gift.
    if (user.NonePayUser(true)) return Offer::Experience;
    if (user.TengLongGiftShowCtrl(true)) return Offer::TengLong;
    const bool hadExperienceOffer = OffersTrialPack(user) || data.m_GiftBuy_ExperienceGift;
    // Above level 15, a player who neither bought the experience gift nor can be offered the trial
    // pack ends the walk here. At level 20 without either the result is Abandon, and the digits
    // after this one are not tried; at level 20 with the gift bought it is Skip.
    return !hadExperienceOffer && data.Level() > kFirstBandTop ? Offer::Abandon : Offer::Skip;
}

Offer OfferOf(int digit) {
    const SaveData_UserInfo& data = UserInfo::UserData();
    const bool inSecondBand = data.Level() > kFirstBandTop && data.Level() <= kSecondBandTop;
    switch (digit) {
        case kBeginnerGift: return BeginnerOffer(UserInfo::Instance(), data);
        case kFailGift: return Unless(BoughtFailGift(data), Offer::Fail);
        case kFirstPurchaseGift: return Unless(data.m_GiftBuy_FristGift, Offer::FirstPurchase);
        case kCheapGift:
            return Unless(data.m_bGiftCheap || !TUI_WorldSphere::m_isCheapShow ||
                              !GiftPurchase::Sells(GiftPurchase::Pack::Bargain),
                          Offer::Cheap);
        // Digit 5 shows the same window as the beginner's TengLong offer, but for levels 16 to 30
        // and with its own purchase flag.
        case kSecondTengLongGift: return Unless(data.m_bTengLongTwoGift || !inSecondBand, Offer::TengLong);
        // A digit outside 1 to 5 is not skipped: it stops the walk with no gift.
        default: return Offer::NoGift;
    }
}

template <class Window>
Ref<Window> WindowFollowedBy(const Action& after) {
    const Ref<Window> window = SingleView<Window>::Instance();
    // An empty action does not clear actOut; the window keeps whatever it had.
    if (after) window->actOut = after;
    return window;
}

void Present(Offer offer, const Action& after) {
    constexpr GiftStatisPlace kPlace = GiftStatisPlace::ReturnMain;
    switch (offer) {
        case Offer::Skip:
        // Skip does not get here, since GiftIndexCtrlShow has already moved on. Abandon drops the
        // follow-up action on purpose of its meaning: nothing comes after it.
        case Offer::Abandon: break;
        case Offer::NoGift: after(); break;
        case Offer::Experience: WindowFollowedBy<ViewTiny_ExperienceGift>(after)->Show(kPlace, true); break;
        case Offer::TengLong: WindowFollowedBy<ViewTiny_TengLongGift>(after)->Show(kPlace, true); break;
        case Offer::FirstPurchase: WindowFollowedBy<ViewTiny_TyrantGift>(after)->Show(kPlace, true); break;
        case Offer::Fail: {
            // This window names its action ActOut rather than actOut, so WindowFollowedBy cannot
            // be used for it.
            const auto window = SingleView<ViewTiny_FailedChest>::Instance();
            if (after) {
                Log::Info("ViewTiny_FailedChest ActOut");
                window->ActOut = after;
            }
            window->Open(kPlace, false);
            break;
        }
        case Offer::Cheap: {
            const auto window = WindowFollowedBy<ViewTiny_CheapGift>(after);
            window->Init();
            window->Show(kPlace);
            break;
        }
    }
}

}  // namespace

// Reads the digit at the current position without moving it; GiftIndexCtrlShow does the moving.
int UserInfo::GetIndex() const {
    return ToInt(Substring(m_strGiftShowIndex, m_iGiftShowIndex, 1));
}

void UserInfo::GiftIndexCtrlShow(int index) {
    // The argument is the digit, not its position. Moving the position before the offer is judged
    // lets GetIndex return the following digit when this one is skipped; otherwise the same digit
    // would be tried forever. The position stays advanced after an offer, so the next walk starts
    // behind it.
    ++m_iGiftShowIndex;
    const Offer offer = OfferOf(index);
    if (offer == Offer::Skip) return GiftIndexCtrlShow(GetIndex());
    Present(offer, IsLastGiftShow ? ActCouponDue : Action());
}

bool UserInfo::NonePayUser(bool bAutomatic) {
    const int level = m_userData.Level();
    const bool offered = BetaMode::SDKMode == eSDKMode::C_One && bAutomatic && OffersTrialPack(*this) &&
                         !m_userData.m_GiftBuy_ExperienceGift && level >= 1 && level <= kFirstBandTop;
    // The offer's count-down starts when it is first made.
    if (offered && m_userData.m_strExperiencePoppingDate.empty()) {
        // Written only while empty, so asking again does not restart the count-down.
        m_userData.m_strExperiencePoppingDate = WexoUtil::GetLeftTimeDateStr(0);
    }
    return offered;
}

bool UserInfo::TengLongGiftShowCtrl(bool bAutomatic) const {
    if (!bAutomatic || m_userData.Level() > kFirstBandTop || m_userData.m_bTengLongGift) return false;
    // Up to level 15 there are two ways to this gift. A player who bought the experience gift gets
    // it once m_CanOpenTenglGift is set; one who did not gets it only where the trial pack is not
    // offered, so the two offers do not compete.
    return m_userData.m_GiftBuy_ExperienceGift ? m_userData.m_CanOpenTenglGift : !OffersTrialPack(*this);
}

}  // namespace nv
