#include "standin/phone/DesktopPhone.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Digest.h"
#include "engine/io/Files.h"
#include "engine/io/Http.h"
#include "engine/scene/Routine.h"
#include "standin/phone/Aside.h"
#include "standin/phone/MoviePage.h"
#include "standin/phone/SmsCenter.h"

namespace nv::standin {
namespace {

constexpr std::string_view kPush = "Push.";
// Their calls are taken and forgotten. The arguments stay out of the log, since app keys are among them.
constexpr std::string_view kSinks[] = {"Umeng.", "TalkingData.", "DataEye.", "SMS.init"};
constexpr std::string_view kVibrations[] = {"Vibrate", "VibratePattern", "Cancel"};

constexpr int kSucceeded = 0;
constexpr int kFailed = 1;

constexpr size_t kMostIdLength = 64;
constexpr size_t kPhonesIdLength = 32;  // the phone writes 32 hexadecimal digits

bool IsIdCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
}

bool IsDeviceId(std::string_view id) {
    return !id.empty() && id.size() <= kMostIdLength && std::ranges::all_of(id, IsIdCharacter);
}

// The id that a file begins with, when more follows it (bytes written after it, a write cut into): one at
// least as long as the phone's own, as no stray word is.
std::optional<std::string> IdAtStart(std::string_view text) {
    const std::string trimmed = Trim(text);
    const std::string_view id = std::string_view(trimmed).substr(
        0, std::ranges::find_if_not(trimmed, IsIdCharacter) - trimmed.begin());
    if (id.size() < kPhonesIdLength || !IsDeviceId(id)) return std::nullopt;
    return std::string(id);
}

// The first bytes of a file too large to be read whole, where an id may still begin; nothing when it is no
// regular file now (opened so that no FIFO put in its place can hold the start).
std::optional<std::string> StartOf(const std::filesystem::path& file) {
    constexpr size_t kStart = 4096;  // room for the id after blanks before it
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat status{};
    std::string start(kStart, '\0');
    ssize_t got = -1;
    if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode))
        got = ::read(descriptor, start.data(), kStart);
    close(descriptor);
    if (got < 0) return std::nullopt;
    start.resize(static_cast<size_t>(got));
    return start;
}

// Drawn apart from the game's generator, whose seed two devices may share.
std::string NewDeviceId() {
    std::random_device entropy;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

// The id that a bound account knows this device by. A new one makes the account say that it is in use on
// another device, so whatever takes the old one's place is named in a line: a damaged file (a folder, a FIFO,
// links in a loop, a file too large, bytes that are no id) is set aside, where the old id may still be found.
// A file that begins with an id and holds more after it (a file too large to read whole too) keeps that id,
// and is set aside all the same, its id written in its place. One that cannot be read now keeps its id: the
// start stops before this for it, and should it fail only now, this run goes on with an id of its own that is
// not written.
std::string LoadOrMakeDeviceId(const std::filesystem::path& file) {
    std::error_code failed;
    const std::optional<std::string> text = Files::Read(file, failed);
    std::string damage;
    const auto keep = [&file](const std::string& kept) {
        SetAside(file, "damaged (it holds more than its id)", "; the device keeps its id");
        if (!Files::WriteAtomic(file, kept))
            Log::Warning("phone: the device id is kept for this run, and will change at the next start");
        return kept;
    };
    if (text) {
        std::string id = Trim(*text);
        if (IsDeviceId(id)) return id;
        if (const std::optional<std::string> kept = IdAtStart(*text)) return keep(*kept);
        damage = "it holds no device id";
    } else if (Files::IsDamaged(failed)) {
        if (failed == Files::Damage::TooLarge) {
            const std::optional<std::string> start = StartOf(file);
            if (const std::optional<std::string> kept = start ? IdAtStart(*start) : std::nullopt)
                return keep(*kept);
        }
        damage = failed.message();
    } else if (failed != std::errc::no_such_file_or_directory) {
        Log::Warning("phone: {} cannot be read now ({}); it keeps its id, and this run has one of its own",
                     file.string(), failed.message());
        return NewDeviceId();
    }
    if (!damage.empty()) {
        SetAside(file, fmt::format("damaged ({})", damage),
                 ", and this device has a new id, so an account bound to it will say that it is in use on "
                 "another device");
    }
    const std::string id = NewDeviceId();
    if (!Files::WriteAtomic(file, id)) Log::Warning("phone: the device id will change at the next start");
    return id;
}

int Megabytes(std::uintmax_t bytes) {
    return static_cast<int>(std::min<std::uintmax_t>(bytes >> 20, std::numeric_limits<int>::max()));
}

}  // namespace

DesktopPhone::DesktopPhone(std::filesystem::path folder, std::filesystem::path keeping)
    : m_folder(std::move(folder)),
      m_deviceId(LoadOrMakeDeviceId(m_folder / "device-id")),
      m_keeping(keeping.empty() ? m_folder : std::move(keeping)) {
    Bridge::Connect(this);
}

std::filesystem::path DesktopPhone::KeepingOf(const std::filesystem::path& keeping, std::string_view server,
                                              std::string_view player) {
    // A name that reads, cut short, and a digest of the whole, so that two servers never share a folder.
    constexpr std::size_t kLongestName = 40;
    constexpr std::size_t kDigestDigits = 8;
    std::string name(server.substr(0, kLongestName));
    std::ranges::replace_if(
        name, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
    const bool number = !player.empty() && player.size() <= kLongestName &&
                        std::ranges::all_of(player, [](unsigned char c) { return std::isdigit(c); });
    return keeping / (name + "-" + Md5Hex(server).substr(0, kDigestDigits)) /
           (number ? std::string(player) : std::string("unknown"));
}

PayNotices& DesktopPhone::NoticesOf(const std::string& player) {
    const std::filesystem::path folder = KeepingOf(m_keeping, m_serverName, player);
    const auto found = m_notices.find(folder);
    if (found != m_notices.end()) return *found->second;
    PayNotices& notices = m_lists.emplace_back(folder, m_keeping / "statement.jsonl");
    m_notices[folder] = &notices;
    notices.SetServer(m_server, m_noticeKey);
    return notices;
}

namespace {

constexpr std::string_view kServerPrefix = "server ";

// The id that the server's answer names: hexadecimal digits, as many as a server draws; empty for none.
std::string ServerIdOf(const HttpRequest& request) {
    constexpr std::size_t kIdDigits = 32;
    if (request.Failed()) return {};
    try {
        const JsonValue answer = ParseJson(request.Text());
        const auto id = answer.is_object() ? answer.find("server") : answer.end();
        if (id == answer.end() || !id->is_string()) return {};
        const std::string text = id->get<std::string>();
        if (text.size() != kIdDigits || !std::ranges::all_of(text, [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
            }))
            return {};
        return text;
    } catch (const JsonRecordError&) {
        return {};
    }
}

Routine AskServer(std::shared_ptr<DesktopPhone*> phone, std::string address,
                  std::function<void(DesktopPhone&, const std::string&)> answered) {
    std::optional<HttpRequest> request;
    try {
        request.emplace(Http::Post(address + "/server/id", "{}", {{"Content-Type", "application/json"}},
                                   g_noticeTimeLimit));
    } catch (const std::exception& error) {
        Log::Warning("phone: the server at {} could not be asked which server it is ({})", address,
                     error.what());
    }
    if (request) co_await *request;
    if (!*phone) co_return;
    const std::string id = request ? ServerIdOf(*request) : "";
    if (id.empty() && request)
        Log::Warning("phone: the server at {} did not say which server it is ({})", address,
                     request->Failed() ? request->Error() : "no id in its answer");
    answered(**phone, id);
}

}  // namespace

void DesktopPhone::SetServer(std::string address, std::string noticeKey, std::string name, std::string id) {
    m_server = std::move(address);
    m_noticeKey = std::move(noticeKey);
    m_formerName = std::move(name);
    m_serverName = m_formerName;
    m_serverKnown = false;
    m_notices.clear();
    if (m_server.empty()) return SayWhatWaits();
    if (!id.empty()) return ServerIs(id);
    AskWhichServer();
}

void DesktopPhone::AskWhichServer() {
    if (m_asking || m_server.empty()) return;
    m_asking = true;
    StartFreeRoutine(AskServer(m_self, m_server, [](DesktopPhone& phone, const std::string& id) {
        phone.m_asking = false;
        phone.ServerIs(id);
    }));
}

void DesktopPhone::ServerIs(const std::string& id) {
    const bool first = !m_serverKnown;
    if (!id.empty()) {
        m_serverName = std::string(kServerPrefix) + id;
        m_serverKnown = true;
        m_notices.clear();  // a sheet open now keeps its list, which m_lists holds
    }
    if (!first) return;
    // What a phone of before kept under the server's address or data folder is this server's: it goes into
    // the keeping of its id first, and is forgotten there then (a kill between leaves it in both, which the
    // server takes as one notice each).
    std::error_code failed;
    if (m_serverKnown) {
        const std::filesystem::path former = KeepingOf(m_keeping, m_formerName, "").parent_path();
        for (const auto& entry : std::filesystem::directory_iterator(former, failed)) {
            if (entry.is_directory(failed))
                TakeInto(PayNotices(entry.path()),
                         m_formerName + " (" + entry.path().filename().string() + ")");
        }
    }
    // So are the notices that the game's folder holds from a phone that kept them there.
    if (m_keeping != m_folder) TakeInto(PayNotices(m_folder), m_folder.string());
    // Every player's notices go: the server judges whose each is.
    for (const auto& entry :
         std::filesystem::directory_iterator(KeepingOf(m_keeping, m_serverName, "").parent_path(), failed)) {
        if (entry.is_directory(failed)) NoticesOf(entry.path().filename().string());
    }
    SayWhatWaits();
}

void DesktopPhone::TakeInto(const PayNotices& from, const std::string& where) {
    const JsonValue owed = from.All();
    if (owed.empty()) return;
    for (const JsonValue& notice : owed) {
        const JsonValue player = notice.at("body").value("player", JsonValue(0));
        const PayNotices kept(
            KeepingOf(m_keeping, m_serverName,
                      player.is_number_integer() ? std::to_string(player.get<long long>()) : ""),
            m_keeping / "statement.jsonl");
        if (const std::optional<std::string> why = kept.Take(notice))
            Log::Warning("phone: a payment notice of {} stays in {}: {}",
                         notice.at("order").get<std::string>(), where, *why);
        else
            from.Forget(notice.at("order"));
    }
    from.RemoveOnceEmpty();
    Log::Info("phone: {} payment notices kept in {} are kept under {} now", owed.size(), where, m_serverName);
}

// The paid notices kept for servers other than this run's (all, without a server), which wait for a start
// that reaches theirs.
void DesktopPhone::SayWhatWaits() const {
    if (m_keeping == m_folder) return;
    const std::filesystem::path ours =
        m_server.empty() ? std::filesystem::path() : KeepingOf(m_keeping, m_serverName, "").parent_path();
    int waiting = 0;
    std::error_code failed;
    for (const auto& server : std::filesystem::directory_iterator(m_keeping, failed)) {
        if (!server.is_directory(failed) || server.path() == ours) continue;
        for (const auto& player : std::filesystem::directory_iterator(server.path(), failed)) {
            if (!player.is_directory(failed)) continue;
            for (const JsonValue& notice : PayNotices(player.path()).All()) {
                const JsonValue& paid = notice.at("body").value("paid", JsonValue(false));
                if (paid.is_boolean() && paid.get<bool>()) ++waiting;
            }
        }
    }
    if (waiting == 0) return;
    Log::Warning("phone: {} paid notices wait for a server that this start does not reach ({})", waiting,
                 m_server.empty() ? "it has no server" : "this one is " + m_serverName);
    ShowStoreWord("_Phone_NoticesWait", [waiting](const std::string& text) { return Format(text, waiting); });
}

DesktopPhone::~DesktopPhone() {
    *m_self = nullptr;
    Bridge::Connect(nullptr);
}

JsonValue DesktopPhone::Call(std::string_view method, const JsonValue& arguments) {
    try {
        return Dispatch(method, arguments);
    } catch (const JsonValue::exception&) {
        throw BridgeError(fmt::format("wrong arguments for {}", method));
    } catch (const std::filesystem::filesystem_error& error) {
        throw BridgeError(error.what());
    }
}

JsonValue DesktopPhone::Dispatch(std::string_view method, const JsonValue& arguments) {
    if (std::ranges::any_of(kSinks, [&](std::string_view sink) { return method.starts_with(sink); })) {
        Log::Info("phone: {}", method);
    } else if (std::ranges::count(kVibrations, method) > 0) {
        Log::Info("phone: {} {}", method, PrintJson(arguments));
    } else if (method.starts_with(kPush)) {
        CallPush(method.substr(kPush.size()), arguments);
    } else if (SmsCenter::Handles(method)) {
        SmsCenter::Call(method, arguments);
    } else if (method == "PlayFullScreenMovie") {
        ShowMoviePage(arguments.at(0).get<std::string>());
    } else if (method == "registerAsync") {
        m_receivers[arguments.at(0)] = {arguments.at(1), arguments.at(2)};
    } else if (method == "invokeAsync") {
        AnswerAsync(arguments.at(0), arguments.size() > 1 ? arguments.at(1).get<std::string>() : "[]");
    } else if (method == "invoke") {
        Log::Info("phone: {}", arguments.at(0).get<std::string>());
        return "";
    } else {
        return Query(method);
    }
    return {};
}

JsonValue DesktopPhone::Query(std::string_view method) const {
    if (method == "GetIMEI") return m_deviceId;
    if (method == "GetPhoneModel" || method == "TestStr") return "Desktop";
    if (method == "isNetworkConnected") return m_reachability != Reachability::NotReachable ? 1 : 0;
    if (method == "IsWifiConnect") return m_reachability == Reachability::ViaLocalNetwork ? 1 : 0;
    if (method == "IsIncludeOnline") return true;
    if (method == "OnlineChannelId" || method == "GetTelecomChannelId") return "";
    if (method == "AvailableSpace") return Megabytes(std::filesystem::space(m_folder).available);
    if (method == "TotalSpace") return Megabytes(std::filesystem::space(m_folder).capacity);
    if (method == "BusySpace") {
        const std::filesystem::space_info space = std::filesystem::space(m_folder);
        return Megabytes(space.capacity - space.available);
    }
    throw BridgeError(fmt::format("the phone has no method {}", method));
}

// A store's payment opens the phone's sandbox sheet, as a store's test account would; one that the sheet
// cannot read fails. Whatever else is asked of the phone succeeds.
void DesktopPhone::AnswerAsync(const std::string& method, const std::string& parameters) {
    Log::Info("phone: {}", method);
    if (!m_receivers.contains(method)) return;
    if (!ToLower(method).ends_with("pay")) return Answer(method, kSucceeded, "");
    std::optional<PayRequest> request;
    try {
        if (method.ends_with(".pay")) request = PayRequest::FromFsk(ParseJson(parameters));
    } catch (const JsonRecordError&) {
    }
    if (!request) {
        Log::Warning("phone: no store here takes the payment of {}", method);
        return Answer(method, kFailed, "");
    }
    // A sheet that cannot open (no descriptor left for its pictures, say) takes nothing, and says so, as a
    // store's would: the game is told that the payment failed rather than left to wait for its answer.
    try {
        ShowPaySheet(*request, NoticesOf(request->player),
                     [this, method](int state, const std::string& order) { Answer(method, state, order); });
    } catch (const std::exception& error) {
        Log::Warning("phone: the payment of {} failed, and nothing was taken: its sheet could not open ({})",
                     request->order, error.what());
        Answer(method, kFailed, "");
        return;
    }
    // A server that did not say which it is yet is asked again: the notice is kept under its address
    // meanwhile, and taken into the keeping of its id once it says.
    if (!m_serverKnown) AskWhichServer();
}

void DesktopPhone::Answer(const std::string& method, int state, const std::string& message) const {
    const auto receiver = m_receivers.find(method);
    if (receiver == m_receivers.end()) return;
    const JsonValue result{{"method", method}, {"state", state}, {"message", message}};
    Bridge::Send(receiver->second.object, receiver->second.method, PrintJson(result));
}

void DesktopPhone::CallPush(std::string_view call, const JsonValue& arguments) {
    if (call == "Init") {
        m_pushObject = arguments.at(0);
    } else if (call == "SetTags" || call == "GetAllTags") {
        if (call == "SetTags") m_tags = arguments.at(1).get<std::vector<std::string>>();
        const JsonValue result{{"sequence", arguments.at(0)}, {"code", kSucceeded}, {"tags", m_tags}};
        if (!m_pushObject.empty()) Bridge::Send(m_pushObject, "OnJPushTagOperateResult", PrintJson(result));
    } else if (call == "AddLocalNotification") {
        const Notification note{.title = arguments.at(2),
                                .content = arguments.at(1),
                                .due = DateTime::Now().AddSeconds(arguments.at(4))};
        Log::Info("phone: at {} it would show \"{}: {}\"", note.due.ToString(), note.title, note.content);
        m_notifications[arguments.at(3)] = note;
    } else if (call == "ClearLocalNotifications") {
        m_notifications.clear();
    } else if (call != "RequestPermission") {
        throw BridgeError(fmt::format("the push SDK has no method {}", call));
    }
}

void DesktopPhone::OpenUrl(const std::string& url) {
    Log::Info("phone: it would open {}", url);
}

}  // namespace nv::standin
