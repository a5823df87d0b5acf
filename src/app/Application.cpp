#include "app/Application.h"

#include "engine/host/Lifecycle.h"
#include "engine/host/Screen.h"
#include "engine/io/Files.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

namespace nv {

Application::Application(const Options& options) {
    if (!options.dataDirectory.empty()) Files::SetDataDirectory(options.dataDirectory);
    Screen::SetSize(options.size.x, options.size.y);
    Scene::LoadNow(options.firstScene);
}

Application::~Application() {
    Frame::Clear();
}

void Application::Quit() {
    Lifecycle::Quit();
}

}  // namespace nv
