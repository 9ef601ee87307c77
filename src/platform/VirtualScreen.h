#pragma once
// The letterboxed virtual screen: the game's 1024 x 768 area sits 171 units from the left
// of a 1366-unit-wide space, scaled into whatever window or desktop there is.

namespace VirtualFlags {
enum : int { Plain = 0, ClearBorders = 1, Letterbox = 2, WholeScale = 4 };
}

struct VirtualLayout {
    float virtualW = 0, virtualH = 0;  // the drawing space, in virtual units
    float offsetX = 0, offsetY = 0;    // where the content starts in it
    float contentW = 0, contentH = 0;
    int viewX = 0, viewY = 0, viewW = 0, viewH = 0;
};

class VirtualScreen {
  public:
    // The layout for a window of windowW x windowH showing width x height of content.
    static VirtualLayout Compute(int windowW, int windowH, float width, float height, int flags);

    // Fits the content into the current window and applies it to the drawing state.
    // A call with flags 1 keeps the previous mode.
    static void FitVirtualScreen(float width, float height, int flags);
    // The same fit again, for a window whose size changed.
    static void Refit();
    // Origin (x, y) measured from the content's corner.
    static void SetVirtualOrigin(float x, float y);
    // Mouse position in content units (before the wide-screen shift).
    static float VirtualMouseX();
    static float VirtualMouseY();

    static const VirtualLayout& Current();
    // Back to no letterbox offsets, mode 0 and the 4:3 layout (a fresh start in tests).
    static void Reset();
    static int Mode();
    static int BorderR, BorderG, BorderB;
};

// True when the game area must be shifted 171 units right inside a 1366-wide space.
extern bool WideScreen;
