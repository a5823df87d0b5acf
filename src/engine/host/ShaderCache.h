#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace nv {

// The graphics driver's shader cache, where it keeps what it compiles for later runs, as the driver finds it:
// through the environment, or in the user's cache folder. The readying programs hand their work to the window
// through it (docs/rendering.md), so they help only where it can hold what they compile.
struct ShaderCache {
    enum class State {
        Usable,
        Off,         // switched off in the environment, for a program run as another user, or by the driver
        Unwritable,  // no folder, or one that cannot be made or written: the driver keeps nothing
        Full,        // too little room: the driver would fault on the pages it maps there
    };

    // Its index, which the driver maps whole, and the room for what the game's ways compile, with a margin.
    static constexpr std::uint64_t kIndexBytes = 8 + 65536 * 20;
    static constexpr std::uint64_t kRoomNeeded = kIndexBytes + (4u << 20);

    // Where the driver would keep it, and whether it can.
    static ShaderCache Find(std::uint64_t roomNeeded = kRoomNeeded);
    // Before the driver starts: where the folder cannot hold the cache, the driver is run without it, and the
    // log says so in one line.
    static ShaderCache CheckBeforeTheDriver();

    // Once the driver has started, before it compiles. A driver that maps no index in the folder keeps no
    // cache there (one of another maker, or one without a cache): what was made for it goes, and the cache
    // counts as off. The cache of one file keeps its index where only the driver knows (a folder named for
    // its build), so the index that the driver has mapped is given its room now; where the disk has none
    // left for it, one line says so. The other kinds' index had its room before the driver started.
    void OnceTheDriverHasStarted();

    // What the driver's keys for the game's ways of drawing rest on: the driver itself, as it names itself,
    // the screen's multisampling, the game's program and its shaders and list of ways.
    static std::string Stamp(std::string_view driver, bool multisampledScreen);
    // Whether the stamp that the game left in the folder once every way had been readied there is this one:
    // the cache then holds every way, and no readying program is started. A stamp that lies (the driver
    // emptied its cache since) costs the window's compiling of each way, and nothing else. What is there in
    // its place and can be no stamp (a folder, a FIFO, links in a loop) is set aside as a damaged file is,
    // with one line, so that the next stamp can be noted.
    bool HoldsEveryWay(std::string_view stamp) const;
    // Once every way has been readied with the cache on. Where the folder cannot take it, nothing.
    void NoteEveryWay(std::string_view stamp) const;

    State state = State::Off;
    std::filesystem::path folder;             // the driver's own, within the folder named; empty when off
    std::vector<std::filesystem::path> made;  // by the game for the driver as it started, the index last
};

}  // namespace nv
