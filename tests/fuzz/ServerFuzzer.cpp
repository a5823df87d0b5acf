// Feeds arbitrary requests to the stand-in server's routes and packets to its socket. Run it with
// scripts/fuzz server.
#include <cstdlib>

#include "fuzz/ServerFuzzTarget.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The seeds go where the script asks, before the corpus is read.
    if (const char* folder = std::getenv("NUVIFIN_FUZZ_SEEDS")) {
        int n = 0;
        for (const std::string& seed : nv::fuzz::Seeds())
            (void)nv::Files::WriteAtomic(std::filesystem::path(folder) / ("seed" + std::to_string(++n)),
                                         seed);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static nv::fuzz::ServerFuzz fuzz(NUVIFIN_CONTENT);
    fuzz.Run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
