#include "standin/phone/PaySheet.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>
#include <variant>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/DateTime.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/host/Input.h"
#include "engine/io/Bridge.h"
#include "engine/io/Ciphers.h"
#include "engine/io/DiskWriter.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "standin/phone/Aside.h"
#include "standin/server/PayNotice.h"

namespace nv::standin {

namespace {

const NeededTemplates kTemplates({"Phone/PaySheet", "Phone/StoreBanner"},
                                 "the phone's sheet of a payment, and its banner of the store's word");

constexpr int kPaid = 0;
constexpr int kDeclined = -1;
constexpr int kFailed = 1;
constexpr int kChargeDigits = 16;  // hexadecimal, of the system's randomness: not the game's seeded draws

// The path of an address: "/notify/fsk" of "http://127.0.0.1:8642/notify/fsk".
std::string PathOf(const std::string& url) {
    const std::size_t scheme = url.find("://");
    const std::size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    return path == std::string::npos ? "/" : url.substr(path);
}

// What a kept notice must be: its order, the path it goes to and the body that the channel signs.
bool IsNotice(const JsonValue& entry) {
    if (!entry.is_object() || !entry.contains("body") || !entry.at("body").is_object()) return false;
    const auto text = [&](const char* key) { return entry.contains(key) && entry.at(key).is_string(); };
    if (!text("order") || !text("path") || !entry.at("path").get<std::string>().starts_with('/'))
        return false;
    try {
        const PayNotice notice = FromJsonText<PayNotice>(PrintJson(entry.at("body"))).value();
        return notice.order == entry.at("order").get<std::string>();
    } catch (const std::exception&) {
        return false;
    }
}

// The objects of a list, as far as they go: a file cut short loses only the one it cuts.
std::vector<JsonValue> ObjectsOf(std::string_view text) {
    std::vector<JsonValue> objects;
    int depth = 0;
    bool inText = false;
    bool escaped = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
        } else if (c == '{' && depth++ == 0) {
            start = i;
        } else if (c == '}' && depth > 0 && --depth == 0) {
            try {
                objects.push_back(ParseJson(text.substr(start, i + 1 - start)));
            } catch (const JsonRecordError&) {
            }
        }
    }
    return objects;
}

// While it lives, no other game on this phone changes the list of the folder: two data folders of one player
// keep their notices for one server in one list. Without a descriptor for it, the list is changed unheld. A
// list in the game's own folder (a phone of before kept it there) is the game's alone already: the game holds
// that folder, with a lock that another here would wait for.
class ListHeld {
public:
    explicit ListHeld(const std::filesystem::path& file) {
        std::error_code failed;
        if (std::filesystem::equivalent(file.parent_path(), Files::DataDirectory(), failed)) return;
        m_folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_folder < 0) return;
        while (::flock(m_folder, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~ListHeld() {
        if (m_folder >= 0) ::close(m_folder);
    }
    ListHeld(const ListHeld&) = delete;
    ListHeld& operator=(const ListHeld&) = delete;

private:
    int m_folder = -1;
};

// The list as the file holds it: empty when there is none. A damaged file, or a folder in its place, is set
// aside, and the notices in it that read go on. Nothing when the file cannot be read now (no descriptor left,
// an input/output error): it is no damaged file, and nothing may take its place until it is read.
std::optional<JsonValue> ReadList(const std::filesystem::path& file) {
    std::error_code failed;
    const std::optional<std::string> text = Files::Read(file, failed);
    if (!text && failed == std::errc::no_such_file_or_directory) return JsonValue::array();
    if (!text && Files::IsDamaged(failed)) {
        SetAside(file, fmt::format("damaged ({})", failed.message()));
        return JsonValue::array();
    }
    if (!text) {
        Log::Warning("phone: {} cannot be read now: {}", file.string(), failed.message());
        return std::nullopt;
    }
    JsonValue all;
    try {
        all = ParseJson(*text);
    } catch (const JsonRecordError&) {
    }
    if (all.is_array() && std::ranges::all_of(all, IsNotice)) return all;

    JsonValue kept = JsonValue::array();
    for (JsonValue& entry :
         all.is_array() ? std::vector<JsonValue>(all.begin(), all.end()) : ObjectsOf(*text)) {
        if (IsNotice(entry)) kept.push_back(std::move(entry));
    }
    const std::filesystem::path aside = AsideOf(file);
    std::filesystem::rename(file, aside, failed);
    if (failed || !Files::WriteAtomic(file, PrintJson(kept))) {
        Log::Warning("phone: {} is damaged, and cannot be set aside: {}", file.string(), failed.message());
    } else {
        Log::Warning(
            "phone: {} is damaged; it is kept as {}, and the {} payment notices in it that read go on",
            file.string(), aside.filename().string(), kept.size());
    }
    return kept;
}

// A notice that the sheet takes is first written in its own file beside the list, "<list>.pending1" (2, ...),
// with neither a flush nor a rename, which would hold up the frame on a slow disk: once written it outlasts a
// kill of the game. The disk writer then takes it into the list, and deletes it.
constexpr std::string_view kPending = ".pending";

std::vector<std::filesystem::path> PendingOf(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> pending;
    std::error_code failed;
    const std::string prefix = file.filename().string() + std::string(kPending);
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), failed)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > prefix.size() && name.starts_with(prefix) &&
            std::ranges::all_of(name.substr(prefix.size()), [](char c) { return c >= '0' && c <= '9'; }))
            pending.push_back(entry.path());
    }
    std::ranges::sort(pending);
    return pending;
}

bool Holds(const JsonValue& all, const JsonValue& order) {
    return std::ranges::any_of(all, [&](const JsonValue& kept) { return kept.at("order") == order; });
}

// The notice that waits in a file beside the list; null when it is gone or cannot be read now, and a value
// that is no notice when the file is damaged (a crash cut it short).
JsonValue PendingNotice(const std::filesystem::path& path) {
    const std::optional<std::string> text = Files::Read(path);
    if (!text) return JsonValue();
    try {
        return ParseJson(*text);
    } catch (const JsonRecordError&) {
        return JsonValue::object();
    }
}

// The list with the notices that wait beside it, which it then holds in their place: at a start, or with
// nothing on its way to the disk. One that cannot be read (a crash cut it short) is set aside as the list is.
// While the list cannot be read now, the notices beside it still go, and stay where they are.
JsonValue Fold(const std::filesystem::path& file) {
    const ListHeld held(file);
    std::optional<JsonValue> listed = ReadList(file);
    JsonValue all = listed.value_or(JsonValue::array());
    const std::vector<std::filesystem::path> pending = PendingOf(file);
    if (pending.empty()) return all;
    std::vector<std::filesystem::path> taken;
    for (const std::filesystem::path& path : pending) {
        JsonValue notice = PendingNotice(path);
        if (notice.is_null()) continue;  // for a later start
        if (!IsNotice(notice)) {
            SetAside(path, "damaged");
            continue;
        }
        if (!Holds(all, notice.at("order"))) all.push_back(std::move(notice));
        taken.push_back(path);
    }
    if (!listed || !Files::WriteAtomic(file, PrintJson(all))) {
        Log::Warning("phone: the payment notices that wait could not join {}", file.filename().string());
        return all;  // they stay beside it, for the next try
    }
    for (const std::filesystem::path& path : taken) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }
    return all;
}

// On the disk writer, which touches no notice waiting beside the list but the one handed to it: the frame may
// be writing the next.
void KeepIn(const std::filesystem::path& file, const JsonValue& notice,
            const std::filesystem::path& pending) {
    const ListHeld held(file);
    std::optional<JsonValue> all = ReadList(file);
    if (!all) return Log::Warning("phone: a payment notice waits beside {}", file.filename().string());
    if (!Holds(*all, notice.at("order"))) {
        all->push_back(notice);
        if (!Files::WriteAtomic(file, PrintJson(*all))) {
            return Log::Warning("phone: a payment notice could not join {}", file.filename().string());
        }
    }
    std::error_code ignored;
    if (!pending.empty()) std::filesystem::remove(pending, ignored);
}

// On the disk writer. A notice of the order that still waits beside the list is owed no more either.
void ForgetIn(const std::filesystem::path& file, const std::string& order) {
    const ListHeld held(file);
    for (const std::filesystem::path& path : PendingOf(file)) {
        const JsonValue notice = PendingNotice(path);
        std::error_code ignored;
        if (IsNotice(notice) && notice.at("order") == order) std::filesystem::remove(path, ignored);
    }
    const std::optional<JsonValue> all = ReadList(file);
    if (!all) return Log::Warning("phone: a sent payment notice could not be forgotten");
    JsonValue rest = JsonValue::array();
    for (const JsonValue& kept : *all) {
        if (kept.at("order") != order) rest.push_back(kept);
    }
    if (rest.size() != all->size() && !Files::WriteAtomic(file, PrintJson(rest)))
        Log::Warning("phone: a sent payment notice could not be forgotten");
}

// Writes the notice beside the list, in the frame: its file, or the cause when it could not be written. Each
// file is made anew, so that two games on one phone (two data folders of one player) never write one file.
std::variant<std::filesystem::path, std::string> WritePending(const std::filesystem::path& file,
                                                              const JsonValue& notice) {
    const std::string text = PrintJson(notice);
    for (int n = 1;; ++n) {
        std::filesystem::path path = file;
        path += fmt::format("{}{}", kPending, n);
        const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (out < 0 && errno == EEXIST) continue;
        if (out < 0) return std::generic_category().message(errno);
        std::size_t written = 0;
        while (written < text.size()) {
            const ssize_t wrote = ::write(out, text.data() + written, text.size() - written);
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) break;
            written += static_cast<std::size_t>(wrote);
        }
        const int failed = written < text.size() ? (errno != 0 ? errno : EIO) : 0;
        if (::close(out) == 0 && failed == 0) return path;
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        return failed != 0 ? std::generic_category().message(failed) : "it could not be written";
    }
}

// The store's statement: one line of JSON for each charge, voiding and refund. Lines are only added, each in
// one write, so that a kill loses at most the line it cuts, which the reading skips.
constexpr std::string_view kCharged = "charged";
constexpr std::string_view kVoided = "voided";  // the sheet ended the payment with nothing taken
constexpr std::string_view kRefunded = "refunded";

// True when the line is written.
bool State(const std::filesystem::path& statement, const JsonValue& body, std::string_view event) {
    const JsonValue line{{"event", event},
                         {"order", body.value("order", "")},
                         {"product", body.value("product", "")},
                         {"fen", body.value("fen", 0)},
                         {"charge", body.value("charge", "")},
                         {"at", DateTime::Now().ToUnixSeconds()}};
    const std::string text = PrintJson(line) + "\n";
    Files::MakeOwnersFolder(statement.parent_path());
    const int out = ::open(statement.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const bool written =
        out >= 0 && ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (out >= 0) ::close(out);
    if (!written)
        Log::Warning("phone: the store's statement could not note that {} was {}: {}",
                     body.value("order", ""), event, std::generic_category().message(errno));
    return written;
}

// How the statement stands for the charge of a paid notice: the last of its lines, or empty for none (a
// notice that a phone kept before it kept a statement, whose money it took as it answered).
std::string StandingOf(const std::filesystem::path& statement, const JsonValue& body) {
    std::string standing;
    const std::string order = body.value("order", "");
    const std::string charge = body.value("charge", "");
    for (const std::string& text : Split(Files::Read(statement).value_or(""), '\n')) {
        try {
            const JsonValue line = ParseJson(text);
            if (line.is_object() && line.value("order", "") == order && line.value("charge", "") == charge)
                standing = line.value("event", "");
        } catch (const JsonRecordError&) {
        }
    }
    return standing;
}

// What the server refused for good after the money was taken, the store gives back, and says so. Once. True
// when the statement holds it given back (or voided), so that its notice may be forgotten: one that it could
// not note stays kept, and is given back at a later start.
bool GiveBack(const std::filesystem::path& statement, const JsonValue& body, std::string_view why) {
    const std::string standing = StandingOf(statement, body);
    if (standing == kVoided || standing == kRefunded) return true;
    if (!State(statement, body, kRefunded)) return false;
    const int fen = body.value("fen", 0);
    const std::string order = body.value("order", "");
    Log::Warning(
        "phone: the payment of {} is given back ({} fen): the server refused its notice for good ({})", order,
        fen, why);
    const std::string amount = fmt::format("{}.{:02}", fen / 100, fen % 100);
    ShowStoreWord("_PaySheet_Refunded",
                  [amount, order](const std::string& text) { return Format(text, amount, order); });
    return true;
}

using Fate = PayNotices::Fate;

constexpr int kBadRequest = 400;  // the server read the notice, and found it no notice of its route

// What the server said of the notice, if its answer says: "success" or "refused".
std::string ResultOf(const HttpRequest& request) {
    if (request.Failed()) return {};
    try {
        const JsonValue answer = ParseJson(request.Text());
        const auto result = answer.is_object() ? answer.find("result") : answer.end();
        if (answer.is_object() && result != answer.end() && result->is_string())
            return result->get<std::string>();
    } catch (const JsonRecordError&) {
    }
    return {};
}

Routine PostLater(JsonValue notice, std::string url, std::string key, float delay,
                  std::function<void(Fate, const std::string&)> done) {
    if (delay > 0) co_await RealSeconds(delay);
    PayNotice body = FromJsonText<PayNotice>(PrintJson(notice.at("body"))).value();
    if (body.approved) body.sent = DateTime::Now().ToUnixSeconds();
    body.sign = body.Signature(key);
    const HttpRequest request =
        Http::Post(url, PrintJson(ToJson(body)), {{"Content-Type", "application/json"}}, g_noticeTimeLimit);
    co_await request;
    const std::string result = ResultOf(request);
    const std::string why = request.Failed() ? request.Error() : request.Text();
    // Only the server's word on the notice is a refusal: its answer "refused", or a notice that it could not
    // read as one, which it would refuse again. An answer that did not come is none: once the notice went
    // out, the server may hold it. Nor is any other answer (an error of the server's own, too many requests,
    // a body or head too large, a page that is no answer of the server's): it did not judge the notice.
    const int status = request.Status();
    const Fate fate = result == "success"                            ? Fate::Taken
                      : result == "refused" || status == kBadRequest ? Fate::Refused
                      : status > 0 || !request.Sent()                ? Fate::Unreached
                                                                     : Fate::NoAnswer;
    done(fate, why);
}

// How long the sheet tells how a payment ended before it goes, as a store's sheet does.
constexpr float kOutcomeSeconds = 1.2f;

// Answers once, whichever button, and then goes: at once after a plain approval, whose goods the game then
// shows; otherwise after saying, for a moment, what became of the payment.
class SheetControl : public Component {
public:
    std::function<void(int)> onAnswer;

    // While the notice of an approval is on its way, the sheet waits for it.
    bool waiting = false;

    // The notice of an approval is on its way, for up to its ten seconds: the buttons, which could change
    // nothing now, give way to what the sheet is doing.
    void Wait() {
        waiting = true;
        Show("telling");
    }

    // `outcome` is the key of the text that the sheet shows before it goes; empty, it goes at once.
    void Answer(int state, std::string outcome = {}) {
        if (m_answered) return;
        m_answered = true;
        Input::HoldBack(false);
        onAnswer(state);
        if (outcome.empty()) return GetNode().Destroy();
        Show("outcome")->Find<Label>("text")->SetKey(std::move(outcome));
        m_goesIn = kOutcomeSeconds;
    }

private:
    void OnCreate() override { Input::HoldBack(true); }
    void OnDestroy() override {
        if (!m_answered) Input::HoldBack(false);
    }
    void OnUpdate() override {
        if (m_goesIn > 0) {
            m_goesIn -= Time::RealDelta();
            if (m_goesIn <= 0) GetNode().Destroy();
            return;
        }
        if (Input::WasBackPressedWhileHeld() && !waiting && !m_answered)
            Answer(kDeclined, "_PaySheet_Declined");
    }

    // Shows one of the sheet's words in the place of its buttons.
    Ref<Node> Show(const char* words) {
        Node& card = *GetNode().Find("sheet/slide/card");
        for (const char* part : {"approve", "late", "fail", "decline", "offline", "telling", "outcome"})
            card.Find(part)->SetActive(false);
        const Ref<Node> shown = card.Find(words);
        shown->SetActive(true);
        return shown;
    }

    bool m_answered = false;
    float m_goesIn = 0;
};

// What an offer on a product gives now, by the rule that the game grants by.
std::function<std::optional<int>(const std::string&)>& OfferRule() {
    static std::function<std::optional<int>(const std::string&)> rule;
    return rule;
}

std::optional<int> JewelsOnOffer(const std::string& product) {
    return OfferRule() ? OfferRule()(product) : std::nullopt;
}

// Until when the game sells a product, for one that it sells only for a while.
std::function<std::optional<DateTime>(const std::string&)>& SaleRule() {
    static std::function<std::optional<DateTime>(const std::string&)> rule;
    return rule;
}

// Whether the game sells a product once to a player.
std::function<bool(const std::string&)>& OnceRule() {
    static std::function<bool(const std::string&)> rule;
    return rule;
}

// The name that the store holds for a product, from the sheet's own catalogue; the id when it holds none. A
// jewel pack on offer is named by what it gives.
void ShowProduct(Node& page, const std::string& product) {
    Label& shown = *page.Find<Label>("sheet/slide/card/details/product");
    if (const std::optional<int> jewels = JewelsOnOffer(product)) {
        shown.SetKey("_PaySheet_Jewels");
        shown.SetText(Format(shown.Text(), *jewels));
        return;
    }
    const Ref<Node> catalogue = page.Find("catalogue");
    const Ref<Node> entry = catalogue ? catalogue->Find(product) : nullptr;
    if (const Ref<Label> name = entry ? entry->GetComponent<Label>() : nullptr) {
        shown.SetKey(name->Key());
    } else {
        shown.SetText(product);
    }
}

NV_COMPONENT(SheetControl);

// The one line that tells why an approval became a failure.
void Unrecorded(const std::string& order, const std::string& notKept, std::string_view notSent) {
    Log::Warning(
        "phone: the payment of {} failed, and nothing was taken: its notice could be neither kept ({}) "
        "nor sent ({})",
        order, notKept, notSent);
}

// The one line that tells why an approval that was kept became a failure: the server refused its notice.
void Refused(const std::string& order, std::string_view why) {
    Log::Warning("phone: the payment of {} failed, and nothing was taken: the server refused its notice ({})",
                 order, why);
}

// The one line that tells why the outcome of an approval is not known.
void Unanswered(const std::string& order, const std::string& notKept, std::string_view why) {
    Log::Warning(
        "phone: the outcome of the payment of {} is not known: its notice could not be kept ({}), and the "
        "server did not answer it ({}); if the server holds it, the order is paid, and the game gets it "
        "from the server",
        order, notKept, why);
}

}  // namespace

void NameOffersBy(std::function<std::optional<int>(const std::string& product)> jewelsOnOffer) {
    OfferRule() = std::move(jewelsOnOffer);
}

void EndSalesBy(std::function<std::optional<DateTime>(const std::string& product)> soldUntil) {
    SaleRule() = std::move(soldUntil);
}

void SellOnceBy(std::function<bool(const std::string& product)> soldOnce) {
    OnceRule() = std::move(soldOnce);
}

std::optional<PayRequest> PayRequest::FromFsk(const JsonValue& elements) {
    constexpr std::size_t kElements = 9;
    if (!elements.is_array() || elements.size() != kElements) return std::nullopt;
    for (const JsonValue& element : elements) {
        if (!element.is_string()) return std::nullopt;
    }
    const std::optional<int> fen = ParseInt(elements[2].get<std::string>());
    if (!fen || *fen <= 0) return std::nullopt;
    return PayRequest{.appName = elements[1],
                      .fen = *fen,
                      .player = elements[3],
                      .order = elements[4],
                      .notifyUrl = elements[5],
                      .product = elements[8]};
}

void PayNotices::SetServer(std::string address, std::string noticeKey) {
    m_server = std::move(address);
    m_noticeKey = std::move(noticeKey);
    if (m_server.empty()) return;
    for (const JsonValue& notice : All()) Post(notice, 0, {});
}

int PayNotices::Kept() const {
    return static_cast<int>(All().size());
}

// In the frame, where nothing may wait for the disk writer: it only reads, the notices beside the list first,
// as the writer takes each into the list before it deletes it.
bool PayNotices::Charged(const std::string& order) const {
    const auto paidFor = [&](const JsonValue& kept) {
        if (!IsNotice(kept) || kept.at("order") != order) return false;
        const JsonValue& paid = kept.at("body").value("paid", JsonValue(false));
        return paid.is_boolean() && paid.get<bool>();
    };
    for (const std::filesystem::path& path : PendingOf(m_file)) {
        if (paidFor(PendingNotice(path))) return true;
    }
    JsonValue listed;
    try {
        listed = ParseJson(Files::Read(m_file).value_or("[]"));
    } catch (const JsonRecordError&) {
    }
    return listed.is_array() && std::ranges::any_of(listed, paidFor);
}

// What the disk writer has on its way for the file comes first.
JsonValue PayNotices::All() const {
    DiskWriter::WaitForAll();
    return Fold(m_file);
}

std::optional<std::string> PayNotices::Keep(const JsonValue& notice) const {
    Files::MakeOwnersFolder(m_file.parent_path());
    std::variant<std::filesystem::path, std::string> written = WritePending(m_file, notice);
    if (const std::string* cause = std::get_if<std::string>(&written)) return *cause;
    DiskWriter::Hand([file = m_file, notice, pending = std::get<std::filesystem::path>(std::move(written))] {
        KeepIn(file, notice, pending);
    });
    return std::nullopt;
}

void PayNotices::Forget(const std::string& order) const {
    DiskWriter::Hand([file = m_file, order] { ForgetIn(file, order); });
}

void PayNotices::RemoveOnceEmpty() const {
    DiskWriter::Hand([file = m_file] {
        const ListHeld held(file);
        const std::optional<JsonValue> all = ReadList(file);
        if (!all || !all->empty() || !PendingOf(file).empty()) return;
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    });
}

std::optional<std::string> PayNotices::Send(const PayRequest& request, bool paid, float delay,
                                            std::function<void(Fate)> recorded, bool soldOnce) {
    JsonValue body{{"order", request.order},
                   {"product", request.product},
                   {"fen", request.fen},
                   {"player", ParseInt(request.player).value_or(0)},
                   {"paid", paid}};
    // The moment of the approval goes with it, for a notice that reaches the server late, and the channel's
    // own name for this payment, which no other approval of the order shares.
    if (paid) {
        body["approved"] = DateTime::Now().ToUnixSeconds();
        try {
            body["charge"] = Ciphers::RandomText(kChargeDigits, "0123456789abcdef");
        } catch (const std::runtime_error& error) {
            Log::Warning("phone: the payment of {} is told by its moment alone: {}", request.order,
                         error.what());
        }
    }
    const JsonValue notice{{"order", request.order}, {"path", PathOf(request.notifyUrl)}, {"body", body}};
    const bool late = delay > 0;
    std::optional<std::string> notKept = Keep(notice);
    // The money of a notice kept is taken as it is kept. A kill before the statement says so leaves a notice
    // that it does not know, which is noted as it goes.
    if (paid && !notKept) State(m_statement, body, kCharged);
    if (notKept && paid && late) Unrecorded(request.order, *notKept, "it was to go later");
    // A notice that is not on the disk cannot wait to be sent later.
    if (notKept && late) return notKept;
    Post(
        notice, delay,
        [order = request.order, notKept, paid, late, soldOnce, body, file = m_file, statement = m_statement,
         recorded = std::move(recorded)](Fate fate, const std::string& why) {
            const bool judged = fate == Fate::Refused;  // by the server, not for want of one
            // A pack sold once is paid on the server's word: a notice that never reached it takes nothing.
            // One that went and got no answer may be held by the server: it stays, and goes again until the
            // server answers it.
            const bool unheard = soldOnce && !late && fate == Fate::Unreached;
            // Nor does one that could not be kept to go again, and got no answer: it is not charged on the
            // chance that the server holds it.
            const bool unanswered = soldOnce && notKept && fate == Fate::NoAnswer;
            if (unanswered) fate = Fate::Refused;
            // A notice on the disk goes again until the server takes or refuses it: it is recorded.
            if (!notKept && !unheard && (fate == Fate::Unreached || fate == Fate::NoAnswer))
                fate = Fate::Kept;
            // Without a server to hear it, a notice that is not on the disk is lost: nothing was taken.
            if ((notKept || unheard) && fate == Fate::Unreached) fate = Fate::Refused;
            // Whether the statement holds how the payment ended, so that a kept notice may be forgotten.
            bool noted = true;
            if (paid) {
                if (fate == Fate::Refused && unheard && !notKept)
                    Log::Warning(
                        "phone: the payment of {} failed, and nothing was taken: a pack sold once is paid on "
                        "the server's word, and its notice did not reach the server ({})",
                        order, why);
                if (unanswered)
                    Log::Warning(
                        "phone: the payment of {} failed, and nothing was taken: a pack sold once is paid on "
                        "the server's word, and its notice could not be kept ({}), and got no answer ({})",
                        order, *notKept, why);
                if (fate == Fate::Refused && notKept && !judged && !unanswered)
                    Unrecorded(order, *notKept, why);
                if (fate == Fate::Refused && (notKept || !late) && judged) Refused(order, why);
                // The store answered paid before its notice went: what the server refuses, it gives back.
                if (fate == Fate::Refused && !notKept && late) noted = GiveBack(statement, body, why);
                if (fate == Fate::Refused && !late && !notKept) noted = State(statement, body, kVoided);
                // Not kept, it is charged once the server took it, or may hold it.
                if ((fate == Fate::Taken || fate == Fate::NoAnswer) && notKept)
                    State(statement, body, kCharged);
                if (fate == Fate::NoAnswer) Unanswered(order, *notKept, why);
                if (fate == Fate::Kept)
                    Log::Warning("phone: the payment notice of {} was not taken, and goes again: {}", order,
                                 why);
            } else if (fate != Fate::Taken) {
                Log::Warning("phone: the payment notice of {} was not taken: {}", order, why);
            }
            if (unheard && !notKept && noted) PayNotices(file.parent_path()).Forget(order);
            if (recorded) recorded(fate);
            return noted;
        });
    return notKept;
}

void PayNotices::Post(JsonValue notice, float delay, std::function<bool(Fate, const std::string&)> sent) {
    const std::string url = m_server.empty() ? "" : m_server + notice.at("path").get<std::string>();
    const std::string order = notice.at("order");
    const std::filesystem::path file = m_file;
    const std::filesystem::path statement = m_statement;
    // The notices outlive the sheet, and the phone too: they capture what they need.
    auto done = [file, statement, order, body = notice.at("body"), sent = std::move(sent)](
                    Fate fate, const std::string& why) {
        // A notice that the server took or refused is owed no more, once the statement holds how its payment
        // ended: forgotten first, a kill before the statement's line would leave a charge that nothing
        // delivers or gives back.
        const auto forget = [&](bool noted) {
            if (noted && (fate == Fate::Taken || fate == Fate::Refused))
                PayNotices(file.parent_path()).Forget(order);
        };
        if (sent) return forget(sent(fate, why));
        // A kept notice, sent again at a start. Its money was taken as it was kept: what the server refuses
        // for good is given back. One that a kill kept before the statement noted it is noted now.
        const JsonValue& paid = body.value("paid", JsonValue(false));
        const bool charged = paid.is_boolean() && paid.get<bool>();
        bool noted = true;
        if (fate == Fate::Refused && charged)
            noted = GiveBack(statement, body, why);
        else if (fate == Fate::Refused)
            Log::Warning("phone: the server refused the kept payment notice of {}, which is forgotten: {}",
                         order, why);
        else if (fate == Fate::Taken && charged && StandingOf(statement, body) != kCharged)
            noted = State(statement, body, kCharged);
        else if (fate != Fate::Taken)
            Log::Warning("phone: the payment notice of {} was not taken: {}", order, why);
        forget(noted);
    };
    if (url.empty()) return done(Fate::Unreached, "there is no server");
    StartFreeRoutine(PostLater(std::move(notice), url, m_noticeKey, delay, std::move(done)));
}

namespace {

constexpr float kStoreWordSeconds = 8;
constexpr int kTriesForAScreen = 120;  // twice a second: a minute for the game's first screen and texts

Routine ShowStoreWordOnceShown(std::string key, std::function<std::string(const std::string&)> fill) {
    // A screen, and the game's texts, which it reads once it has started.
    for (int tries = 0; UiRoot::All().empty() || !Label::Translates(); ++tries) {
        if (tries == kTriesForAScreen) co_return;  // the log said it
        co_await RealSeconds(0.5f);
    }
    const Ref<Node> banner = Instantiate("Phone/StoreBanner", UiRoot::All().front()->GetNode());
    Label& text = *banner->Find<Label>("slide/drop/card/text");
    text.SetKey(key);
    text.SetText(fill(text.Text()));
    banner->Find<HitArea>("slide/drop/card")->onClick.Set([banner] { banner->Destroy(); });
    TweenSequence({TweenPause(kStoreWordSeconds), TweenCall([banner] {
                       if (banner) banner->Destroy();
                   })});
}

}  // namespace

void ShowStoreWord(std::string key, std::function<std::string(const std::string& text)> fill) {
    StartFreeRoutine(ShowStoreWordOnceShown(std::move(key), std::move(fill)));
}

void ShowPaySheet(const PayRequest& request, PayNotices& notices,
                  std::function<void(int, std::string)> answer) {
    if (UiRoot::All().empty()) throw BridgeError("no screen for the payment sheet");
    const Ref<Node> page = Instantiate("Phone/PaySheet", UiRoot::All().front()->GetNode());
    page->Find<Label>("sheet/slide/card/app")->SetText(request.appName);
    page->Find<Label>("sheet/slide/card/amount")
        ->SetText(fmt::format("¥{}.{:02}", request.fen / 100, request.fen % 100));
    ShowProduct(*page, request.product);
    page->Find<Label>("sheet/slide/card/details/order")->SetText(request.order);
    const bool reachable = !request.notifyUrl.empty();
    page->Find("sheet/slide/card/offline")->SetActive(!reachable);
    for (const char* button : {"approve", "late"})
        page->Find<Button>(std::string("sheet/slide/card/") + button)->SetEnabled(reachable);

    const Ref<SheetControl> control = page->AddComponent<SheetControl>();
    const std::string order = request.order;
    control->onAnswer = [answer, order](int state) { answer(state, state == kDeclined ? "" : order); };
    PayNotices* kept = &notices;
    const auto on = [&](const char* name, auto action) {
        page->Find<Button>(std::string("sheet/slide/card/") + name)
            ->onClick.Set(Bind(control, [control, action] {
                if (!control->waiting) action();
            }));
    };
    // The game sells some products only until a moment (fireworks, until their event ends): from then on an
    // approval takes nothing, whether or not the server could be told, for nothing could be granted that
    // lasts.
    const std::optional<DateTime> soldUntil =
        SaleRule() ? SaleRule()(request.product) : std::optional<DateTime>();
    // A store takes the money for one order once: an order that this phone has charged and still owes the
    // server the notice of is not charged again. One whose notice the server took is refused by the server.
    const auto chargedAlready = [control, kept, request] {
        if (!kept->Charged(request.order)) return false;
        Log::Warning("phone: the payment of {} failed, and nothing was taken: the order is paid already",
                     request.order);
        control->Answer(kFailed, "_PaySheet_Failed");
        return true;
    };
    const auto soldNoMore = [control, kept, request, soldUntil] {
        if (!soldUntil || DateTime::Now() < *soldUntil) return false;
        Log::Warning("phone: the payment of {} failed, and nothing was taken: {} is sold only until {}",
                     request.order, request.product, soldUntil->ToString());
        if (!request.notifyUrl.empty()) (void)kept->Send(request, false);
        control->Answer(kFailed, "_PaySheet_Failed");
        return true;
    };
    // A store takes no money that it cannot tell the game about. Approve answers once the server has taken
    // the notice or failed to: paid when the notice is recorded, on the disk or by the server; failed, with
    // nothing taken, when the server refused it or never received it. When it went out and no answer came,
    // the server may hold it: the sheet says that the outcome is not known yet, and answers as paid, so that
    // the game asks the server, which alone knows; a paid order comes at the latest at the next start. A
    // notice kept on the disk that the server did not take now is paid, and goes again at the next start,
    // which the sheet says.
    // A pack that the game sells once to a player is paid for on the server's word alone: a copy of the
    // player that has not heard of its purchase by another still offers it, and the server refuses its
    // payment.
    const bool soldOnce = OnceRule() && OnceRule()(request.product);
    const auto approve = [control, kept, request, chargedAlready, soldNoMore, soldOnce] {
        if (chargedAlready() || soldNoMore()) return;
        control->Wait();
        (void)kept->Send(
            request, true, 0,
            [control](PayNotices::Fate fate) {
                if (!control) return;
                switch (fate) {
                    case PayNotices::Fate::Taken: return control->Answer(kPaid);
                    case PayNotices::Fate::Kept: return control->Answer(kPaid, "_PaySheet_PaidNoticeWaits");
                    case PayNotices::Fate::NoAnswer: return control->Answer(kPaid, "_PaySheet_NotKnownYet");
                    case PayNotices::Fate::Unreached:
                    case PayNotices::Fate::Refused: return control->Answer(kFailed, "_PaySheet_Failed");
                }
            },
            soldOnce);
    };
    on("approve", approve);
    on("late", [control, kept, request, chargedAlready, soldNoMore] {
        if (chargedAlready() || soldNoMore()) return;
        if (kept->Send(request, true, g_lateNoticeSeconds))
            return control->Answer(kFailed, "_PaySheet_Failed");
        control->Answer(kPaid, "_PaySheet_PaidNoticeLater");
    });
    on("fail", [control, kept, request] {
        if (!request.notifyUrl.empty()) (void)kept->Send(request, false);
        control->Answer(kFailed, "_PaySheet_Failed");
    });
    on("decline", [control] { control->Answer(kDeclined, "_PaySheet_Declined"); });
}

}  // namespace nv::standin
