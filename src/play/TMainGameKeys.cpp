// The game screen by keys and pad: the board's cursor and its clicks, the number keys for
// the power-ups, Tab and the pad's shoulders over to the slots and the menu button, and
// Escape (B) to let go of what is held. The cursor stands in for the pointer, so the
// board, the tools and the tips see one kind of input.
#include <algorithm>
#include <vector>

#include "core/GameClock.h"
#include "match3/TM3Tile.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "play/TMainGame.h"
#include "ui/Focus.h"
#include "ui/NavInput.h"
#include "ui/TMouse.h"

void TMainGame::UpdateKeys() {
    for (int slot = 0; slot < PowerUpBank::kSlots; ++slot) {
        if (Input::KeyHit(Key::Num1 + slot) == 0) continue;
        NavInput::SetDevice(InputDevice::Keys);
        if (PowerUpCharged(slot) && PowerUpsClickable()) UsePowerUp(slot);
    }
    if (!boardKeys_ || !NavInput::ShowsFocus()) return;
    // The hammer's swing and a reshuffle take no aim.
    if (mode_ == MODE_SLAM || mode_ == MODE_SHUFFLE) return;
    if (cursor_.Row() < 0) cursor_.Reset(engine_);
    const bool tool = mode_ != MODE_NORMAL;
    bool click = false;
    int dx = 0, dy = 0;
    if (NavInput::TakeDirection(dx, dy)) {
        // A picked chip swaps with the neighbour the arrow points at.
        if (!tool && engine_.MatchType == 0 && engine_.PickedTile())
            click = cursor_.StepToNeighbour(engine_, dx, dy);
        else
            cursor_.Move(engine_, dx, dy);
    }
    float x = 0, y = 0;
    if (cursor_.Centre(engine_, x, y)) Mouse.Steer(x, y);
    if (!Mouse.Steered()) return;
    if (click) Mouse.SteerClick();
    if (NavInput::Take(Nav::Activate)) {
        // A chain is started by one press and played by the next; everything else is a click.
        if (!tool && engine_.MatchType == 1)
            Mouse.SteerHold(!engine_.ChainHeld());
        else
            Mouse.SteerClick();
    }
    if (!NavInput::Peek(Nav::Back)) return;
    if (tool) {
        NavInput::Take(Nav::Back);
        ReverseMode();
    } else if (engine_.PickedTile() || engine_.ChainHeld()) {
        NavInput::Take(Nav::Back);
        engine_.DropPick();
        Mouse.SteerHold(false);
    }
}

void TMainGame::KeysToControls(TAppObj* to) {
    const auto controls = Focus::Controls(*this);
    if (controls.empty()) return;
    boardKeys_ = false;
    SetFocus(to ? to : controls.front().obj);
    // A chain half drawn is not left hanging while the keys are elsewhere.
    if (engine_.ChainHeld()) {
        engine_.DropPick();
        Mouse.SteerHold(false);
    }
}

void TMainGame::Navigate() {
    const auto controls = Focus::Controls(*this);
    const int at = boardKeys_ ? -1 : Focus::IndexOf(controls, Focused());
    // Tab goes round: the board, each control in layout order, the board again.
    for (int step : {1, -1}) {
        if (!NavInput::Take(step > 0 ? Nav::Next : Nav::Prev)) continue;
        const int to = at < 0 ? (step > 0 ? 0 : static_cast<int>(controls.size()) - 1) : at + step;
        if (to < 0 || to >= static_cast<int>(controls.size()))
            boardKeys_ = true;
        else
            KeysToControls(controls[static_cast<size_t>(to)].obj);
    }
    // The pad's shoulders step through the power-ups that can be taken now.
    for (int step : {1, -1}) {
        if (!NavInput::Take(step > 0 ? Nav::PowerNext : Nav::PowerPrev)) continue;
        std::vector<TAppObj*> slots;
        for (int s = 0; s < PowerUpBank::kSlots; ++s)
            if (TPowerUpObj* p = PowerUp(s); p && Focus::IndexOf(controls, p) >= 0) slots.push_back(p);
        if (slots.empty()) continue;
        const auto here = std::find(slots.begin(), slots.end(), boardKeys_ ? nullptr : Focused());
        const int n = static_cast<int>(slots.size());
        const int from = here == slots.end() ? (step > 0 ? -1 : n) : static_cast<int>(here - slots.begin());
        KeysToControls(slots[static_cast<size_t>(((from + step) % n + n) % n)]);
    }
    if (boardKeys_) {
        Focus::SetCurrent(nullptr);
        return;
    }
    // Back from the controls is back to the board.
    if (NavInput::Take(Nav::Back)) {
        boardKeys_ = true;
        Focus::SetCurrent(nullptr);
        return;
    }
    TScreen::Navigate();
}

void TMainGame::DrawBoardCursor() const {
    if (!NavInput::ShowsFocus() || !boardKeys_ || state_ != GameState::Normal) return;
    if (mode_ == MODE_SLAM || mode_ == MODE_SHUFFLE) return;
    TM3Tile* tile = cursor_.Tile(engine_);
    if (!tile) return;
    tile->CountDrawPosition();
    // The glow sits a little inside the cell, so neighbours' glows never touch.
    constexpr float kInset = 6;
    Focus::DrawRing(tile->ActDrawX - tile->tileWHalf + kInset, tile->actDrawY - tile->tileHHalf + kInset,
                    tile->tileW - 2 * kInset, tile->tileH - 2 * kInset, static_cast<uint64_t>(GameTimeNow()));
}
