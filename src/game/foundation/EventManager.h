// The game's publish/subscribe bus. Senders and receivers agree only on an event's name.
//
//   m_onRefresh = EventManager::Subscribe("QuestRefresh", Bind(this, &QuestList::Refresh));
//   EventManager::Notify("bookfishopen", {fishId});      // the handler reads args.Get<std::string>(0)
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"

namespace nv {

// What an event carries: values of any copyable types. A literal text travels as a std::string.
class EventArgs {
public:
    EventArgs() = default;

    template <class... Values>
    EventArgs(const Values&... values) : m_values{Wrap(values)...} {}

    int Count() const { return static_cast<int>(m_values.size()); }

    // Throws unless that argument is there and is exactly a T.
    template <class T>
    const T& Get(int index) const {
        return std::any_cast<const T&>(m_values.at(index));
    }

    // Null unless it is.
    template <class T>
    const T* Find(int index) const {
        return index >= 0 && index < Count() ? std::any_cast<T>(&m_values[index]) : nullptr;
    }

private:
    static std::any Wrap(const char* text) { return std::string(text); }
    static std::any Wrap(const auto& value) { return value; }

    std::vector<std::any> m_values;
};

using EventHandler = Callback<const EventArgs&>;

class ISubscriber;

class EventManager {
public:
    class Publisher;
    class Observer;

    // The subscription lasts until it is ended, whether or not the answer is kept.
    static ISubscriber Subscribe(std::string_view name, EventHandler handler = {});

    // Calls the handlers in the order they subscribed. One that subscribes meanwhile waits for the next
    // event, and one that unsubscribes meanwhile is skipped. An exception ends the delivery and reaches the
    // sender.
    static void Notify(std::string_view name, const EventArgs& args = {});

    // Ends all subscriptions of a name. A delivery under way still finishes.
    static void UnSubscriber(std::string_view name);

private:
    friend class ISubscriber;

    struct Subscriber {
        std::string m_subscribeKey;
        EventHandler m_handler;
        bool m_subscribed = true;
    };
    using Subscribers = std::vector<std::shared_ptr<Subscriber>>;

    static inline std::map<std::string, Subscribers, std::less<>> ms_subscribers;
};

// A handle on one subscription. On an empty or ended one, both operations do nothing.
class ISubscriber {
public:
    ISubscriber() = default;

    explicit operator bool() const;
    void SetHandler(EventHandler handler) const;
    void Unsubscribe() const;

private:
    friend class EventManager;

    std::weak_ptr<EventManager::Subscriber> m_subscriber;
};

// A sender whose events are named "<its name>:<event>".
class EventManager::Publisher {
public:
    virtual ~Publisher() = default;
    virtual std::string Name() const = 0;

    void Notify(std::string_view name, const EventArgs& args = {}) const;
};

// Watches members of an object, which must outlive it. For each one that has changed, Poll publishes
// "valueChanged" with the object and the member's name.
class EventManager::Observer : public Publisher {
public:
    void Poll();

protected:
    explicit Observer(std::any obj) : m_obj(std::move(obj)) {}

    // Members are polled in the order of these calls. `read` gives the member's present value.
    void Observe(std::string member, std::invocable auto read) {
        m_observed.push_back({std::move(member), [read, last = read()]() mutable {
                                  const auto before = std::exchange(last, read());
                                  return before != last;
                              }});
    }

private:
    struct Observed {
        std::string member;
        std::function<bool()> takeChange;
    };

    std::any m_obj;
    std::vector<Observed> m_observed;
};

}  // namespace nv
