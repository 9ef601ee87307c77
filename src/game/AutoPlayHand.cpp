/*
 * Turns the goals handed to the hand into one key, pad button or stick push per call of Step,
 * letting go of it on the following call. Press goals walk the owner's focus controls by a
 * breadth-first search over Focus::Nearest moves. Swap and aim goals walk the board cursor by a
 * breadth-first search over BoardCursor::Move. Every goal but Act shares waited_ as a step count
 * capped by kHandMaxSteps, and fails with a reason once the cap passes or the target cannot be
 * reached. Each key, button and axis pushed is recorded so that Release undoes exactly those.
 */
#include "game/AutoPlayHand.h"

#include <deque>

#include "frame/TScreen.h"
#include "match3/TM3Level.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/VirtualPad.h"
#include "play/BoardCursor.h"
#include "play/TMainGame.h"
#include "ui/Focus.h"

namespace {
// A goal that takes longer than this many steps is not getting anywhere.
constexpr int kHandMaxSteps = 240;
// Up, down, left, right as {dx, dy}; the index into this table is the first move that FirstStep
// and StepCursor remember for each node.
constexpr int kHandDirs[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
}  // namespace

// The virtual pad goes away with the hand; Unplug does nothing when it was never attached.
AutoPlayHand::~AutoPlayHand() {
    Unplug();
}

// Only the pad hand needs a device, so keys and mouse report success at once, and a pad already
// plugged is not attached a second time.
bool AutoPlayHand::Plug() {
    if (hand_ != CommandLine::Hand::Pad || plugged_) return true;
    plugged_ = VirtualPad::Attach();
    return plugged_;
}

void AutoPlayHand::Unplug() {
    if (!plugged_) return;
    VirtualPad::Detach();
    plugged_ = false;
}

void AutoPlayHand::Cancel() {
    kind_ = Goal::None;
}

// waited_ restarts so the step cap counts from this goal.
void AutoPlayHand::Press(TScreen& owner, TAppObj& control) {
    kind_ = Goal::Press;
    owner_ = &owner;
    control_ = &control;
    waited_ = 0;
}

void AutoPlayHand::Act(Nav action) {
    kind_ = Goal::Act;
    action_ = action;
}

void AutoPlayHand::Swap(TMainGame& game, int r1, int c1, int r2, int c2) {
    kind_ = Goal::Swap;
    game_ = &game;
    r1_ = r1;
    c1_ = c1;
    r2_ = r2;
    c2_ = c2;
    phase_ = 0;
    waited_ = 0;
}

void AutoPlayHand::PowerUp(TMainGame& game, int slot, int row, int col) {
    kind_ = Goal::Slot;
    game_ = &game;
    slot_ = slot;
    r1_ = row;
    c1_ = col;
    waited_ = 0;
}

// The key goes down now; the next Step sends its key-up through Release.
void AutoPlayHand::TapKey(int key) {
    Input::OnKey(key, true);
    heldKeys_.push_back(key);
    held_ = true;
}

// With keys, only Activate, Back, Menu and Next press anything; with the pad, Next and any action
// outside the switch return without holding anything.
void AutoPlayHand::Tap(Nav action) {
    if (hand_ == CommandLine::Hand::Keys) {
        switch (action) {
            case Nav::Activate:
                TapKey(Key::Return);
                break;
            case Nav::Back:
            case Nav::Menu:
                TapKey(Key::Escape);
                break;
            case Nav::Next:
                TapKey(Key::Tab);
                break;
            default:
                break;
        }
        return;
    }
    int button = -1;
    switch (action) {
        case Nav::Activate:
            button = PadButton::A;
            break;
        case Nav::Back:
            button = PadButton::B;
            break;
        case Nav::Menu:
            button = PadButton::Start;
            break;
        case Nav::PowerNext:
            button = PadButton::RightShoulder;
            break;
        case Nav::PowerPrev:
            button = PadButton::LeftShoulder;
            break;
        case Nav::Hint:
            button = PadButton::X;
            break;
        default:
            return;
    }
    VirtualPad::SetButton(button, true);
    heldButtons_.push_back(button);
    held_ = true;
}

// Keys check dy first, so a push with both dx and dy set becomes up or down, and (0, 0) becomes
// Right. The stick sets one axis to the unit value, for example (-1, 0) sets LeftX to -1, and
// Release brings it back to 0.
void AutoPlayHand::TapDirection(int dx, int dy, bool stick) {
    if (hand_ == CommandLine::Hand::Keys) {
        TapKey(dy < 0 ? Key::Up : dy > 0 ? Key::Down : dx < 0 ? Key::Left : Key::Right);
        return;
    }
    if (stick) {
        const int axis = dx != 0 ? PadAxis::LeftX : PadAxis::LeftY;
        VirtualPad::SetAxis(axis, static_cast<float>(dx != 0 ? dx : dy));
        heldAxes_.push_back(axis);
    } else {
        const int button = dy < 0   ? PadButton::Up
                           : dy > 0 ? PadButton::Down
                           : dx < 0 ? PadButton::Left
                                    : PadButton::Right;
        VirtualPad::SetButton(button, true);
        heldButtons_.push_back(button);
    }
    held_ = true;
}

void AutoPlayHand::Release() {
    for (int key : heldKeys_) Input::OnKey(key, false);
    for (int button : heldButtons_) VirtualPad::SetButton(button, false);
    for (int axis : heldAxes_) VirtualPad::SetAxis(axis, 0);
    heldKeys_.clear();
    heldButtons_.clear();
    heldAxes_.clear();
    held_ = false;
}

// first[i] holds the direction index of the opening move on the path that reached control i, or -1
// while i is unvisited. from itself is never enqueued, so from == to yields false. Each node
// inherits its parent's opening move. For example, up from 0 reaches 2, then right from 2 reaches
// 5 == to: first[2] = first[5] = 0, so dir is {0, -1}.
bool AutoPlayHand::FirstStep(TScreen& owner, int from, int to, Dir& dir) const {
    const auto controls = Focus::Controls(owner.FocusRoot());
    const int n = static_cast<int>(controls.size());
    if (from < 0 || to < 0 || from >= n || to >= n) return false;
    // Breadth first over the moves the screen makes itself, remembering each node's first move.
    std::vector<int> first(static_cast<size_t>(n), -1);
    std::deque<int> queue;
    for (int d = 0; d < 4; ++d) {
        const int next = Focus::Nearest(controls, from, kHandDirs[d][0], kHandDirs[d][1]);
        if (next >= 0 && next != from && first[static_cast<size_t>(next)] < 0) {
            first[static_cast<size_t>(next)] = d;
            queue.push_back(next);
        }
    }
    while (!queue.empty()) {
        const int at = queue.front();
        queue.pop_front();
        if (at == to) {
            dir = {kHandDirs[first[static_cast<size_t>(at)]][0],
                   kHandDirs[first[static_cast<size_t>(at)]][1]};
            return true;
        }
        for (int d = 0; d < 4; ++d) {
            const int next = Focus::Nearest(controls, at, kHandDirs[d][0], kHandDirs[d][1]);
            if (next >= 0 && next != from && first[static_cast<size_t>(next)] < 0) {
                first[static_cast<size_t>(next)] = first[static_cast<size_t>(at)];
                queue.push_back(next);
            }
        }
    }
    return false;
}

// One call is one frame. The cap counts frames while the control is still missing, so a control
// that never appears also ends in an error.
bool AutoPlayHand::StepPress(std::string& error) {
    TScreen& owner = *owner_;
    const auto controls = Focus::Controls(owner.FocusRoot());
    const int target = Focus::IndexOf(controls, control_);
    if (++waited_ > kHandMaxSteps) {
        error = "the hand could not press " + control_->Name + " on " + owner.Name;
        return false;
    }
    // Still sliding or fading in: not a control yet.
    if (target < 0) return true;
    // Where the walk starts: the focused control, else the screen's opening focus, else the first
    // control.
    int at = Focus::IndexOf(controls, owner.Focused());
    if (at < 0) at = Focus::IndexOf(controls, owner.OpeningFocus());
    if (at < 0) at = 0;
    if (at == target) {
        Tap(Nav::Activate);
        kind_ = Goal::None;
        return true;
    }
    Dir dir{};
    if (FirstStep(owner, at, target, dir)) {
        TapDirection(dir.dx, dir.dy, false);
        return true;
    }
    // When the arrows cannot get there, keys fall back on Tab to cycle the focus; the pad has no
    // such way round.
    if (hand_ == CommandLine::Hand::Keys) {
        Tap(Nav::Next);
        return true;
    }
    error = control_->Name + " on " + owner.Name + " cannot be reached with the pad's cross";
    return false;
}

// there is set only when the cursor already stands on the cell and the board is taking keys;
// otherwise the call gives at most one push toward the cell.
bool AutoPlayHand::StepCursor(int row, int col, std::string& error, bool& there) {
    there = false;
    const TM3Game& engine = game_->Engine();
    const BoardCursor& cursor = game_->Cursor();
    if (cursor.Row() == row && cursor.Col() == col && game_->BoardHasKeys()) {
        there = true;
        return true;
    }
    if (++waited_ > kHandMaxSteps) {
        error = "the board's cursor could not reach cell " + std::to_string(row) + "," + std::to_string(col);
        return false;
    }
    const bool stick = hand_ == CommandLine::Hand::Pad;
    // Not placed yet: the first press of a direction puts it on the board.
    if (cursor.Row() < 0 || !game_->BoardHasKeys()) {
        TapDirection(0, -1, stick);
        return true;
    }
    // Breadth first over the cells the cursor's own moves reach.
    const int rows = engine.level ? engine.level->rows : 0, cols = engine.level ? engine.level->cols : 0;
    std::vector<int> first(static_cast<size_t>(rows * cols), -1);
    std::deque<BoardCursor> queue;
    for (int d = 0; d < 4; ++d) {
        BoardCursor next = cursor;
        if (next.Move(engine, kHandDirs[d][0], kHandDirs[d][1]) &&
            first[static_cast<size_t>(next.Row() * cols + next.Col())] < 0) {
            first[static_cast<size_t>(next.Row() * cols + next.Col())] = d;
            queue.push_back(next);
        }
    }
    while (!queue.empty()) {
        const BoardCursor at = queue.front();
        queue.pop_front();
        // d0 is the opening move that was carried down from the cursor's own first step.
        const int d0 = first[static_cast<size_t>(at.Row() * cols + at.Col())];
        if (at.Row() == row && at.Col() == col) {
            TapDirection(kHandDirs[d0][0], kHandDirs[d0][1], stick);
            return true;
        }
        for (int d = 0; d < 4; ++d) {
            BoardCursor next = at;
            if (next.Move(engine, kHandDirs[d][0], kHandDirs[d][1]) &&
                first[static_cast<size_t>(next.Row() * cols + next.Col())] < 0) {
                first[static_cast<size_t>(next.Row() * cols + next.Col())] = d0;
                queue.push_back(next);
            }
        }
    }
    error = "cell " + std::to_string(row) + "," + std::to_string(col) +
            " cannot be reached by the board's cursor";
    return false;
}

// Letting go comes before anything else, so each press lasts one frame and a goal advances at most
// every other call.
bool AutoPlayHand::Step(std::string& error) {
    if (held_) {
        Release();
        return true;
    }
    bool there = false;
    switch (kind_) {
        case Goal::None:
            return true;
        case Goal::Act:
            Tap(action_);
            kind_ = Goal::None;
            return true;
        case Goal::Press:
            return StepPress(error);
        case Goal::Swap:
            // Phase 0 brings the cursor onto (r1, c1) and picks the chip; the next call pushes
            // toward (r2, c2). For example, (3, 4) to (3, 5) gives TapDirection(1, 0), which is
            // right.
            if (phase_ == 0) {
                if (!StepCursor(r1_, c1_, error, there)) return false;
                if (there) {
                    Tap(Nav::Activate);
                    phase_ = 1;
                }
                return true;
            }
            // The picked chip goes to its neighbour by one push that way.
            TapDirection(c2_ - c1_, r2_ - r1_, hand_ == CommandLine::Hand::Pad);
            kind_ = Goal::None;
            return true;
        case Goal::Slot:
            if (++waited_ > kHandMaxSteps) {
                error = "power-up " + std::to_string(slot_ + 1) + " could not be taken";
                return false;
            }
            // Keys take the slot directly: slot 0 presses Num1. The pad cycles with PowerNext
            // until this slot's power-up holds the focus off the board, then activates it.
            if (hand_ == CommandLine::Hand::Keys) {
                TapKey(Key::Num1 + slot_);
            } else if (game_->BoardHasKeys() || game_->Focused() != game_->PowerUp(slot_)) {
                Tap(Nav::PowerNext);
                return true;
            } else {
                Tap(Nav::Activate);
            }
            // Aiming gets its own step budget; when row is below 0 the goal ends here.
            kind_ = r1_ >= 0 ? Goal::Aim : Goal::None;
            waited_ = 0;
            return true;
        case Goal::Aim:
            if (!StepCursor(r1_, c1_, error, there)) return false;
            if (there) {
                Tap(Nav::Activate);
                kind_ = Goal::None;
            }
            return true;
    }
    return true;
}
