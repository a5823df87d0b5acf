#pragma once

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace nv {

// Holds the socket server's public key, and a table of listeners by event name whose posts also reach the
// common event bus.
class EventManagerNet : public Component {
public:
    static constexpr const char* EVENT_TYPE_NETWORK_STATE = "networkState";
    static constexpr const char* EVENT_TYPE_PROTOCOL = "protocol";
    static constexpr const char* EVENT_TYPE_ON_BINDED = "protocol_binded";
    static constexpr const char* EVENT_TYPE_USER_LOGINED = "protocol_user_logined";
    static constexpr const char* kKeyAsset =
        "config/rsa_public_key.xml";  // the text resource "rsa_public_key"

    using Listener =
        std::shared_ptr<std::function<void(const std::string&, const std::any&, const std::any&)>>;

    static Ref<EventManagerNet> Instance() { return s_instance; }
    // The key as XML text; read once at start.
    static const std::string& GetRsaXMLString();
    int GetChannelId();

    Listener addListener(const std::string& evt_type, Listener listener);
    void PostNotification(const std::string& evt_type, const std::any& Sender, const std::any& param);
    void removeListener(const std::string& evt_Type, const Listener& evt);
    void RemoveEvent(const std::string& evt_type) { Listeners.erase(evt_type); }
    void RemoveRedundancies();

    int64_t userId = -1;  // nothing sets it

private:
    void OnCreate() override;

    static inline Ref<EventManagerNet> s_instance;
    static inline std::string m_rsaXmlString;

    std::string deviceId;
    int _iChannelId = 0;
    std::map<std::string, std::vector<Listener>> Listeners;
};

// Calls posted from any thread, run on the main thread one a frame by their owner.
class UpdateUIinMainThreadQueue {
public:
    using UpdateUIInMainThread = std::function<void(const std::any&)>;
    struct UpdateUI {
        std::any param;
        UpdateUIInMainThread updateUIInMainThread;
    };

    void postUi(std::any msg, UpdateUIInMainThread updateUiIMT);
    void update();
    size_t Count() const;
    void enqueue(UpdateUI message);
    std::optional<UpdateUI> dequeue();

private:
    mutable std::mutex m_mutex;
    std::deque<UpdateUI> queue;
};

}  // namespace nv
