// The test program's entry: every test runs headless against the source tree's data.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/AppDirs.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AppDirs::SetBaseDir(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
