/*
 * Tests the frame loop's handling of screens and pop-ups without a window. The Screens fixture
 * resets the shared Control, Input and VirtualScreen state, makes a "Board" probe the start screen
 * and runs frames through Frame, which follows the main loop's order: queued changes, begin,
 * update, optional draw, input, end. Probe and PopUpProbe append one line per callback to their
 * own log, so a test can see which object was updated, drawn, prepared, left, shown or hidden.
 * Hooks run actions inside the update or input step. The Buttons fixture reuses this setup to feed
 * scripted mouse samples to buttons on the current screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/FrameStep.h"
#include "frame/Control.h"
#include "frame/TCrosser.h"
#include "frame/TOlympPopUp.h"
#include "platform/Input.h"
#include "platform/VirtualScreen.h"
#include "ui/TMouse.h"
#include "ui/TUIImage.h"
#include "ui/TUIText.h"

namespace {
// A screen or pop-up that records what happened to it, and can be told what to do when
// it is updated or given input.
template <class Base>
class Probe : public Base {
  public:
    // The line is logged before the hook runs, so a hook that hides or crosses away still leaves
    // "update <Name>" in the log for the frame it acted in.
    void OnUpdate() override {
        log.push_back("update " + this->Name);
        if (onUpdate) onUpdate();
    }
    void OnDraw() override { log.push_back("draw " + this->Name); }
    void OnPrepare() override { log.push_back("prepare " + this->Name); }
    void OnLeave() override { log.push_back("leave " + this->Name); }
    // This is the input step. Tests count "input <Name>" entries to learn whether an object
    // received input in a given frame.
    void Interface() override {
        log.push_back("input " + this->Name);
        if (onInput) onInput();
    }
    // Entries are in call order, each written as "<callback> <Name>". Tests compare the whole log
    // or count single entries.
    std::vector<std::string> log;
    // Both hooks are empty unless a test sets them. Setting one back to nullptr stops the action
    // from the next frame on.
    std::function<void()> onUpdate, onInput;
};

// Also logs show and hide, so a test can check that each happens exactly once even when it is
// asked for twice.
template <class Base>
class PopUpProbe : public Probe<Base> {
  public:
    void OnShow() override { this->log.push_back("show " + this->Name); }
    void OnHide() override { this->log.push_back("hide " + this->Name); }
};

class Screens : public testing::Test {
  protected:
    // Every reset here clears global state that another test could have left behind. SideCounter
    // starts at 0 so the first sliding pop-up always enters from the first side in the starts
    // table. With Delta at 1, each frame is one fixed time step and frame counts are repeatable.
    void SetUp() override {
        Control::Reset();
        Input::Reset();
        WideScreen = false;
        VirtualScreen::Reset();
        Delta = 1;
        TOlympPopUp::SideCounter() = 0;
        // Board (id 1) is current from the start; Menu (id 2) is only ever reached through a
        // transition.
        screen_ = Make<Probe<TScreen>>(1, "Board");
        other_ = Make<Probe<TScreen>>(2, "Menu");
        Control::SetStartScreen(screen_);
    }
    void TearDown() override { Control::Reset(); }

    // Every test object is built here, so Name is always set for the probe logs.
    template <class T>
    std::shared_ptr<T> Make(int id, const std::string& name) {
        auto s = std::make_shared<T>();
        s->Init(id, name, true);
        return s;
    }
    // One frame of the main loop without the window: the waiting changes, update, input.
    void Frame(bool draw = false) {
        // Shows, hides and transitions requested during the previous frame take effect only here.
        // Anything asked for inside an update or input is therefore seen from the next frame on,
        // and several tests below rely on this.
        Control::ApplyChanges();
        Delta = 1;  // after the changes: a transition's switch flushes the frame time
        Control::BeginFrame();
        Control::CurrScreen()->Update();
        if (draw) Control::CurrScreen()->Draw();
        // Input comes after update and draw, in the same frame.
        Control::Interface();
        Control::EndFrame();
    }

    std::shared_ptr<Probe<TScreen>> screen_, other_;
};

// The pop-up takes both the update and the input, so over 30 frames A logs 30 × 2 = 60 entries and
// Board logs none. After Hide, one frame lowers the shade by 0.05 (1 to 0.95 at Delta 1), and
// Board takes input again in that same frame.
TEST_F(Screens, APopUpShadesAndFreezesTheScreenBeneath) {
    auto a = Make<Probe<TPopUp>>(101, "A");
    a->Show();
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FLOAT_EQ(screen_->PopUpFade, 1);
    EXPECT_TRUE(screen_->log.empty());  // neither updated nor given input
    EXPECT_EQ(a->log.size(), 60u);
    a->Hide();
    Frame();
    EXPECT_NEAR(screen_->PopUpFade, 0.95f, 1e-5);
    EXPECT_EQ(screen_->log.back(), "input Board");
}

// A plain TPopUp made with id 110 and name "Tutorial" is expected to leave PopUpFade at 0 after 10
// frames.
TEST_F(Screens, ATutorialTipAloneDoesNotDarkenTheScreen) {
    auto tip = Make<TPopUp>(110, "Tutorial");
    tip->Show();
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(screen_->PopUpFade, 0);
}

// Only the top of the stack runs: A and B log nothing while C is above them. After C hides, B gets
// one update and one input in the next frame, C is left disabled and two pop-ups stay listed.
TEST_F(Screens, HidingTheTopOfThreeLeavesTheSecondOnTop) {
    auto a = Make<Probe<TPopUp>>(101, "A");
    auto b = Make<Probe<TPopUp>>(102, "B");
    auto c = Make<Probe<TPopUp>>(103, "C");
    a->Show();
    b->Show();
    c->Show();
    Frame();
    EXPECT_TRUE(a->log.empty());
    EXPECT_TRUE(b->log.empty());
    c->Hide();
    Frame();
    EXPECT_EQ(b->log, (std::vector<std::string>{"update B", "input B"}));
    EXPECT_EQ(c->isEnabled, 0);
    EXPECT_EQ(screen_->ShowedPopUps.size(), 2u);
}

// Each GoShow places CenterPoint off the 1366×768 space on the side the shared counter picks next:
// above (y −768), right (x 1366), below (y 768), then left (x −1366).
TEST_F(Screens, SlidingPopUpsComeFromEachSideInTurnAndTakeNoInputWhileSliding) {
    std::vector<std::shared_ptr<Probe<TOlympPopUp>>> pops;
    for (int i = 0; i < 4; ++i) pops.push_back(Make<Probe<TOlympPopUp>>(101 + i, "S" + std::to_string(i)));
    const float starts[4][2] = {{0, -768}, {1366, 0}, {0, 768}, {-1366, 0}};
    for (int i = 0; i < 4; ++i) {
        pops[i]->GoShow();
        EXPECT_FLOAT_EQ(pops[i]->CenterPoint->Dim.x, starts[i][0]) << i;
        EXPECT_FLOAT_EQ(pops[i]->CenterPoint->Dim.y, starts[i][1]) << i;
        pops[i]->Hide();
    }
    auto p = pops[0];
    p->GoShow();
    int framesLocked = 0;
    // The cap of 100 ends the loop if isLocked never clears. While locked, the pop-up must log no
    // input.
    while (p->isLocked && framesLocked < 100) {
        Frame();
        ++framesLocked;
        if (p->isLocked) {
            EXPECT_EQ(std::count(p->log.begin(), p->log.end(), "input S0"), 0);
        }
    }
    // 40 frames of sliding at the default speed, and one more to see it arrive.
    EXPECT_NEAR(framesLocked, 41, 1);
    EXPECT_FLOAT_EQ(p->CenterPoint->Dim.y, 0);
    Frame();
    // The frame after it arrives is the first in which the pop-up takes input.
    EXPECT_EQ(p->log.back(), "input S0");
}

// CrossToScreen makes the Crosser current at once. A second request while one is running is
// dropped, so switched ends at 1, not 101. With the Crosser current, Board gets no update or
// input, only its leave. Menu's first entry is its prepare, before any update.
TEST_F(Screens, TheTransitionSwitchesBehindTheClosedIrisAndFinishesOnTheNewScreen) {
    screen_->log.clear();
    int switched = 0;
    CrossToScreen(other_, [&] { ++switched; });
    CrossToScreen(screen_, [&] { switched += 100; });  // ignored while one runs
    EXPECT_EQ(Control::CurrScreen(), Crosser());
    int frames = 0;
    while (Control::CurrScreen() == Crosser() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(Control::CurrScreen(), other_);
    EXPECT_EQ(screen_->log, (std::vector<std::string>{"leave Board"}));
    ASSERT_FALSE(other_->log.empty());
    EXPECT_EQ(other_->log.front(), "prepare Menu");
    // 50 frames closing, 50 opening, and the frame that begins on the new screen.
    EXPECT_NEAR(frames, 101, 2);
}

// DontUseLeaveThisTime = 1 skips OnLeave once and is then reset to 0. Making Menu the start screen
// while pop is shown puts pop on Menu's list. The NoPrepare transition then arrives at Menu with
// that list intact and without calling OnPrepare.
TEST_F(Screens, LeaveCanBeSkippedOnceAndNoPrepareKeepsTheNewScreenAsItWas) {
    screen_->DontUseLeaveThisTime = 1;
    auto pop = Make<TPopUp>(101, "Kept");
    Control::SetStartScreen(other_);
    pop->Show();
    Control::SetStartScreen(screen_);
    CrossToScreenNoPrepare(other_);
    for (int i = 0; i < 200 && Control::CurrScreen() == Crosser(); ++i) Frame();
    EXPECT_TRUE(screen_->log.empty());
    EXPECT_EQ(screen_->DontUseLeaveThisTime, 0);
    EXPECT_EQ(std::count(other_->log.begin(), other_->log.end(), "prepare Menu"), 0);
    EXPECT_EQ(other_->ShowedPopUps.size(), 1u);
}

// B asks to hide, twice, during its own update. In that frame it stays listed but is not drawn,
// neither pop-up takes input, and A, no longer under a visible top, is only drawn. The hide is
// applied next frame, once: one "hide B", B disabled, and A on top takes input.
TEST_F(Screens, APopUpThatHidesItselfDuringItsUpdateLeavesOnceAtTheEndOfTheFrame) {
    auto a = Make<PopUpProbe<TPopUp>>(101, "A");
    auto b = Make<PopUpProbe<TPopUp>>(102, "B");
    a->Show();
    b->Show();
    a->log.clear();
    b->log.clear();
    b->onUpdate = [&] {
        b->Hide();
        b->Hide();
    };
    Frame(true);
    // Still listed while the frame runs, but no longer drawn, and nobody takes input.
    EXPECT_EQ(screen_->ShowedPopUps.size(), 2u);
    EXPECT_EQ(b->log, (std::vector<std::string>{"update B"}));
    EXPECT_EQ(a->log, (std::vector<std::string>{"draw A"}));
    b->onUpdate = nullptr;
    Frame(true);
    EXPECT_EQ(std::count(b->log.begin(), b->log.end(), "hide B"), 1);
    EXPECT_EQ(b->isEnabled, 0);
    ASSERT_EQ(screen_->ShowedPopUps.size(), 1u);
    EXPECT_EQ(a->log.back(), "input A");
}

// A disabled pop-up asked to Show in both the update and the input of one frame appears nowhere in
// that frame. In the next frame it is listed once and, within that frame, is shown, updated, drawn
// and given input in that order.
TEST_F(Screens, APopUpShownTwiceDuringAFrameOpensOnceFromTheNext) {
    auto a = Make<PopUpProbe<TPopUp>>(101, "A");
    a->Disable();
    screen_->onUpdate = [&] { a->Show(); };
    screen_->onInput = [&] { a->Show(); };
    Frame(true);
    EXPECT_TRUE(screen_->ShowedPopUps.empty());
    EXPECT_TRUE(a->log.empty());
    screen_->onUpdate = screen_->onInput = nullptr;
    Frame(true);
    EXPECT_EQ(screen_->ShowedPopUps.size(), 1u);
    EXPECT_EQ(a->log, (std::vector<std::string>{"show A", "update A", "draw A", "input A"}));
}

// Crossing inside the update leaves Board current for the rest of the frame and gives it no input.
// The next frame starts the first requested transition (NewScreen is Menu). Over the whole run
// Board is left once and Menu prepared once.
TEST_F(Screens, AScreenThatCrossesAwayDuringItsUpdateTakesNoMoreInputAndTheFirstTransitionWins) {
    int switched = 0;
    screen_->onUpdate = [&] {
        CrossToScreen(other_, [&] { ++switched; });
        CrossToScreen(screen_, [&] { switched += 100; });
    };
    Frame();
    EXPECT_EQ(Control::CurrScreen(), screen_);
    EXPECT_EQ(screen_->log, (std::vector<std::string>{"update Board"}));
    screen_->onUpdate = nullptr;
    Frame();
    EXPECT_EQ(Control::CurrScreen(), Crosser());
    EXPECT_EQ(Crosser()->NewScreen, other_);
    for (int i = 0; i < 200 && Control::CurrScreen() == Crosser(); ++i) Frame();
    EXPECT_EQ(Control::CurrScreen(), other_);
    EXPECT_EQ(switched, 1);
    EXPECT_EQ(std::count(screen_->log.begin(), screen_->log.end(), "leave Board"), 1);
    EXPECT_EQ(std::count(other_->log.begin(), other_->log.end(), "prepare Menu"), 1);
}

// A hide and a crossing requested in the same input step both wait for the next frame. There they
// are applied together: the Crosser is current, Board's list is empty, the menu is hidden once,
// and Board is the screen being left.
TEST_F(Screens, APopUpThatHidesAndCrossesAwayDuringItsInputLeavesWithItsScreen) {
    auto menu = Make<PopUpProbe<TOlympPopUp>>(111, "InGameMenu");
    menu->Show();
    menu->onInput = [&] {
        menu->Hide();
        CrossToScreen(other_);
    };
    Frame();
    EXPECT_EQ(Control::CurrScreen(), screen_);
    EXPECT_EQ(screen_->ShowedPopUps.size(), 1u);
    menu->onInput = nullptr;
    Frame();
    EXPECT_EQ(Control::CurrScreen(), Crosser());
    EXPECT_TRUE(screen_->ShowedPopUps.empty());
    EXPECT_EQ(std::count(menu->log.begin(), menu->log.end(), "hide InGameMenu"), 1);
    EXPECT_EQ(Crosser()->OldScreen, screen_);
}

TEST_F(Screens, ASlidingPopUpLeavesAtTheEndOfTheFrameItsSlideEnds) {
    auto p = Make<PopUpProbe<TOlympPopUp>>(101, "S");
    p->GoShow();
    // 50 frames are more than the roughly 41 that the slide in takes at this speed.
    for (int i = 0; i < 50; ++i) Frame();
    p->log.clear();
    p->GoHide();
    int frames = 0;
    // While sliding out, the pop-up stays listed and takes no input. The screen beneath stays
    // frozen until the pop-up is gone. The cap of 100 ends the loop if it never leaves.
    while (!screen_->ShowedPopUps.empty() && frames < 100) {
        Frame();
        ++frames;
        // Neither the sliding pop-up nor the screen beneath takes a click on the way out.
        EXPECT_EQ(std::count(p->log.begin(), p->log.end(), "input S"), 0);
        if (!screen_->ShowedPopUps.empty()) {
            EXPECT_TRUE(screen_->log.empty());
        }
    }
    // 40 frames of sliding, one to see it arrive, and the next begins without it.
    EXPECT_NEAR(frames, 42, 1);
    EXPECT_EQ(std::count(p->log.begin(), p->log.end(), "hide S"), 1);
    EXPECT_EQ(p->isLocked, 0);
    EXPECT_EQ(screen_->log.back(), "input Board");
}

// Buttons driven by scripted mouse input through the frame's mouse sample.
class Buttons : public Screens {
  protected:
    // The pointer moves in virtual coordinates and button 1 is set, then one mouse sample is taken
    // and only the current screen's Update runs. No queued changes are applied and no input step
    // runs.
    void Point(float x, float y, bool down) {
        Input::OnMouseMoveVirtual(x, y);
        Input::OnMouseButton(1, down);
        Mouse.update();
        Control::CurrScreen()->Update();
    }
};

TEST_F(Buttons, AClickIsAPressAndAReleaseInsideTheSameButton) {
    // The button covers x 100–150 and y 100–120, so (110,110) and (120,105) are inside and
    // (300,300) is outside.
    auto button = std::make_shared<TUILightButton>();
    button->SetXY(100, 100);
    button->SetWH(50, 20);
    screen_->AddObject(button);
    struct Step {
        float x, y;
        bool down;
        int pressed, over;
    };
    // A release counts as a press only after a press that began inside, and the release must be
    // inside too. Leaving and coming back still counts (third script). A press that began outside
    // never counts, though the pointer reads as over (fourth script).
    const std::vector<std::vector<Step>> scripts = {
        // Over it, pressed (held from now on, so no longer "over"), released inside.
        {{110, 110, false, 0, 1}, {110, 110, true, 0, 1}, {110, 110, false, 1, 0}},
        {{110, 110, true, 0, 1}, {300, 300, true, 0, 0}, {300, 300, false, 0, 0}},  // slid off
        {{110, 110, true, 0, 1}, {300, 300, true, 0, 0}, {120, 105, false, 1, 0}},  // came back
        {{300, 300, true, 0, 0}, {110, 110, true, 0, 1}, {110, 110, false, 0, 1}},  // pressed outside
    };
    for (size_t s = 0; s < scripts.size(); ++s) {
        // Each script starts with the button up at (0,0) and a cleared button, so no state carries
        // over from the previous script.
        Point(0, 0, false);
        button->Clear();
        for (size_t i = 0; i < scripts[s].size(); ++i) {
            const Step& st = scripts[s][i];
            Point(st.x, st.y, st.down);
            EXPECT_EQ(button->isPressed, st.pressed) << "script " << s << " step " << i;
            EXPECT_EQ(button->isOver, st.over) << "script " << s << " step " << i;
        }
    }
    // The press lasts one update.
    Point(110, 110, false);
    EXPECT_EQ(button->isPressed, 0);
}

// An alpha-sensitive button under a parent at alpha 0.5 ignores a full press and release. A
// deactivated text button is not over under the pointer, and its expected CurrState is 3.
TEST_F(Buttons, FadingButtonsAndInactiveTextButtonsIgnoreThePointer) {
    auto parent = NewAppObj("Fader", 0, 0, screen_.get());
    auto button = std::make_shared<TUILightButton>();
    button->SetWH(50, 20);
    button->isAlphaSensitive = 1;
    parent->AddObject(button);
    parent->SetA(0.5f);
    Point(10, 10, true);
    Point(10, 10, false);
    EXPECT_EQ(button->isPressed, 0);

    auto text = std::make_shared<TUITextButton>();
    text->SetWH(50, 20);
    screen_->AddObject(text);
    text->Deactivate();
    Point(10, 10, false);
    EXPECT_EQ(text->isOver, 0);
    EXPECT_EQ(text->CurrState, 3);
}

// Thirty updates with the pointer held over the button bring o to 1. One press and release brings
// it to 0.
TEST_F(Buttons, ALightButtonGlowsUnderThePointerAndGoesDarkWhenClicked) {
    auto button = std::make_shared<TUILightButton>();
    button->SetWH(50, 20);
    screen_->AddObject(button);
    for (int i = 0; i < 30; ++i) Point(10, 10, false);
    EXPECT_FLOAT_EQ(button->o, 1);
    Point(10, 10, true);
    Point(10, 10, false);
    EXPECT_FLOAT_EQ(button->o, 0);
}
}  // namespace
