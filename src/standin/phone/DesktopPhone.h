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

    // The folder is the game's: the phone keeps the device id there, and its disk is the one measured. What
    // the phone owes the server (the notices of payments that it took) it keeps apart, in `keeping`, the
    // phone's own storage, which a folder of the game's put back or copied over leaves as it is: a folder per
    // server and one per player in it. Without a `keeping`, in the folder.
    explicit DesktopPhone(std::filesystem::path folder, std::filesystem::path keeping = {});
    ~DesktopPhone() override;
    DesktopPhone(const DesktopPhone&) = delete;
    DesktopPhone& operator=(const DesktopPhone&) = delete;

    JsonValue Call(std::string_view method, const JsonValue& arguments) override;
    std::string DeviceId() override { return m_deviceId; }
    Reachability InternetReachability() override { return m_reachability; }
    void OpenUrl(const std::string& url) override;

    void SetReachability(Reachability reachability) { m_reachability = reachability; }
    // The server of this run, where the payment notices go that a run before could not send (empty for none),
    // the key with which the channel signs them for it, and the name that the phone keeps them under (the
    // address; for a server that changes its address at each start, what stays). Notices that a phone of
    // before kept in the game's folder are taken into the phone's keeping of this server, and go.
    void SetServer(std::string address, std::string noticeKey, std::string name);
    // The phone's folder of the notices that it owes `server` (by its name) for `player`.
    static std::filesystem::path KeepingOf(const std::filesystem::path& keeping, std::string_view server,
                                           std::string_view player);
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
    // The notices owed to this run's server, by player.
    PayNotices& NoticesOf(const std::string& player);
    std::filesystem::path m_keeping;
    std::string m_serverName;
    std::string m_server;
    std::string m_noticeKey;
    std::map<std::string, PayNotices> m_notices;
};

}  // namespace nv::standin
