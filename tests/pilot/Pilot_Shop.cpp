// `open WINDOW`: opens one of the shop's windows as its button would, for a look at it. The gift packs open
// as the home menu opens them; `open odds` makes the odds gift's offer whatever the roll.

#include <functional>
#include <map>
#include <string>

#include "game/items/windows/ViewTiny_SpecialRepairs.h"
#include "game/player/GeneralProp.h"
#include "game/player/UserInfo.h"
#include "game/shell/framework/SingleView.h"
#include "game/shop/UIBuyManager.h"
#include "game/shop/windows/ViewTiny_CheapGift.h"
#include "game/shop/windows/ViewTiny_Coupon.h"
#include "game/shop/windows/ViewTiny_ExperienceGift.h"
#include "game/shop/windows/ViewTiny_FailedChest.h"
#include "game/shop/windows/ViewTiny_FirstPayGift.h"
#include "game/shop/windows/ViewTiny_GiftStore.h"
#include "game/shop/windows/ViewTiny_LimitShop.h"
#include "game/shop/windows/ViewTiny_NewHandGift.h"
#include "game/shop/windows/ViewTiny_OddsGift.h"
#include "game/shop/windows/ViewTiny_TengLongGift.h"
#include "game/shop/windows/ViewTiny_TyrantGift.h"
#include "pilot/Pilot.h"

namespace nv {
namespace {

// The place handed to those gift windows that ask for one; `cheap` passes its own.
constexpr GiftStatisPlace kPlace = GiftStatisPlace::MainPress;

// The table is built at the first `open`, and building it touches no window: each lambda fetches
// its window only when it is called. A new window needs just an entry here.
const std::map<std::string, std::function<void()>>& Openers() {
    static const std::map<std::string, std::function<void()>> openers{
        {"jewels", [] { UIBuyManager::ShowChargeUI(BuyType::Jewel); }},
        {"gold", [] { UIBuyManager::ShowChargeUI(BuyType::Gold); }},
        {"energy", [] { UIBuyManager::ShowChargeUI(BuyType::Energy); }},
        {"fail", [] { SingleView<ViewTiny_FailedChest>::Instance()->Open(kPlace, false); }},
        {"tenglong", [] { SingleView<ViewTiny_TengLongGift>::Instance()->Show(kPlace, false); }},
        {"super", [] { SingleView<ViewTiny_TyrantGift>::Instance()->Show(kPlace, true); }},
        {"experience", [] { SingleView<ViewTiny_ExperienceGift>::Instance()->Show(kPlace, false); }},
        {"firstpay", [] { SingleView<ViewTiny_FirstPayGift>::Instance()->Show(false); }},
        {"cheap",
         [] {
             // The window is held in a local so that Init and Show act on the same object, Init
             // first.
             const auto window = SingleView<ViewTiny_CheapGift>::Instance();
             window->Init();
             window->Show(GiftStatisPlace::ReturnMain);
         }},
        {"newhand", [] { SingleView<ViewTiny_NewHandGift>::Instance()->Show(kPlace, false); }},
        {"coupons", [] { SingleView<ViewTiny_Coupon>::Instance()->Show(); }},
        {"giftstore", [] { SingleView<ViewTiny_GiftStore>::Instance()->Show(); }},
        {"limitshop", [] { SingleView<ViewTiny_LimitShop>::Instance()->Show(); }},
        {"odds",
         [] {
             SaveData_UserInfo& user = UserInfo::UserData();
             // Checked before anything is changed, so a refused `open odds` leaves the player's
             // data as it was. The 8 in the message is plain text and does not follow kLevel.
             if (user.Level() != ViewTiny_OddsGift::kLevel)
                 throw PilotFailure("the odds gift is for level 8");
             // Written into the live player data before OddsChance is called, and not put back
             // afterwards by this opener, so lines later in the script run with a player changed
             // in this way.
             user.m_oddsGift_int = 4;
             SingleView<ViewTiny_OddsGift>::Instance()->OddsChance();
         }},
    };
    return openers;
}

// Names are matched exactly, case included. A missing name fails in Text before the lookup, an
// unknown one is repeated in the message, and further words are ignored.
void Open(Pilot&, const PilotWords& words, std::ostream&) {
    const auto opener = Openers().find(words.Text(0));
    if (opener == Openers().end()) throw PilotFailure("no such window of the shop: " + words.Text(0));
    opener->second();
}

// `give ID [COUNT]`: puts an item, or a coupon, into the bag as a prize would.
void Give(Pilot&, const PilotWords& words, std::ostream&) {
    // Both words are read before the bag is touched, so a missing ID or a count that is no number
    // changes nothing. The count is 1 unless given, and a fraction is cut off: "give ID 2.9" gives
    // 2. Neither the ID nor the sign of the count is checked here.
    UserInfo::Instance().AddItem_Enhance(GeneralProp(words.Text(0), static_cast<int>(words.Number(1, 1))),
                                         true);
    // The line asks for the save itself, unlike `newyear`, which only changes the data in memory.
    UserInfo::Save();
}

// The handlers are registered under these names when the program starts; a script reaches them
// through RunLine.
const PilotLine kLines[] = {{"open", Open}, {"give", Give}};

}  // namespace
}  // namespace nv
