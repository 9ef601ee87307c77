/*
 * Checks how TMouse turns the platform input's events into one sample per update: presses, held
 * buttons, position, movement and wheel. Events are fed through Input's virtual-screen calls. Each
 * test starts and ends with Input reset and the global WideScreen flag off, since both are shared
 * by every test in the program.
 */
#include <gtest/gtest.h>

#include "platform/Input.h"
#include "platform/VirtualScreen.h"
#include "ui/TDim.h"
#include "ui/TMouse.h"

namespace {

class MouseSampling : public testing::Test {
  protected:
    void SetUp() override {
        Input::Reset();
        WideScreen = false;
        mouse = TMouse();
    }
    void TearDown() override {
        Input::Reset();
        WideScreen = false;
    }
    TMouse mouse;
};

TEST_F(MouseSampling, ClicksLastOneSampleAndHeldButtonsStay) {
    Input::OnMouseMoveVirtual(300, 200);
    Input::OnMouseButton(1, true);
    Input::OnMouseButton(3, true);
    // Button 3 is read as the middle button here; it goes down and up before any sample, and its
    // click must still be seen.
    Input::OnMouseButton(3, false);
    mouse.update();
    EXPECT_EQ(mouse.leftPressed, 1);
    EXPECT_EQ(mouse.leftHolded, 1);
    EXPECT_EQ(mouse.midPressed, 1);
    // Pressed and released before the sample: held for this sample, so widgets see a click.
    EXPECT_EQ(mouse.midHolded, 1);
    EXPECT_EQ(mouse.rightPressed, 0);

    // The platform's hits were read and cleared by the first sample; the quick click is
    // released from the next frame's events on.
    Input::BeginFrame();
    mouse.update();
    EXPECT_EQ(mouse.leftPressed, 0);
    EXPECT_EQ(mouse.midPressed, 0);
    EXPECT_EQ(mouse.leftHolded, 1);
    EXPECT_EQ(mouse.midHolded, 0);

    Input::OnMouseButton(1, false);
    mouse.update();
    EXPECT_EQ(mouse.leftHolded, 0);
}

TEST_F(MouseSampling, PositionIsInGameAreaUnitsWithTheWideShift) {
    struct Case {
        bool wide;
        float virtualX;
        float x;
    };
    // In wide mode x moves left by 171 units: virtual 171 becomes 0 and 1195 becomes 1024; narrow
    // mode leaves x as it is.
    const Case cases[] = {{false, 171, 171}, {true, 171, 0}, {true, 0, -171}, {true, 1195, 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wide " << c.wide << " x " << c.virtualX);
        WideScreen = c.wide;
        Input::OnMouseMoveVirtual(c.virtualX, 50);
        mouse.update();
        EXPECT_FLOAT_EQ(mouse.x, c.x);
        EXPECT_FLOAT_EQ(mouse.y, 50);
    }
}

TEST_F(MouseSampling, MovementAndWheelAreChangesSinceTheLastSample) {
    Input::OnMouseMoveVirtual(100, 100);
    mouse.update();
    Input::OnMouseMoveVirtual(110, 95);
    Input::OnMouseWheel(2);
    mouse.update();
    EXPECT_FLOAT_EQ(mouse.vx, 10);
    EXPECT_FLOAT_EQ(mouse.vy, -5);
    EXPECT_FLOAT_EQ(mouse.vz, 2);
    // With no new events the next sample reports no movement and no wheel, so the changes are not
    // carried over between samples.
    mouse.update();
    EXPECT_FLOAT_EQ(mouse.vx, 0);
    EXPECT_FLOAT_EQ(mouse.vz, 0);
}

TEST_F(MouseSampling, HitTestsIncludeBothEdges) {
    struct Case {
        float x, y;
        int inside;
    };
    // The rectangle at 10, 10 of size 5 spans 10 to 15 on both axes, both ends included, so 15 is
    // inside while 15.5 and 15.01 are not.
    const Case cases[] = {{15, 15, 1}, {10, 10, 1}, {15.5f, 15, 0}, {9.9f, 12, 0}, {12, 15.01f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        mouse.x = c.x;
        mouse.y = c.y;
        EXPECT_EQ(mouse.inRect(10, 10, 5, 5), c.inside);
        EXPECT_EQ(mouse.inDim(NewDim(10, 10, 5, 5)), c.inside);
    }
}

TEST_F(MouseSampling, ClearHidesTheClickAndThePointerUntilTheNextSample) {
    Input::OnMouseMoveVirtual(500, 400);
    Input::OnMouseButton(1, true);
    mouse.update();
    mouse.clear();
    EXPECT_EQ(mouse.leftPressed, 0);
    EXPECT_EQ(mouse.leftHolded, 0);
    EXPECT_EQ(mouse.inRect(0, 0, 1024, 768), 0);
    // After clear the pointer reads -1000, so no hit test on the screen succeeds until update
    // reads the real position again.
    EXPECT_EQ(mouse.GetX(), -1000);
    mouse.update();
    EXPECT_EQ(mouse.inRect(0, 0, 1024, 768), 1);
    EXPECT_EQ(mouse.leftPressed, 0);  // the click was used up
}

TEST_F(MouseSampling, WholeNumbersTruncateTowardZero) {
    mouse.x = -3.7f;
    mouse.y = 12.9f;
    // -3.7 gives -3, not -4: the conversion truncates instead of rounding down.
    EXPECT_EQ(mouse.GetX(), -3);
    EXPECT_EQ(mouse.GetY(), 12);
}

}  // namespace
