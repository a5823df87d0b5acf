#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/io/Bridge.h"
#include "standin/phone/PaySheet.h"

namespace nv::standin {

// Answers the game's bridge calls where there is no phone. What a phone would have shown, shaken or sent to
// an outside SDK goes to the log and nowhere else. It is the bridge's phone for as long as it lives.
class DesktopPhone : public Phone {
public:
    struct Notification {
        std::string title;
        std::string content;
        DateTime due;
    };

    // The folder is the phone's storage: it keeps the device id, and its disk is the one measured.
    explicit DesktopPhone(std::filesystem::path folder);
    ~DesktopPhone() override;
    DesktopPhone(const DesktopPhone&) = delete;
    DesktopPhone& operator=(const DesktopPhone&) = delete;

    JsonValue Call(std::string_view method, const JsonValue& arguments) override;
    std::string DeviceId() override { return m_deviceId; }
    Reachability InternetReachability() override { return m_reachability; }
    void OpenUrl(const std::string& url) override;

    void SetReachability(Reachability reachability) { m_reachability = reachability; }
    // The server of this run, where the payment notices go that a run before could not send (empty for none),
    // and the key with which the channel signs them for it.
    void SetServer(std::string address, std::string noticeKey) {
        m_notices.SetServer(std::move(address), std::move(noticeKey));
    }
    const PayNotices& Notices() const { return m_notices; }
    const std::map<int, Notification>& Notifications() const { return m_notifications; }  // by id

private:
    // Where the results of a method go.
    struct Receiver {
        std::string object;
        std::string method;
    };

    JsonValue Dispatch(std::string_view method, const JsonValue& arguments);
    JsonValue Query(std::string_view method) const;
    void AnswerAsync(const std::string& method, const std::string& parameters);
    void Answer(const std::string& method, int state, const std::string& message) const;
    void CallPush(std::string_view call, const JsonValue& arguments);

    std::filesystem::path m_folder;
    std::string m_deviceId;
    Reachability m_reachability = Reachability::ViaLocalNetwork;
    std::map<std::string, Receiver> m_receivers;
    std::string m_pushObject;
    std::vector<std::string> m_tags;
    std::map<int, Notification> m_notifications;
    PayNotices m_notices{m_folder};
};

}  // namespace nv::standin
