
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "engine/core/Random.h"
#include "engine/io/DiskWriter.h"
#include "game/foundation/Compress.h"
#include "game/foundation/U.h"
#include "game/net/CloudRecords.h"
#include "game/player/UserInfo.h"
#include "game/support/TestPlayer.h"

namespace nv {
namespace {

// All this thread's processor time, in the kernel too.
double ThreadMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    const auto milliseconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// The budget is 4 ms of the frame's share: building the parts' texts and handing them to the disk writer.
// `save_writer_ms` beside it is the writer's own time on the wall clock, behind the frames: writing the
// parts, flushing them, the commit file and the renames, with every wait for the device.
void SaveLateGamePlayer(benchmark::State& state) {
    const TestPlayer player(PreparedSave::Named("late"));
    TestPlayer::FillEveryTank();
    DiskWriter::WaitForAll();

    double frame = 0;
    const double writerBefore = DiskWriter::BusyMilliseconds();
    for (auto _ : state) {
        const double start = ThreadMilliseconds();
        UserInfo::SaveNow();
        frame += ThreadMilliseconds() - start;
        state.PauseTiming();
        DiskWriter::WaitForAll();
        state.ResumeTiming();
    }
    state.counters["save_ms"] = {frame, benchmark::Counter::kAvgIterations};
    state.counters["save_writer_ms"] = {DiskWriter::BusyMilliseconds() - writerBefore,
                                        benchmark::Counter::kAvgIterations};
}
BENCHMARK(SaveLateGamePlayer)->Unit(benchmark::kMillisecond);

// What the upload of every part of a late-game player's save, its tanks full, holds as the server unpacks it,
// and as it goes (gzipped); the server's bounds stand on the largest save of an honest player
// (tests/game/net/LargestUploadTest.cpp), of which this is a part. Each part is a JSON text
// within the upload's JSON, so its quotes go escaped.
// With the argument, as many orders delivered, as the server names them (a prefix, ten digits of its count
// and sixteen hexadecimal of randomness), with their products: what a save of a game that kept every one
// holds.
void UploadOfALateGamePlayer(benchmark::State& state) {
    const TestPlayer player(PreparedSave::Named("late"));
    TestPlayer::FillEveryTank();
    RandomGenerator draw(7);
    for (int64_t i = 0; i < state.range(0); ++i) {
        const std::string id = fmt::format("NV{:010}{:08x}{:08x}", 1000 + i * 37,
                                           static_cast<uint32_t>(draw.Range(0, 1 << 30)) * 4u + 3u,
                                           static_cast<uint32_t>(draw.Range(0, 1 << 30)) * 4u + 1u);
        UserInfo::UserData().m_listDeliveredOrders.push_back(id);
        UserInfo::UserData().m_listDeliveredProducts.emplace_back(id, i % 3 ? "jewel_60_ol" : "jewel_328_ol");
    }
    DiskWriter::WaitForAll();
    constexpr std::pair<const char*, FileCType> kParts[] = {{"main", FileCType::Main},
                                                            {"sub", FileCType::Sub},
                                                            {"aqua", FileCType::Aqua},
                                                            {"set", FileCType::Set},
                                                            {"achv", FileCType::Achv}};
    size_t unpacked = 0;
    size_t packed = 0;
    size_t parts = 0;
    for (auto _ : state) {
        ReqUploadFile request{.UID = 100001, .Ver = 1, .IMEI = std::string(32, 'f')};
        parts = 0;
        for (const auto& [key, kind] : kParts) {
            std::string text = UserInfo::Instance().GetFileData(kind);
            parts += text.size();
            request.Dic.Add(key, std::move(text));
        }
        const std::string body = U::convert(request);
        unpacked = body.size();
        packed = Compress::CompressStrToByte(body).size();
    }
    state.counters["parts_kb"] = static_cast<double>(parts) / 1024;
    state.counters["unpacked_kb"] = static_cast<double>(unpacked) / 1024;
    state.counters["packed_kb"] = static_cast<double>(packed) / 1024;
}
BENCHMARK(UploadOfALateGamePlayer)->Arg(0)->Arg(100)->Arg(1500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nv
