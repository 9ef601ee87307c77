// The test program's entry: every test runs headless against the source tree's data.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/AppDirs.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The game picks its language from the desktop's at a first start: the tests speak English
    // whatever the developer's desktop speaks.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
    setenv("LANG", "C.UTF-8", 1);
    AppDirs::SetBaseDir(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/");
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
