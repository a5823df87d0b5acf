#include "standin/phone/SmsCenter.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <random>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/HitArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"

namespace nv::standin {

namespace {

const NeededTemplates kTemplates({"Phone/SmsBanner"}, "the phone's banner of a message");

// Where the game's SMS object hears its results.
constexpr const char* kReceiver = "SMSSDK";
constexpr const char* kResultMethod = "onResult";

constexpr int kCompleted = 1;
constexpr int kFailed = 2;
constexpr int kGetCode = 1;
constexpr int kCommitCode = 2;

// The service's own failure forms.
constexpr int kBadNumber = 603;
constexpr int kBadCode = 468;
constexpr int kNoCode = 467;

constexpr const char* kZone = "86";
constexpr size_t kNumberLength = 11;
constexpr int kMinutesValid = 10;
constexpr float kBannerSeconds = 12;

struct Sent {
    std::string code;
    DateTime until;
};

std::mutex g_mutex;
std::map<std::string, Sent> g_sent;  // by number
std::string g_lastCode;

bool IsNumber(const std::string& text, size_t length) {
    return text.size() == length && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

void Answer(int status, int action, const JsonValue& res) {
    const JsonValue result{{"status", status}, {"action", action}, {"res", PrintJson(res)}};
    Bridge::Send(kReceiver, kResultMethod, PrintJson(result));
}

void Refuse(int action, int code, std::string_view detail) {
    Answer(kFailed, action, JsonValue{{"status", code}, {"detail", detail}});
}

std::string DrawCode() {
    std::random_device entropy;
    return fmt::format("{:04}", std::uniform_int_distribution(0, 9999)(entropy));
}

// The person at the desktop reads the code here, as from a phone's notification.
void ShowBanner(const std::string& number, const std::string& code) {
    if (UiRoot::All().empty()) return;
    const Ref<Node> banner = Instantiate("Phone/SmsBanner", UiRoot::All().front()->GetNode());
    banner->Find<Label>("slide/drop/card/number")->SetText(number);
    banner->Find<Label>("slide/drop/card/code")->SetText(code);
    banner->Find<HitArea>("slide/drop/card")->onClick.Set([banner] { banner->Destroy(); });
    TweenSequence({TweenPause(kBannerSeconds), TweenCall([banner] {
                       if (banner) banner->Destroy();
                   })});
}

void GetCode(const JsonValue& arguments) {
    const std::string number = arguments.at(1);
    const std::string zone = arguments.at(2);
    if (zone != kZone || !IsNumber(number, kNumberLength)) {
        return Refuse(kGetCode, kBadNumber, "the number is not an 11-digit number of zone 86");
    }
    const std::string code = DrawCode();
    {
        const std::lock_guard lock(g_mutex);
        g_sent[number] = {code, DateTime::Now().AddMinutes(kMinutesValid)};
        g_lastCode = code;
    }
    Log::Info("phone: a text message with a code went to {}", number);
    ShowBanner(number, code);
    Answer(kCompleted, kGetCode, JsonValue{{"smart", false}});
}

// A code serves once, and for ten minutes.
void CommitCode(const JsonValue& arguments) {
    const std::string number = arguments.at(0);
    const std::string zone = arguments.at(1);
    const std::string code = arguments.at(2);
    const std::lock_guard lock(g_mutex);
    const auto sent = g_sent.find(number);
    if (zone != kZone || sent == g_sent.end() || DateTime::Now() > sent->second.until) {
        return Refuse(kCommitCode, kNoCode, "no code was sent to this number, or it has expired");
    }
    if (sent->second.code != code) return Refuse(kCommitCode, kBadCode, "the code is wrong");
    g_sent.erase(sent);
    // The verified number comes first, as the phone's service orders it.
    JsonValue res = JsonValue::object();
    res["Phone"] = number;
    res["country"] = zone;
    Answer(kCompleted, kCommitCode, res);
}

}  // namespace

bool SmsCenter::Handles(std::string_view method) {
    return method == "SMS.getCode" || method == "SMS.commitCode";
}

void SmsCenter::Call(std::string_view method, const JsonValue& arguments) {
    if (method == "SMS.getCode") return GetCode(arguments);
    CommitCode(arguments);
}

std::string SmsCenter::LastCode() {
    const std::lock_guard lock(g_mutex);
    return g_lastCode;
}

}  // namespace nv::standin
