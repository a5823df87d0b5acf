#pragma once

#include <string>
#include <vector>

namespace nv {

// An error in the log fails the running test. While one of these lives, it collects them instead.
class ExpectedErrors {
public:
    ExpectedErrors();
    ~ExpectedErrors();
    ExpectedErrors(const ExpectedErrors&) = delete;

    // The errors logged since the last call.
    std::vector<std::string> Take();

    // Makes every other logged error a test failure. The test program's main calls it.
    static void FailOnOthers();

private:
    std::vector<std::string> m_lines;
    ExpectedErrors* m_outer;
};

}  // namespace nv
