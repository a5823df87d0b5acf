#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/io/JsonRecord.h"

namespace nv::standin {

// One payment that a store channel asks of the phone, as the channel's parameter array holds it.
struct PayRequest {
    std::string appName;
    int fen = 0;
    std::string player;
    std::string order;
    std::string notifyUrl;  // empty when there is no server to tell
    std::string product;

    // The Fsk channel's array; nothing for another form.
    static std::optional<PayRequest> FromFsk(const JsonValue& elements);
};

// The channel's notices of payments, which the phone owes the server once money was taken. Each is kept in
// a folder of the phone's own before it is sent, and until the server has taken it, so that neither a failed
// send nor a kill loses it. Those still kept go again at the next start. A damaged file is set aside as
// pay-notices.json.damaged1 (2, ...), and every notice in it that still reads is kept. The list is replaced
// on the disk writer, behind the frames; a notice waits beside it, in a file of its own, until it is.
//
// What the store took and gave back is its statement (`statement`, beside the list unless named): a line for
// each paid notice as it is kept (charged), for one that then ended with nothing taken (voided), and for one
// that the server refused for good after the money was taken, which the store gives back (refunded), so that
// no charge stays that nothing delivers. The player is told of a refund in the game's words.
class PayNotices {
public:
    explicit PayNotices(std::filesystem::path folder, std::filesystem::path statement = {})
        : m_file(folder / "pay-notices.json"),
          m_statement(statement.empty() ? folder / "statement.jsonl" : std::move(statement)) {}

    // The server that kept notices go to (the embedded one listens at another port at each start), and the
    // channel's key with which each notice is signed as it goes.
    void SetServer(std::string address, std::string noticeKey);
    // What became of a notice that was sent: the server took it; answered and refused it, or could not read
    // it as a notice (Refused); never received it (no connection could be made) or answered without judging
    // it: an error of its own, too many requests, a body or head too large, a page that is no answer of the
    // server's (Unreached); or did not answer, and may hold it all the same (NoAnswer). A refused notice is
    // forgotten: sent again, it would be refused again. A notice that is kept on the disk and that the server
    // did not take or refuse now is Kept: it goes again at the next start.
    enum class Fate { Taken, Refused, Unreached, NoAnswer, Kept };

    // Keeps the notice and sends it now, or after `delay` seconds of real time; `sent` learns what the server
    // made of it, or that it waits on the disk. Answers why the notice could not be kept on the disk (full,
    // no descriptor left), or nothing when it was: a notice not kept goes now or never, and `sent` alone
    // tells whether it is recorded.
    // A pack that the game sells once (`soldOnce`) is paid on the server's word: a notice of it sent now that
    // never reached the server ends with nothing taken, and is not kept to go later; one that went and got
    // no answer stays kept, and goes again until the server answers it; one that could not be kept and got
    // no answer ends with nothing taken too.
    std::optional<std::string> Send(const PayRequest& request, bool paid, float delay = 0,
                                    std::function<void(Fate)> sent = {}, bool soldOnce = false);
    int Kept() const;
    // True while a paid notice of the order is kept, owed to the server: the money for it was taken.
    bool Charged(const std::string& order) const;
    // Every notice kept, with what is on its way to the disk.
    JsonValue All() const;
    // Keeps a notice that was kept elsewhere, without sending it: answers why it could not be, or nothing.
    std::optional<std::string> Take(const JsonValue& notice) const { return Keep(notice); }
    // Owes the notice of the order no more, once what was handed to the disk before is there.
    void Forget(const std::string& order) const;
    // Removes the list once it holds nothing and nothing waits beside it, behind what was handed before.
    void RemoveOnceEmpty() const;

private:
    std::optional<std::string> Keep(const JsonValue& notice) const;
    // `sent` learns the notice's fate, and why it was not taken, and answers whether the store's statement
    // holds how its payment ended: a notice taken or refused is forgotten only then.
    void Post(JsonValue notice, float delay, std::function<bool(Fate, const std::string&)> sent);

    std::filesystem::path m_file;
    std::filesystem::path m_statement;
    std::string m_server;
    std::string m_noticeKey;
};

// The store's word over the game, in a banner that goes by itself: the text of `key`, filled by `fill`. Shown
// once the game has a screen.
void ShowStoreWord(std::string key, std::function<std::string(const std::string& text)> fill);

// Opens the sheet over the game. `answer` gets the channel's state (0 paid, -1 declined, 1 failed) and the
// order id, once; the sheet then closes. Throws BridgeError without a screen to show it on.
void ShowPaySheet(const PayRequest& request, PayNotices& notices,
                  std::function<void(int, std::string)> answer);

// The store's names of the products on offer: a jewel pack on offer gives more jewels while its offer runs,
// and the sheet then names those, as an operator renames a store's product for an offer. `jewelsOnOffer`
// answers what an offer on a product gives now, if one runs, by the very rule that the game grants by, so
// that the sheet names what the game gives. Without it, the sheet names each product by its usual name.
void NameOffersBy(std::function<std::optional<int>(const std::string& product)> jewelsOnOffer);

// The moment until which the game sells a product that it sells only for a while (the fireworks of an event,
// until it ends): from then on, the sheet approves no payment of it, and ends it as failed with nothing
// taken, also when it opened before. `soldUntil` answers nothing for a product that is sold at any time.
// Without it, every product is.
void EndSalesBy(std::function<std::optional<DateTime>(const std::string& product)> soldUntil);

// The products that the game sells once to a player (the gift packs that it marks bought). The server refuses
// a second payment of one, from a copy of the player that has not heard of the first, so an approval of one
// is paid only once the server has taken its notice: one that the server could not be told of now is not kept
// to go later, and ends as failed with nothing taken. Approve late answers at once, as a store whose notice
// comes later does. Without it, no product is.
void SellOnceBy(std::function<bool(const std::string& product)> soldOnce);

// For tests: how long "Approve late" waits before it notifies, and how long a notice waits for the server's
// answer.
inline float g_lateNoticeSeconds = 5;
inline std::chrono::milliseconds g_noticeTimeLimit = std::chrono::seconds(10);

}  // namespace nv::standin
