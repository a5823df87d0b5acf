/*
 * Keeps the subscribers of each event name in a shared map and calls them in turn. The map owns
 * the subscriptions, while handles refer to them weakly. Publisher and Observer build on the same
 * Notify, with prefixed names.
 */
#include "game/foundation/EventManager.h"

#include "engine/core/Log.h"

namespace nv {

ISubscriber EventManager::Subscribe(std::string_view name, EventHandler handler) {
    const auto subscriber = std::make_shared<Subscriber>(Subscriber{std::string(name), std::move(handler)});
    ms_subscribers[subscriber->m_subscribeKey].push_back(subscriber);
    ISubscriber handle;
    handle.m_subscriber = subscriber;
    return handle;
}

void EventManager::Notify(std::string_view name, const EventArgs& args) {
    const auto listed = ms_subscribers.find(name);
    if (listed == ms_subscribers.end()) return;
    // A copy, because handlers may subscribe or unsubscribe and so change the list during the
    // loop. It also keeps the subscribers alive.
    const Subscribers snapshot = listed->second;
    for (const std::shared_ptr<Subscriber>& subscriber : snapshot) {
        if (!subscriber->m_subscribed) continue;
        Log::Info("Notify:{}", subscriber->m_subscribeKey);
        subscriber->m_handler(args);
    }
}

void EventManager::UnSubscriber(std::string_view name) {
    ms_subscribers.erase(std::string(name));
}

ISubscriber::operator bool() const {
    const auto subscriber = m_subscriber.lock();
    return subscriber && subscriber->m_subscribed;
}

void ISubscriber::SetHandler(EventHandler handler) const {
    if (const auto subscriber = m_subscriber.lock()) subscriber->m_handler = std::move(handler);
}

void ISubscriber::Unsubscribe() const {
    const auto subscriber = m_subscriber.lock();
    if (!subscriber) return;
    // Tells a delivery under way, which works on its own copy of the list, to skip this one.
    subscriber->m_subscribed = false;
    // If the name was wiped during a delivery, this makes an empty list, which is erased again
    // below.
    EventManager::Subscribers& remaining = EventManager::ms_subscribers[subscriber->m_subscribeKey];
    std::erase(remaining, subscriber);
    if (remaining.empty()) EventManager::UnSubscriber(subscriber->m_subscribeKey);
}

void EventManager::Publisher::Notify(std::string_view name, const EventArgs& args) const {
    EventManager::Notify(fmt::format("{}:{}", Name(), name), args);
}

void EventManager::Observer::Poll() {
    for (Observed& observed : m_observed) {
        // takeChange also stores the new value, so each change is reported once. A value that
        // changed and went back between two polls goes unnoticed.
        if (observed.takeChange()) Notify("valueChanged", {m_obj, observed.member});
    }
}

}  // namespace nv
