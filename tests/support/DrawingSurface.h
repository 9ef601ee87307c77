#pragma once
// Drawing tests share one software-rendered window (the dummy video driver) per suite and
// start each case from a plain wide surface with the default drawing state (not cleared).

#include <gtest/gtest.h>

#include "core/ScreenGeometry.h"
#include "platform/Graphics.h"
#include "platform/Window.h"

inline void ResetDrawingSurface() {
    using namespace ScreenGeometry;
    Graphics::SetVirtualResolution(kWideWidth, kWideHeight);
    Graphics::SetViewport(0, 0, kWideWidth, kWideHeight);
    Graphics::SetOrigin(0, 0);
    Graphics::SetRotation(0);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
}

// The fixture of a drawing suite: the window for the suite, a reset surface for each case.
// `Base` is another fixture to build on (such as the particle tests' manual clock).
template <class Base = testing::Test>
class DrawingSurface : public Base {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(Window::Open(ScreenGeometry::kWideWidth, ScreenGeometry::kWideHeight, false));
    }
    static void TearDownTestSuite() { Window::Shutdown(); }
    void SetUp() override {
        Base::SetUp();
        ResetDrawingSurface();
    }
};
