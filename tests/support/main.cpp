#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/io/Assets.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/scene/Frame.h"
#include "support/ExpectedErrors.h"

namespace {

// ctest gives each test a process of its own. Run as one process, each test still finds what the process
// had before the first: no nodes or routines, no finger on the screen, no phone, the usual folders, screen,
// clock and time scale.
class CleanSlate : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override {
        nv::Frame::Clear();
        // A finger left down would swallow the next test's first press.
        if (nv::Input::Pointer().down) {
            nv::Input::PushRelease(nv::Input::Pointer().position);
            nv::Frame::Run();
        }
        nv::Bridge::Connect(nullptr);
        nv::Bridge::Deliver();
        nv::Assets::SetRoot(m_assets);
        nv::Files::SetDataDirectory(m_data);
        nv::Screen::SetSize(m_screen.x, m_screen.y);
        nv::Calendar::UseSystemClock();
        nv::Time::SetScale(1);
    }

private:
    std::filesystem::path m_assets = nv::Assets::Root();
    std::filesystem::path m_data = nv::Files::DataDirectory();
    glm::ivec2 m_screen{nv::Screen::Width(), nv::Screen::Height()};
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    nv::Log::SetPrintLevel(nv::Log::Level::Warning);
    nv::ExpectedErrors::FailOnOthers();
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
