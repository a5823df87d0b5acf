#include <gtest/gtest.h>

#include "game/shell/framework/IView_Tiny.h"
#include "game/shell/framework/ViewQueue.h"

namespace nv {
namespace {

std::vector<std::string> shown;

struct Queued : IView_Tiny, QueueTiny {
    Routine Act_QueueIn() override {
        shown.push_back(GetNode().Name());
        co_return;
    }
};

// The queue knows windows by the names of their classes.
namespace fake {
struct ViewTiny_Quest : Queued {};
struct ViewTiny_LevelUp : Queued {};
}  // namespace fake

template <class Window>
Ref<Window> Enqueue(std::string name) {
    const Ref<Window> window = Node::Create(std::move(name))->AddComponent<Window>();
    ViewQueue::Add(window);
    return window;
}

TEST(ViewQueue, ShowsOneWindowAtATimeByPriorityAndSkipsTheDead) {
    const auto quest = Enqueue<fake::ViewTiny_Quest>("quest");
    Enqueue<fake::ViewTiny_LevelUp>("dead")->GetNode().DestroyNow();
    const auto levelUp = Enqueue<fake::ViewTiny_LevelUp>("level");
    Enqueue<Queued>("unknown");

    EXPECT_TRUE(ViewQueue::BiliBili());
    EXPECT_TRUE(ViewQueue::BiliBili());
    EXPECT_EQ(shown.size(), 1u);
    levelUp->Act_QueueOut();
    EXPECT_TRUE(ViewQueue::BiliBili());
    quest->Act_QueueOut();
    EXPECT_FALSE(ViewQueue::BiliBili());
    EXPECT_EQ(shown, (std::vector<std::string>{"level", "quest"}));
}

// A window that dies while it waits gives up its turn; the continuation it may still run must then end
// nobody's turn but its own.
TEST(ViewQueue, ADeadWindowsLateContinuationLeavesTheNextWindowShown) {
    shown.clear();
    const auto board = Enqueue<fake::ViewTiny_LevelUp>("board");
    EXPECT_TRUE(ViewQueue::BiliBili());
    const Action late = board->Act_QueueOut;
    board->GetNode().DestroyNow();

    const auto quest = Enqueue<fake::ViewTiny_Quest>("quest");
    EXPECT_TRUE(ViewQueue::BiliBili());
    late();
    EXPECT_TRUE(ViewQueue::BiliBili()) << "the quest window's turn ended while it was shown";
    quest->Act_QueueOut();
    EXPECT_FALSE(ViewQueue::BiliBili());
    EXPECT_EQ(shown, (std::vector<std::string>{"board", "quest"}));
}

}  // namespace
}  // namespace nv
