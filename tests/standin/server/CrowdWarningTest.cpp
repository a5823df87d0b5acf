// A line that strangers can make the server say as often as they like is said once a minute at most, with the
// count of those left unsaid as that minute ends, and at the stop: none goes uncounted.

#include <mutex>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "standin/server/CrowdWarning.h"

namespace nv::standin {
namespace {

class CrowdWarningTest : public testing::Test {
protected:
    CrowdWarningTest()
        : m_listener(Log::AddListener([this](Log::Level, const std::string& line) {
              const std::scoped_lock lock(m_mutex);
              if (line.starts_with("crowd:")) m_lines.push_back(line);
          })) {}
    ~CrowdWarningTest() override { Log::RemoveListener(m_listener); }

    std::vector<std::string> Lines() {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_lines, {});
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
    int m_listener;
};

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(CrowdWarningTest, TheCountOfWhatWasLeftUnsaidIsSaidAsItsMinuteEndsAndAtTheStop) {
    const auto began = CrowdWarning::Clock::now();
    {
        CrowdWarning warning("crowd: a peer refused");
        for (const char* peer : {"a", "b", "c"}) warning.Say(peer);
        EXPECT_THAT(Lines(), ElementsAre("crowd: a peer refused: a"));
        CrowdWarning::EndMinutes(began + CrowdWarning::kQuiet / 2);
        EXPECT_THAT(Lines(), IsEmpty()) << "its minute goes on";
        CrowdWarning::EndMinutes(began + CrowdWarning::kQuiet + std::chrono::seconds(1));
        EXPECT_THAT(Lines(),
                    ElementsAre("crowd: a peer refused (2 times more in the minute that ends now, unsaid)"));
        CrowdWarning::EndMinutes(began + 3 * CrowdWarning::kQuiet);
        EXPECT_THAT(Lines(), IsEmpty()) << "nothing more was left unsaid";
        // Its next minute has begun: this one is counted, and said as the warning goes with the server.
        warning.Say("d");
        EXPECT_THAT(Lines(), IsEmpty());
    }
    EXPECT_THAT(Lines(), ElementsAre("crowd: a peer refused (1 times more before the stop, unsaid)"));
    {
        CrowdWarning quiet("crowd: said once");
        quiet.Say();
    }
    EXPECT_THAT(Lines(), ElementsAre("crowd: said once")) << "nothing was left unsaid at its stop";
}

}  // namespace
}  // namespace nv::standin
