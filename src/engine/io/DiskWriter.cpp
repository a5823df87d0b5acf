#include "engine/io/DiskWriter.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <pthread.h>

#include "engine/core/Threads.h"

namespace nv::DiskWriter {
namespace {

class Writer;
Writer& TheWriter();

// The thread starts at the first handing, and the process waits for what is on its way before it ends.
class Writer {
public:
    Writer() {
        // A fork waits for what is on its way, so that parent and child never write over each other.
        pthread_atfork([] { TheWriter().WaitForAll(); }, nullptr, [] { TheWriter().StartAfreshInAChild(); });
    }
    ~Writer() {
        {
            const std::lock_guard lock(m_mutex);
            if (!m_thread.joinable()) return;
            m_stopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    Ticket Hand(std::function<void()> write) {
        Ticket ticket = 0;
        {
            std::unique_lock lock(m_mutex);
            if (!m_thread.joinable()) {
                try {
                    m_thread = std::thread([this] { Run(); });
                } catch (const std::system_error& error) {
                    // Nothing is on its way (the thread was not there to take it), so this one is written in
                    // order; the next handing tries the thread again.
                    Threads::DoWithout("the disk writer", error, "what is saved is written as it is saved");
                    ticket = ++m_handed;
                    lock.unlock();
                    const std::lock_guard oneAtATime(m_writingHere);
                    WriteNow(write);
                    return ticket;
                }
            }
            ticket = ++m_handed;
            m_writes.push_back(std::move(write));
        }
        m_changed.notify_all();
        return ticket;
    }

    Ticket Last() {
        const std::lock_guard lock(m_mutex);
        return m_handed;
    }

    Ticket Written() {
        const std::lock_guard lock(m_mutex);
        return m_written;
    }

    void WaitForAll() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_written == m_handed; });
    }

    double BusyMilliseconds() {
        const std::lock_guard lock(m_mutex);
        return m_busyMilliseconds;
    }

    // A forked process has none of its parent's other threads: the writer there starts again at its next
    // handing.
    void StartAfreshInAChild() {
        new (&m_mutex) std::mutex();
        new (&m_changed) std::condition_variable();
        new (&m_thread) std::thread();
        m_writes.clear();
        m_written = m_handed;
    }

private:
    void Run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [&] { return m_stopping || !m_writes.empty(); });
            if (m_writes.empty()) break;
            const std::function<void()> write = std::move(m_writes.front());
            m_writes.pop_front();
            lock.unlock();
            WriteNow(write);
            lock.lock();
        }
    }

    // Outside the lock; counts it written once it is.
    void WriteNow(const std::function<void()>& write) {
        const auto start = std::chrono::steady_clock::now();
        write();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        const std::lock_guard lock(m_mutex);
        m_busyMilliseconds += took.count();
        ++m_written;
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::mutex m_writingHere;  // where there is no thread, writes handed at once are written one at a time
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_writes;
    Ticket m_handed = 0;
    Ticket m_written = 0;
    double m_busyMilliseconds = 0;
    bool m_stopping = false;
    std::thread m_thread;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

// Main thread only: what waits, by ticket.
std::multimap<Ticket, std::function<void()>>& Waiting() {
    static std::multimap<Ticket, std::function<void()>> waiting;
    return waiting;
}

}  // namespace

Ticket Hand(std::function<void()> write) {
    return TheWriter().Hand(std::move(write));
}

Ticket Last() {
    return TheWriter().Last();
}

bool IsWritten(Ticket ticket) {
    return ticket <= TheWriter().Written();
}

void WhenWritten(Ticket ticket, std::function<void()> then) {
    if (IsWritten(ticket) && Waiting().empty()) return then();
    Waiting().emplace(ticket, std::move(then));
}

void RunWhatWasWaiting() {
    std::multimap<Ticket, std::function<void()>>& waiting = Waiting();
    const Ticket written = TheWriter().Written();
    // What runs may ask to wait again, or hand over more.
    while (!waiting.empty() && waiting.begin()->first <= written) {
        std::function<void()> then = std::move(waiting.begin()->second);
        waiting.erase(waiting.begin());
        then();
    }
}

void WaitForAll() {
    TheWriter().WaitForAll();
}

void ForgetWhatWaits() {
    Waiting().clear();
}

double BusyMilliseconds() {
    return TheWriter().BusyMilliseconds();
}

}  // namespace nv::DiskWriter
