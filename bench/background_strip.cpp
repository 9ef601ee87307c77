// Frames of a background's motion, to look at: every `step` frames of `seconds` seconds
// of a background drawn alone are saved as PNGs, and a strip of them side by side can be
// made with any image tool.
//
//   background_strip <out folder> [seconds] [step] [background...] [--whole-frames] [--opengl]
//
// --whole-frames draws pictures' clear parts too, to compare with the frames as drawn;
// --opengl draws with OpenGL offscreen instead of the software renderer.
// Backgrounds are folder names under Game/gfx/backgrounds/ (all seven by default).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BackgroundFrames.h"
#include "BenchRenderer.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: background_strip <out folder> [seconds] [step] [background...]\n");
        return 2;
    }
    const std::string out = argv[1];
    const int seconds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const int step = argc > 3 ? std::max(1, std::atoi(argv[3])) : 60;
    std::vector<std::string> folders;
    bool whole = false;
    std::string renderer = "software";
    for (int i = 4; i < argc; ++i) {
        if (std::string(argv[i]) == "--whole-frames") {
            whole = true;
        } else if (std::string(argv[i]) == "--opengl") {
            renderer = "opengl";
        } else {
            folders.push_back(argv[i]);
        }
    }
    if (folders.empty()) folders = BackgroundFolders();
    PickRenderer(renderer);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!OpenForBackgrounds(std::string(LARKSPIRE_SOURCE_DIR) + "/Game/")) return 1;
    if (whole) Graphics::SetTrimClearMargins(false);
    std::filesystem::create_directories(out);
    int failed = 0;
    for (const std::string& folder : folders) {
        const bool ok = RunBackground(folder, seconds * 60, [&](int i) {
            if ((i + 1) % step != 0) return;
            char name[64];
            std::snprintf(name, sizeof name, "-%05d.png", i + 1);
            Graphics::FinishDrawing();
            const int w = Graphics::Target() ? Graphics::TargetWidth() : Window::Width();
            const int h = Graphics::Target() ? Graphics::TargetHeight() : Window::Height();
            Graphics::SavePNG(out + "/" + folder + name, 0, 0, w, h);
        });
        if (!ok) {
            std::fprintf(stderr, "%s: nothing to draw\n", folder.c_str());
            failed = 1;
        }
    }
    Window::Shutdown();
    return failed;
}
