#pragma once
// The renderer a bench runs on, chosen through SDL's environment before SDL starts:
// "opengl" is OpenGL on the offscreen driver (llvmpipe without a graphics card), anything
// else the software renderer on the dummy driver.

#include <cstdlib>
#include <string>

inline void PickRenderer(const std::string& which) {
    if (which == "opengl") {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_RENDER_DRIVER", "opengl", 1);
    } else {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
    }
}
