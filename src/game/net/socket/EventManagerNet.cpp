/*
 * Passes named events to registered listeners and then to the common event bus, supplies the key
 * text, and queues calls for a later update. The key text is static, so it is shared by the whole
 * class: creation fills it, and a request that finds it empty reads again. The listener table has
 * no lock, while the queue holds a mutex around each access, so one thread may post as another
 * drains.
 */
#include "game/net/socket/EventManagerNet.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/io/Bridge.h"
#include "game/devtools/DebugSwitch.h"
#include "game/foundation/EventManager.h"
#include "game/shell/resources/BuildManager.h"

namespace nv {

NV_COMPONENT(EventManagerNet);

static const Assets::Needed kKeyFile({EventManagerNet::kKeyAsset},
                                     "the key that the socket channel's messages are sealed with");

void EventManagerNet::OnCreate() {
    // A second component destroys itself here, before it can replace the first as the instance.
    if (s_instance && s_instance.Get() != this) return Destroy();
    s_instance = this;
    deviceId = Device::UniqueId();
    if (DebugSwitch::GameLog) Log::Info("EventManager Starting");
    m_rsaXmlString = Assets::Read(kKeyAsset).value_or("");
}

const std::string& EventManagerNet::GetRsaXMLString() {
    if (m_rsaXmlString.empty()) m_rsaXmlString = Assets::TryRead(kKeyAsset).value_or("");
    return m_rsaXmlString;
}

int EventManagerNet::GetChannelId() {
    // Zero means not yet fetched, so an id of 0 would be fetched again on each call.
    if (_iChannelId == 0) _iChannelId = BuildManager::GetChannelId();
    return _iChannelId;
}

EventManagerNet::Listener EventManagerNet::addListener(const std::string& evt_type, Listener listener) {
    Listeners[evt_type].push_back(listener);
    return listener;
}

// A name that nobody listens to reaches nobody, not even the common bus.
void EventManagerNet::PostNotification(const std::string& evt_type, const std::any& Sender,
                                       const std::any& param) {
    const auto found = Listeners.find(evt_type);
    if (found == Listeners.end()) return;
    // The copy keeps the loop valid, and each listener alive, when a callback adds or removes
    // listeners.
    const std::vector<Listener> listeners = found->second;
    for (const Listener& listener : listeners) {
        if (listener && *listener) (*listener)(evt_type, Sender, param);
    }
    EventManager::Notify(evt_type, EventArgs(param));
}

void EventManagerNet::removeListener(const std::string& evt_Type, const Listener& evt) {
    const auto found = Listeners.find(evt_Type);
    // Compares pointers, not functions: pass the pointer given to addListener. One added twice
    // goes entirely.
    if (found != Listeners.end()) std::erase(found->second, evt);
}

void EventManagerNet::RemoveRedundancies() {
    std::map<std::string, std::vector<Listener>> kept;
    for (auto& [name, listeners] : Listeners) {
        std::vector<Listener> present;
        std::ranges::copy_if(listeners, std::back_inserter(present),
                             [](const Listener& l) { return l && *l; });
        if (!present.empty()) kept[name] = std::move(present);
    }
    Listeners = std::move(kept);
}

void UpdateUIinMainThreadQueue::postUi(std::any msg, UpdateUIInMainThread updateUiIMT) {
    enqueue({std::move(msg), std::move(updateUiIMT)});
}

void UpdateUIinMainThreadQueue::update() {
    // The lock is already released when the callback runs, so it may post again without deadlock;
    // that call waits for a later update.
    if (std::optional<UpdateUI> next = dequeue(); next && next->updateUIInMainThread) {
        next->updateUIInMainThread(next->param);
    }
}

size_t UpdateUIinMainThreadQueue::Count() const {
    const std::lock_guard lock(m_mutex);
    return queue.size();
}

void UpdateUIinMainThreadQueue::enqueue(UpdateUI message) {
    const std::lock_guard lock(m_mutex);
    queue.push_back(std::move(message));
}

std::optional<UpdateUIinMainThreadQueue::UpdateUI> UpdateUIinMainThreadQueue::dequeue() {
    const std::lock_guard lock(m_mutex);
    if (queue.empty()) return std::nullopt;
    UpdateUI first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace nv
