#pragma once

#include <filesystem>
#include <list>
#include <map>
#include <memory>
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
    // and the key with which the channel signs them for it. The phone keeps them under the id that the
    // server's database holds, which it asks the server for: under any address, port or data folder, the
    // same server gets them. `name` is what a phone of before kept them under (the address; for the embedded
    // server, the data folder that holds it): what is kept under it is taken into the keeping of the server's
    // id, as are the notices that a phone of before kept in the game's folder, and goes. Until the server has
    // said which it is (it cannot be reached), the phone keeps new notices under `name`. What it owes a
    // server that this start does not reach waits for it, and the phone says so.
    // `id` is the server's, where the caller knows it already (the embedded server's): it is not asked.
    void SetServer(std::string address, std::string noticeKey, std::string name, std::string id = {});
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
    void AskWhichServer();
    // The server said which it is (`id`), or did not (empty).
    void ServerIs(const std::string& id);
    // Moves what `from` holds into the keeping of this run's server.
    void TakeInto(const PayNotices& from, const std::string& where);
    void SayWhatWaits() const;

    std::filesystem::path m_keeping;
    std::string m_serverName;
    std::string m_formerName;
    std::string m_server;
    std::string m_noticeKey;
    bool m_asking = false;
    bool m_serverKnown = false;
    // Each list that a sheet may hold lives as long as the phone; those of this run's server by folder.
    std::list<PayNotices> m_lists;
    std::map<std::filesystem::path, PayNotices*> m_notices;
    std::shared_ptr<DesktopPhone*> m_self = std::make_shared<DesktopPhone*>(this);
};

}  // namespace nv::standin
