// Renders figures headless onto one sheet so they can be looked at: each figure in a row,
// at rest, at two moments of its idle animation and with its turning parts swung (all on
// the left as drawn), then the same mirrored as on the right side of the screen.
//
// Usage: figure_sheet OUT.png FIGURE_FOLDER... [--background R,G,B] [--scale S]
// Run it with SDL_VIDEODRIVER=dummy to stay off the screen.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Window.h"
#include "resources/VectorLoader.h"

namespace {
struct Pose {
    float per;    // idle animation time, or < 0 for none
    float swing;  // degrees added to every turning part, for the mid-motion look
};
const Pose kPoses[] = {{-1, 0}, {0.25f, 0}, {0.75f, 0}, {-1, 6}};

void Swing(TAppVectorObj& fig, float degrees) {
    for (TAppVector* p : fig.AllVectors) {
        // Turning parts stand at their joint (distance 0) under a picture-less joint part.
        if (p->Hook && p->CurrState.Dist == 0 && p->Hook->CurrState.n < 0) p->AddSpecialAngle(degrees);
        // Blink and talk only in the swung pose, one mouth at a time.
        if (p->name == "EYES" || p->name.rfind("LIPS", 0) == 0)
            p->isImageDisabled = degrees == 0 || (p->name != "EYES" && p->name != "LIPSA");
    }
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> folders;
    int br = 120, bg = 150, bb = 120;
    float scale = 1.0f;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--background" && i + 1 < argc) {
            std::sscanf(argv[++i], "%d,%d,%d", &br, &bg, &bb);
        } else if (a == "--scale" && i + 1 < argc) {
            scale = std::strtof(argv[++i], nullptr);
        } else {
            folders.push_back(a);
        }
    }
    if (argc < 3 || folders.empty()) {
        std::fprintf(stderr,
                     "usage: figure_sheet OUT.png FIGURE_FOLDER... [--background R,G,B] [--scale S]\n");
        return 2;
    }
    const int cellW = static_cast<int>(340 * scale), cellH = static_cast<int>(520 * scale);
    const int cols = 2 * static_cast<int>(std::size(kPoses));
    const int w = cellW * cols, h = cellH * static_cast<int>(folders.size());
    if (!Window::Open(w, h, false)) return 1;
    Graphics::SetVirtualResolution(static_cast<float>(w), static_cast<float>(h));
    Graphics::SetViewport(0, 0, w, h);
    Graphics::SetBlend(Blend::Solid);
    Graphics::SetColor(br, bg, bb);
    Graphics::DrawRect(0, 0, static_cast<float>(w), static_cast<float>(h));
    Graphics::SetBlend(Blend::Alpha);
    int row = 0;
    for (const std::string& folder : folders) {
        auto fig = LoadVectorObject(folder);
        if (!fig) {
            std::fprintf(stderr, "%s: no figure\n", folder.c_str());
            ++row;
            continue;
        }
        for (int c = 0; c < cols; ++c) {
            const Pose& pose = kPoses[static_cast<size_t>(c) % std::size(kPoses)];
            fig->SetCurrAnimClear();
            fig->SetCurrStateInd(0);
            if (pose.per >= 0) fig->SetCurrAnimInd(0, pose.per);
            Swing(*fig, pose.swing);
            Graphics::SetColor(255, 255, 255);
            Graphics::SetAlpha(1);
            Graphics::SetRotation(0);
            Graphics::SetScale(scale, scale);
            DrawVectorObject(*fig, cellW * (c + 0.5f), static_cast<float>(cellH * (row + 1) - 8),
                             c >= cols / 2);
            Graphics::SetScale(1, 1);
        }
        ++row;
    }
    Graphics::FinishDrawing();
    const bool ok = Graphics::SavePNG(argv[1], 0, 0, w, h);
    Window::Shutdown();
    return ok ? 0 : 1;
}
