#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/Options.h"
#include "standin/phone/DesktopPhone.h"

namespace nv::standin {
class Server;
}

namespace nv {

// The player's files cannot be kept where the options say.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One run of the game: puts the engine, the game and the stand-ins together and loads the first
// scene. Whoever makes it then runs the frames. There is one in the life of a process.
class Application {
public:
    // Throws DataFolderError when the data folder or the player's folder in it cannot hold a file (a game
    // that could save nothing must not be played), or another process plays on the folder.
    explicit Application(const Options& options);
    // The same check, ahead of a window. From here the process holds the folder until the run is over (or the
    // process ends), and a second check of the same folder passes.
    static void CheckDataFolder(const Options& options);
    // Lets go of the data folder while `action` runs, and holds it again after: for a host that waits while
    // another process plays on the folder, as the pilot's tests do.
    static void WithoutTheDataFolder(const std::function<void()>& action);
    ~Application();
    Application(const Application&) = delete;

    // Tells the game that the run is over, so that it saves.
    void Quit();

    // The stand-in server inside the game; null with --server off or an address, or if it could not start.
    standin::Server* EmbeddedServer() const { return m_server.get(); }

private:
    void ChooseServer(const std::string& choice, const std::filesystem::path& config);
    std::string NoticeKey(const std::filesystem::path& config) const;

    std::unique_ptr<standin::Server> m_server;
    std::optional<standin::DesktopPhone> m_phone;
};

}  // namespace nv
