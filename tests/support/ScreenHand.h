#pragma once
// Driving the real program's screens from a test: clicks as a hand gives them, keys, the
// frames to draw and capture for looking at, and where the program stands.

#include <string>

#include "frame/Control.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Keys.h"
#include "platform/TextEncoding.h"
#include "platform/VirtualScreen.h"
#include "ui/TGameUI.h"
#include "ui/TMouse.h"

// A press on a widget's middle, let go two frames later.
class ScreenHand {
  public:
    void Click(const TUIObject& widget, int frame) {
        x_ = widget.x - widget.HandleX + widget.w * 0.5f;
        y_ = widget.y - widget.HandleY + widget.h * 0.5f;
        pressAt_ = frame;
    }
    static void Press(int key) {
        Input::OnKey(key, true);
        Input::OnKey(key, false);
    }
    // After every frame.
    void Step(int frame) {
        if (frame == pressAt_) {
            // The mouse reads game-area units; find where a virtual point lands first.
            Input::OnMouseMoveVirtual(0, 0);
            Mouse.update();
            Input::OnMouseMoveVirtual(x_ - Mouse.x, y_ - Mouse.y);
            Input::OnMouseButton(1, true);
        } else if (frame == pressAt_ + 2) {
            Input::OnMouseButton(1, false);
        }
    }

    // A click is on its way or under way.
    bool Busy(int frame) const { return frame <= pressAt_ + 2; }

  private:
    float x_ = 0, y_ = 0;
    int pressAt_ = -10;
};

// Frames are drawn only to be looked at: Shoot asks for the next frame, Taken saves it.
class ScreenShots {
  public:
    void Shoot(int frame, const std::string& name) {
        frame_ = frame + 1;
        name_ = name;
    }
    // The first frames are drawn too: they place the game area in the window.
    bool Drawn(int frame) const { return frame <= 2 || frame == frame_; }
    void Taken(int frame) {
        if (frame != frame_) return;
        const auto& l = VirtualScreen::Current();
        Graphics::SavePNG(std::string(LARKSPIRE_BINARY_DIR) + "/" + name_, static_cast<int>(l.offsetX),
                          static_cast<int>(l.offsetY), 1366, 768);
        frame_ = -1;
    }
    bool Waiting() const { return frame_ >= 0; }

  private:
    int frame_ = -1;
    std::string name_;
};

inline bool AtRestOn(const std::shared_ptr<TScreen>& screen) {
    return screen && Control::CurrScreen() == screen && Control::PendingChanges() == 0;
}

inline bool Shows(const TScreen& screen, const char* popUp) {
    for (auto& p : screen.ShowedPopUps)
        if (TextEncoding::EqualsNoCase(p->Name, popUp) && !p->HideAsked()) return true;
    return false;
}
