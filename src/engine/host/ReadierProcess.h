#pragma once

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/render/gl/GpuReadier.h"

namespace nv {

// How long a readying program may go without progress, and how long the frames wait for them.
struct ReadierBounds {
    // Neither a new way nor processor time for so long: stopped, or hung in its driver.
    std::chrono::milliseconds standingStill{1000};
    // No new way for so much of its own processor time, however busy: longer than any way takes the driver
    // to compile. Counted in its processor time, not the clock's, so that a busy machine, which gives it
    // less of it, does not make a program that works look hung.
    std::chrono::milliseconds silence{3000};
    // No new way for so long on the clock, whatever processor time it took: nothing waits longer for one hung
    // busy in its driver, however busy the machine, which may give it a twentieth of a core. Twice the
    // longest that one way took on a busy machine (7.5 s at a load of 150 on 15 cores).
    std::chrono::milliseconds silenceOnTheClock{15000};
    // The most that the window's frames wait for ways, all told.
    std::chrono::milliseconds waitingInAll{1000};
};

// Readies the ways of drawing in programs of their own (nuvifin-ready), each of which draws its share once,
// in a context of its own, and writes each as a line once it is drawn. Their driver keeps what it compiles in
// the shader cache, where the window's context finds it; what the compiling leaves in memory goes with them
// (docs/rendering.md). A line that names no way of the list is passed over. A program that stands still
// (neither a new way nor any processor time), or gives no new way however much processor time it takes (or
// for a long while on the clock), is stopped, and the ways that none gave are the window's to ready. One that
// works, however slowly, is not. The programs die with the thread that starts them, however it ends.
class ReadierProcess final : public GpuReadier {
public:
    using Bounds = ReadierBounds;

    // The ways of the `part`th of `parts` shares of the list's programs, in the list's order. The shares are
    // about as long: each program, those with the most ways first, goes to the share with the fewest so far.
    static std::vector<GpuState> ShareOf(std::vector<GpuState> list, int part, int parts);

    // Each program with its arguments, the `i`th of n readying the `i`th of n shares. Null when none can be
    // started.
    static std::unique_ptr<ReadierProcess> Start(const std::vector<std::vector<std::string>>& commands,
                                                 const std::vector<GpuState>& list, Bounds bounds = {});
    // Stops those that still run.
    ~ReadierProcess() override;
    ReadierProcess(const ReadierProcess&) = delete;
    ReadierProcess& operator=(const ReadierProcess&) = delete;

    std::vector<GpuState> TakeReady() override;
    bool WaitFor(const GpuState& state) override;
    bool IsDone() override;

private:
    struct Program {
        pid_t id = 0;
        int output = -1;       // the reading end of its standard output; -1 once it is closed
        bool running = true;   // until it is reaped
        bool stopped = false;  // killed here, and done with whether or not it has ended yet
        std::set<GpuState> share;
        std::string partLine;
        bool skippingLine = false;                        // the rest of a line too long to name a way
        std::chrono::steady_clock::time_point lastGave;   // its last new way, or its start
        std::chrono::steady_clock::time_point lastMoved;  // a new way, or more processor time
        std::chrono::steady_clock::time_point lastLooked;
        long long processorTicks = -1;
        long long ticksAtLastGave = 0;  // its processor time at its last new way, or its start
    };

    ReadierProcess(std::vector<Program> programs, const std::vector<GpuState>& list, Bounds bounds);
    // Reads what the programs have written, waiting up to `wait` for any of it.
    void Read(std::chrono::milliseconds wait);
    void ReadFrom(Program& program);
    // Whether it names a way of the list that none gave before.
    bool TakeLine(std::string_view line);
    // Stops one that stands still or has fallen silent, and says why.
    void Watch(Program& program, std::chrono::steady_clock::time_point now);
    // Kills it, and reaps it if it has ended.
    static void Stop(Program& program);
    // Whether it has ended; how, in the log if it failed.
    static bool HasEnded(Program& program);

    std::vector<Program> m_programs;
    std::set<GpuState> m_listed;
    std::set<GpuState> m_given;
    std::vector<GpuState> m_ready;
    Bounds m_bounds;
    std::chrono::steady_clock::duration m_waited{0};
};

}  // namespace nv
