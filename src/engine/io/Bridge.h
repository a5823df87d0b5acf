// The way between the game and the phone it runs on. The game calls the phone by method name and gets
// its answer at once; the phone sends messages, which reach the game in a later frame.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/JsonRecord.h"

namespace nv {

enum class Reachability { NotReachable, ViaCarrierNetwork, ViaLocalNetwork };

// A call that the phone does not know or could not carry out, or a call without a phone.
class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The phone's side.
class Phone {
public:
    virtual ~Phone() = default;

    // `arguments` is an array. A method without a result answers null. May throw BridgeError.
    virtual JsonValue Call(std::string_view method, const JsonValue& arguments) = 0;

    virtual std::string DeviceId() = 0;
    virtual Reachability InternetReachability() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
};

namespace Bridge {

// The host connects its phone, and disconnects it with nullptr before destroying it.
void Connect(Phone* phone);
bool IsConnected();

JsonValue CallWith(std::string_view method, const JsonValue& arguments);

// Bridge::Call("Vibrate", 200), or with a result: Bridge::Call<int>("AvailableSpace", false).
template <class Result = void, class... Args>
Result Call(std::string_view method, const Args&... args) {
    JsonValue arguments = JsonValue::array();
    (arguments.push_back(ToJson(args)), ...);
    [[maybe_unused]] const JsonValue answer = CallWith(method, arguments);
    if constexpr (!std::is_void_v<Result>) {
        Result result{};
        FromJson(answer, result);
        return result;
    }
}

// Receives the messages for this object and method, in place of any earlier receiver.
// A component passes Bind(this, ...), so that a late message finds nobody rather than a dead object.
void Listen(std::string object, std::string method, std::function<void(std::string)> receiver);

// For the phone, from any thread. A message that nobody listens to is dropped with a warning.
void Send(std::string object, std::string method, std::string message);

// Hands over what was sent before this call, in order. The frame loop calls it once a frame.
void Deliver();

}  // namespace Bridge

namespace Device {

// Empty without a phone.
std::string UniqueId();
// Without a phone the network is taken to be there, and each request finds out for itself.
Reachability InternetReachability();
// Shows a web page in the phone's browser. Addresses come from servers, so only http and https are opened.
void OpenUrl(const std::string& url);

}  // namespace Device

}  // namespace nv
