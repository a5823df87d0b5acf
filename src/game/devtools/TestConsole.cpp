/*
 * Gives the developer tools a console that a button shows and hides, a view of the log on the
 * screen, and a stamped log file. PreTest adds EnableCMD to the boot object, and EnableCMD then
 * follows the home view from its update. ErrorDisplay gathers lines through a log listener while
 * enabled and copies them to its label during updates.
 */
#include "game/devtools/TestConsole.h"

#include <filesystem>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "game/devtools/DevGui.h"
#include "game/player/UserInfo.h"
#include "game/shell/startup/PreStart.h"
#include "game/shell/startup/UISceneManager.h"

namespace nv {

namespace {

const NeededTemplates kTemplates({"UI/Common/UI_CMD", "Dev/LogView"}, "the console and its log");

}  // namespace

NV_COMPONENT(PreTest);
NV_COMPONENT(EnableCMD);
NV_COMPONENT(ErrorDisplay);
NV_COMPONENT(CatchCrash);

void PreTest::Describe(Fields& fields) {
    fields("m_bTestCMD", m_bTestCMD);
    fields("m_bTestSwitch", m_bTestSwitch);
    fields("m_bTestAnimate", m_bTestAnimate);
    fields("m_bDayNightCycle", m_bDayNightCycle);
}

void PreTest::OnCreate() {
    if (!m_bTestCMD) return;
    if (const auto boot = PreStart::Instance()) boot->GetNode().GetOrAddComponent<EnableCMD>();
}

void EnableCMD::OnUpdate() {
    const bool home = UISceneManager::Instance() && UISceneManager::IsInMain();
    // Made on the first update in the home view, then kept and only hidden elsewhere.
    if (home && !m_button)
        m_button = DevGui::Button("TestLevel", {0, 400, 40, 40}, Bind(this, &EnableCMD::Press));
    if (m_button) m_button->SetActive(home);
}

void EnableCMD::OnDestroy() {
    // The button hangs under the interface root, not under this component's node, so it has to be
    // removed by hand.
    if (m_button) m_button->Destroy();
}

void EnableCMD::Press() {
    m_bShowUICMD = !m_bShowUICMD;
    ShowUICMD();
}

void EnableCMD::ShowUICMD() {
    // The console is made at the first call that finds an interface root, even if it is to be
    // hidden straight away.
    if (!m_objUICMD && !UiRoot::All().empty()) {
        m_objUICMD = Instantiate("UI/Common/UI_CMD", UiRoot::All().front()->GetNode());
        m_objUICMD->SetLocalPosition(kZero);
        m_objUICMD->SetLocalScale(kOne);
    }
    if (m_objUICMD) m_objUICMD->SetActive(m_bShowUICMD);
}

void ErrorDisplay::OnEnable() {
    // Before "::" only namespaces and types are looked up, so this Log is the logging namespace
    // and not the bool member.
    m_listener = Log::AddListener(
        Bind(this, [this](Log::Level, const std::string& line) { m_logs += "[FF0000]" + line + "[-]\n"; }));
}

void ErrorDisplay::OnDisable() {
    Log::RemoveListener(m_listener);
    m_listener = -1;
}

void ErrorDisplay::OnStart() {
    // Buttons are placed in pixels, hence the conversion from units. A width of 1280 pixels puts
    // both at x = 1080.
    const float width = UiRoot::ScreenSize().x * UiRoot::PixelsPerUnit();
    DevGui::Button("Clear", {width - 200, 0, 200, 100}, Bind(this, &ErrorDisplay::Clear));
    DevGui::Button("Log", {width - 200, 110, 200, 60}, Bind(this, &ErrorDisplay::Toggle));
    if (!UiRoot::All().empty()) {
        m_view = Instantiate("Dev/LogView", UiRoot::All().front()->GetNode());
        m_view->SetActive(false);
    }
}

void ErrorDisplay::Toggle() {
    Log = !Log;
}

void ErrorDisplay::OnUpdate() {
    if (!m_view) return;
    m_view->SetActive(Log);
    // The text is set again only when its length has changed; after Clear the length 0 differs
    // from the one shown, so the label empties.
    if (!Log || m_shownLength == m_logs.size()) return;
    m_shownLength = m_logs.size();
    m_view->FindDescendant("logs")->GetComponent<Label>()->SetText(m_logs);
}

void TLocalLog::Init() {
    // A path that is already set means an earlier call did the work.
    if (!m_strTextPath.empty()) return;
    m_strTextPath = UserInfo::SaveRootPath() + "Log.txt";
    // An existing file keeps its first stamp.
    if (std::filesystem::exists(m_strTextPath)) return;
    std::filesystem::create_directories(std::filesystem::path(m_strTextPath).parent_path());
    if (!Files::WriteAtomic(m_strTextPath, DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss"))) {
        Log::Warning("the local log cannot be written at {}", m_strTextPath);
    }
}

}  // namespace nv
