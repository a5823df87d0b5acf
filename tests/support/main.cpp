#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "support/ExpectedErrors.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    nv::Log::SetPrintLevel(nv::Log::Level::Warning);
    nv::ExpectedErrors::FailOnOthers();
    return RUN_ALL_TESTS();
}
