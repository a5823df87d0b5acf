// Feeds arbitrary requests to the stand-in server's routes and packets to its socket. Run it with
// scripts/fuzz server, which bakes the game's tables that it prices payment notices from.
#include <cstdio>
#include <cstdlib>

#include "engine/io/Assets.h"
#include "fuzz/ServerFuzzTarget.h"
#include "standin/server/PriceList.h"

namespace {

nv::fuzz::ServerFuzz& Fuzz() {
    static nv::fuzz::ServerFuzz fuzz(NUVIFIN_CONTENT);
    return fuzz;
}

void SayNotices() {
    std::fprintf(stderr, "server-fuzz: %zu payment notices sent, %zu of them priced, %zu taken\n",
                 Fuzz().Notices(), Fuzz().NoticesPriced(), Fuzz().NoticesTaken());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Without the game's tables the server refuses every notice before it prices one: the fuzz would never
    // reach what prices and grants.
    const char* assets = std::getenv("NUVIFIN_FUZZ_ASSETS");
    nv::Assets::SetRoot(assets ? assets : NUVIFIN_ASSETS);
    if (!nv::Assets::Exists(nv::standin::PriceList::kTables)) {
        std::fprintf(
            stderr,
            "server-fuzz: the game's tables are not in %s: bake them first (scripts/fuzz server does)\n",
            nv::Assets::Root().c_str());
        std::exit(1);
    }
    // The seeds go where the script asks, before the corpus is read.
    if (const char* folder = std::getenv("NUVIFIN_FUZZ_SEEDS")) {
        int n = 0;
        for (const std::string& seed : nv::fuzz::Seeds())
            (void)nv::Files::WriteAtomic(std::filesystem::path(folder) / ("seed" + std::to_string(++n)),
                                         seed);
    }
    std::atexit(SayNotices);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz().Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
