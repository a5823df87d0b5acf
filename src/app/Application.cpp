#include "app/Application.h"

#include "engine/host/Lifecycle.h"
#include "engine/host/Screen.h"
#include "engine/io/Files.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"
#include "game/shell/resources/Lang.h"

namespace nv {
namespace {

Language LanguageNamed(std::string_view tag) {
    if (tag == "zh") return Language::Lan_Chinese;
    if (tag == "zh-Hant") return Language::Lan_ChineseTrandition;
    return tag == "id" ? Language::Lan_Indonesia : Language::Lan_English;
}

}  // namespace

Application::Application(const Options& options) {
    if (!options.dataDirectory.empty()) Files::SetDataDirectory(options.dataDirectory);
    Screen::SetSize(options.size.x, options.size.y);
    Lang::SetStartLanguage(LanguageNamed(options.language));
    Scene::LoadNow(options.firstScene);
}

Application::~Application() {
    Frame::Clear();
}

void Application::Quit() {
    Lifecycle::Quit();
}

}  // namespace nv
