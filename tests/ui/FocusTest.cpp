// Where keys and the pad's cross lead between controls: the nearest control that way, Tab
// round the layout order, and which objects are controls at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Clock.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "ui/Focus.h"
#include "ui/NavInput.h"
#include "ui/TAppObj.h"

namespace {
// A control standing on its own box.
class Box : public TAppObj {
  public:
    Box(std::string name, float bx, float by, float bw, float bh) : box_{nullptr, bx, by, bw, bh} {
        Name = std::move(name);
    }
    bool FocusBox(float& bx, float& by, float& bw, float& bh) const override {
        if (!focusable) return false;
        bx = box_.x, by = box_.y, bw = box_.w, bh = box_.h;
        return true;
    }
    bool focusable = true;

  private:
    FocusControl box_;
};

class Window : public TAppObj {
  public:
    bool HidesFocus() const override { return closed; }
    bool closed = true;
};

std::string NameAt(const std::vector<FocusControl>& controls, int i) {
    return i < 0 ? "-" : controls[static_cast<size_t>(i)].obj->Name;
}
}  // namespace

TEST(Focus, ArrowsLeadToTheNearestControlThatWay) {
    // A column of menu buttons, a pair side by side under it, and a wide button at the foot.
    TAppObj root;
    for (auto& b :
         {std::make_shared<Box>("play", 100, 100, 200, 40),
          std::make_shared<Box>("options", 100, 160, 200, 40), std::make_shared<Box>("yes", 60, 240, 120, 40),
          std::make_shared<Box>("no", 220, 240, 120, 40), std::make_shared<Box>("wide", 0, 320, 400, 40)})
        root.AddObject(b);
    const auto controls = Focus::Controls(root);
    ASSERT_EQ(controls.size(), 5u);
    struct Case {
        const char* from;
        int dx, dy;
        const char* to;
    };
    // Names come upper-cased from the tree.
    const Case cases[] = {
        {"PLAY", 0, 1, "OPTIONS"},
        {"OPTIONS", 0, -1, "PLAY"},
        {"PLAY", 0, -1, "-"},
        // The pair's row comes before the wide button straight below; a tie goes to the
        // first in layout order.
        {"OPTIONS", 0, 1, "YES"},
        // Beside comes before below, though the wide button's centre is as near.
        {"YES", 1, 0, "NO"},
        {"NO", -1, 0, "YES"},
        {"NO", 1, 0, "-"},
        {"NO", 0, 1, "WIDE"},
        {"WIDE", 0, -1, "YES"},
        {"NO", 0, -1, "OPTIONS"},
        // Down and to the right, but more ahead than three times aside: still that way.
        {"PLAY", 1, 0, "NO"},
    };
    for (const Case& c : cases) {
        int from = -1;
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i].obj->Name == c.from) from = static_cast<int>(i);
        ASSERT_GE(from, 0) << c.from;
        EXPECT_EQ(NameAt(controls, Focus::Nearest(controls, from, c.dx, c.dy)), c.to)
            << c.from << " (" << c.dx << "," << c.dy << ")";
    }
    // Tab goes round the layout order both ways.
    EXPECT_EQ(NameAt(controls, Focus::Step(controls, 4, 1)), "PLAY");
    EXPECT_EQ(NameAt(controls, Focus::Step(controls, 0, -1)), "WIDE");
    EXPECT_EQ(NameAt(controls, Focus::Step(controls, -1, 1)), "PLAY");
}

TEST(Focus, OnlyShownFocusableObjectsOutsideClosedWindowsAreControls) {
    TAppObj root;
    auto a = std::make_shared<Box>("a", 0, 0, 10, 10);
    auto hidden = std::make_shared<Box>("hidden", 20, 0, 10, 10);
    auto off = std::make_shared<Box>("off", 40, 0, 10, 10);
    auto window = std::make_shared<Window>();
    auto inWindow = std::make_shared<Box>("inwindow", 60, 0, 10, 10);
    auto group = std::make_shared<TAppObj>();
    auto inGroup = std::make_shared<Box>("ingroup", 80, 0, 10, 10);
    root.AddObject(a);
    root.AddObject(hidden);
    root.AddObject(off);
    root.AddObject(window);
    window->AddObject(inWindow);
    root.AddObject(group);
    group->AddObject(inGroup);
    hidden->focusable = false;
    off->Disable();
    group->Disable();
    auto names = [&root] {
        std::string out;
        for (const auto& c : Focus::Controls(root)) out += c.obj->Name + " ";
        return out;
    };
    EXPECT_EQ(names(), "A ");
    window->closed = false;
    group->Enable();
    EXPECT_EQ(names(), "A INWINDOW INGROUP ");
}

class NavInputTest : public testing::Test {
  protected:
    void SetUp() override {
        Clock::UseManual();
        Input::Reset();
        NavInput::Reset();
    }
    void TearDown() override {
        Input::Reset();
        NavInput::Reset();
        Clock::UseSystem();
    }
    // One frame of 16 ms: the events, then the read.
    void Frame() {
        Clock::Advance(16);
        NavInput::Update();
    }
};

TEST_F(NavInputTest, APressActsOnceAndAHeldDirectionRepeatsAfterAPause) {
    Input::OnKey(Key::Down, true);
    Frame();
    EXPECT_TRUE(NavInput::Take(Nav::Down));
    EXPECT_FALSE(NavInput::Take(Nav::Down)) << "taken once";
    EXPECT_EQ(NavInput::Device(), InputDevice::Keys);
    int repeats = 0;
    for (uint64_t ms = 16; ms < NavInput::kRepeatDelayMs; ms += 16) {
        Frame();
        repeats += NavInput::Take(Nav::Down) ? 1 : 0;
    }
    EXPECT_EQ(repeats, 0) << "no repeat before the pause";
    for (int i = 0; i < 20; ++i) {
        Frame();
        repeats += NavInput::Take(Nav::Down) ? 1 : 0;
    }
    EXPECT_GE(repeats, 2);
    EXPECT_LE(repeats, 4) << "about one step per " << NavInput::kRepeatMs << " ms";
    Input::OnKey(Key::Down, false);
    Frame();
    EXPECT_FALSE(NavInput::Peek(Nav::Down));
    // Two quick taps in two frames are two steps.
    for (int i = 0; i < 2; ++i) {
        Input::OnKey(Key::Down, true);
        Input::OnKey(Key::Down, false);
        Frame();
        EXPECT_TRUE(NavInput::Take(Nav::Down)) << "tap " << i;
    }
}

TEST_F(NavInputTest, KeysAndPadButtonsMeanTheSameAndTheMouseTakesOverWhenItMoves) {
    struct Case {
        bool pad;
        int code;
        Nav action;
    };
    const Case cases[] = {
        {false, Key::Return, Nav::Activate}, {false, Key::Space, Nav::Activate},
        {false, Key::Escape, Nav::Back},     {false, Key::Tab, Nav::Next},
        {true, PadButton::A, Nav::Activate}, {true, PadButton::B, Nav::Back},
        {true, PadButton::Start, Nav::Menu}, {true, PadButton::RightShoulder, Nav::PowerNext},
        {true, PadButton::X, Nav::Hint},     {true, PadButton::Up, Nav::Up}};
    for (const Case& c : cases) {
        if (c.pad) {
            Input::OnPadButton(c.code, true);
            Input::OnPadButton(c.code, false);
        } else {
            Input::OnKey(c.code, true);
            Input::OnKey(c.code, false);
        }
        Frame();
        EXPECT_TRUE(NavInput::Take(c.action)) << (c.pad ? "pad " : "key ") << c.code;
        EXPECT_EQ(NavInput::Device(), c.pad ? InputDevice::Pad : InputDevice::Keys);
    }
    Input::OnKey(Key::Space, true);
    Frame();
    EXPECT_TRUE(NavInput::ActivateWasSpace());
    // The stick inside its dead zone is at rest; beyond it, a push.
    Input::OnPadAxis(PadAxis::LeftX, NavInput::kDeadZone * 0.8f);
    Frame();
    EXPECT_FALSE(NavInput::Peek(Nav::Right));
    Input::OnPadAxis(PadAxis::LeftX, 0.9f);
    Frame();
    EXPECT_TRUE(NavInput::Peek(Nav::Right));
    Input::OnMouseMoveVirtual(300, 200);
    Frame();
    EXPECT_EQ(NavInput::Device(), InputDevice::Mouse);
    EXPECT_FALSE(NavInput::ShowsFocus());
}
