/*
 * Checks what listeners may do to an event while it is being delivered: leave, join, drop the
 * whole name, or throw. Listen subscribes a callback that appends its letter to m_heard before
 * running an optional action, so the string Deliver returns gives both who was called and in what
 * order. The last test covers the observer, which turns changed values into events of its own when
 * polled.
 */
#include <gtest/gtest.h>

#include "game/foundation/EventManager.h"
#include "game/foundation/U.h"

namespace nv {
namespace {

class EventManagerTest : public testing::Test {
protected:
    // The listeners hold this fixture, and the event manager is the process's own.
    ~EventManagerTest() override { EventManager::UnSubscriber("evt"); }

    ISubscriber Listen(char name, Action then = {}) {
        return EventManager::Subscribe("evt", [=, this] {
            m_heard += name;
            then();
        });
    }

    std::string Deliver() {
        m_heard.clear();
        EventManager::Notify("evt");
        return m_heard;
    }

    std::string m_heard;
};

TEST_F(EventManagerTest, ChangesDuringADeliveryRemoveAtOnceAndAddLater) {
    ISubscriber a, c;
    // The first delivery runs a, which removes itself and c and adds d. It gives "ab": c is
    // skipped although it was subscribed when the delivery began, and d has to wait. The second
    // gives "bd". Removing c twice shows that a repeated Unsubscribe does nothing more.
    a = Listen('a', [&] {
        a.Unsubscribe();
        c.Unsubscribe();
        c.Unsubscribe();
        Listen('d');
    });
    Listen('b');
    c = Listen('c');
    EXPECT_EQ(Deliver(), "ab");
    EXPECT_EQ(Deliver(), "bd");
}

TEST_F(EventManagerTest, DroppingTheNameLetsTheDeliveryFinish) {
    Listen('a', [] { EventManager::UnSubscriber("evt"); });
    const ISubscriber b = Listen('b');
    EXPECT_EQ(Deliver(), "ab");
    EXPECT_EQ(Deliver(), "");
    Listen('c');
    // The subscription of b went with the name, so this late Unsubscribe must not touch c, which
    // now listens under the same name.
    b.Unsubscribe();
    EXPECT_EQ(Deliver(), "c");
}

TEST_F(EventManagerTest, AFailureEndsTheDeliveryAndKeepsAOneTimeListener) {
    U::OL("evt", [&](const EventArgs& args) { m_heard += args.Get<std::string>(1); });
    Listen('b');
    // Argument 1 is an int here, so reading it as a string throws before the one-time listener has
    // finished. It stays subscribed for the next, valid event and only then goes, while b is not
    // reached at all.
    EXPECT_ANY_THROW(EventManager::Notify("evt", {1, 2}));
    EXPECT_EQ(m_heard, "");
    EventManager::Notify("evt", {1, "a"});
    EXPECT_EQ(m_heard, "ab");
    EXPECT_EQ(Deliver(), "b");
}

TEST_F(EventManagerTest, AnObserverPublishesEachChangeOnce) {
    struct Purse {
        int gold = 0;
        int jewels = 0;
    };
    struct PurseObserver : EventManager::Observer {
        explicit PurseObserver(Purse* purse) : Observer(purse) {
            Observe("gold", [purse] { return purse->gold; });
            Observe("jewels", [purse] { return purse->jewels; });
        }
        std::string Name() const override { return "purse"; }
    };
    Purse purse;
    PurseObserver observer(&purse);
    U::L("purse:valueChanged", [&](const EventArgs& args) {
        EXPECT_EQ(args.Get<Purse*>(0), &purse);
        m_heard += args.Get<std::string>(1);
    });
    purse.jewels = 5;
    // Only jewels differs from the value seen at construction, so the first Poll publishes that
    // one name. The second finds nothing changed since and stays silent.
    observer.Poll();
    observer.Poll();
    EXPECT_EQ(m_heard, "jewels");
}

}  // namespace
}  // namespace nv
