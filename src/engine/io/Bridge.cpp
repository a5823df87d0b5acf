/*
 * Passes calls from the game straight to the connected phone and queues messages coming back until
 * Deliver hands them to their receivers. Only the queue is locked, so Send may come from other
 * threads, while Connect, Listen, calls and Deliver belong on one thread. The phone is borrowed,
 * not owned.
 */
#include "engine/io/Bridge.h"

#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace nv {
namespace {

using Address = std::pair<std::string, std::string>;  // object and method

struct Message {
    Address address;
    std::string text;
};

Phone* g_phone = nullptr;
std::map<Address, std::function<void(std::string)>> g_receivers;
std::mutex g_inboxMutex;
std::vector<Message> g_inbox;

// Empties the queue in one step, so receivers run without the lock and may call Send themselves.
// If A and B wait and A's receiver sends C, this round delivers A and B, and C waits for the next
// Deliver.
std::vector<Message> TakeInbox() {
    const std::scoped_lock lock(g_inboxMutex);
    return std::exchange(g_inbox, {});
}

// The receiver is looked up at delivery, so one registered after the message was sent still gets
// it. An exception is logged here so that the messages behind it are still delivered.
void HandOver(const Message& message) {
    const auto& [object, method] = message.address;
    const auto found = g_receivers.find(message.address);
    if (found == g_receivers.end())
        return Log::Warning("nobody receives the phone's message {}.{}", object, method);
    try {
        const auto receiver = found->second;  // a copy, since it may replace itself
        receiver(message.text);
    } catch (const std::exception& error) {
        Log::Error("exception in the phone's message {}.{}: {}", object, method, error.what());
    }
}

}  // namespace

void Bridge::Connect(Phone* phone) {
    g_phone = phone;
}

bool Bridge::IsConnected() {
    return g_phone != nullptr;
}

JsonValue Bridge::CallWith(std::string_view method, const JsonValue& arguments) {
    if (!g_phone) throw BridgeError(fmt::format("no phone is connected to answer {}", method));
    return g_phone->Call(method, arguments);
}

void Bridge::Listen(std::string object, std::string method, std::function<void(std::string)> receiver) {
    g_receivers[{std::move(object), std::move(method)}] = std::move(receiver);
}

void Bridge::Send(std::string object, std::string method, std::string message) {
    const std::scoped_lock lock(g_inboxMutex);
    g_inbox.push_back({{std::move(object), std::move(method)}, std::move(message)});
}

void Bridge::Deliver() {
    for (const Message& message : TakeInbox()) HandOver(message);
}

std::string Device::UniqueId() {
    return g_phone ? g_phone->DeviceId() : "";
}

Reachability Device::InternetReachability() {
    return g_phone ? g_phone->InternetReachability() : Reachability::ViaLocalNetwork;
}

void Device::OpenUrl(const std::string& url) {
    const std::string lower = ToLower(url);
    if (!lower.starts_with("http://") && !lower.starts_with("https://")) {
        Log::Warning("not a web address, so not opened: {}", url);
    } else if (g_phone) {
        g_phone->OpenUrl(url);
    }
}

}  // namespace nv
