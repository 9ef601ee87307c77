#pragma once
// Drawing tests share one software-rendered window (the dummy video driver) and start each
// case from a plain 1366 x 768 surface with the default drawing state (not cleared).

#include "platform/Graphics.h"

inline void ResetDrawingSurface() {
    Graphics::SetVirtualResolution(1366, 768);
    Graphics::SetViewport(0, 0, 1366, 768);
    Graphics::SetOrigin(0, 0);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
}
