#pragma once
// Options for running the whole program inside a test: the fixed step, a fixed seed, the
// source tree's data folder and a fresh per-user folder.

#include <string>

#include "frame/App.h"
#include "support/TempDir.h"

inline App::Options HeadlessRun(const TempDir& user, int maxFrames) {
    App::Options options;
    options.fixedStep = true;
    options.seed = 1;
    options.maxFrames = maxFrames;
    options.userDir = user.Path();
    options.baseDir = std::string(LARKSPIRE_SOURCE_DIR) + "/Game/";
    return options;
}
