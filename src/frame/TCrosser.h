#pragma once
// The transition between screens: an iris closes over the old screen while a spinner
// turns, the new screen is prepared behind the closed iris, and the iris opens on it.

#include <functional>
#include <memory>

#include "frame/TScreen.h"
#include "resources/TImg.h"

class TCrosser : public TScreen {
  public:
    // Loads the spinner and the iris.
    void Setup() override;
    void Draw() override;
    void Update() override;

    void Reset();
    void DrawSpin();
    void CheckCrossStep();
    // At the closed iris: leave the old screen, run the switch function, prepare the new one.
    void Switch();
    void Finish();

    std::shared_ptr<TScreen> OldScreen;
    std::shared_ptr<TScreen> NewScreen;
    int CrossState = 0;  // 0 closing, 1 opening
    float CrossSpeed = 0.02f;
    float Per = 0;
    std::function<void()> AtEndFunc;
    int NoPrepare = 0;

    TImgPtr Spin;
    TImgPtr Dark;

  private:
    bool stepAsked_ = false;  // the switch or the finish waits for the end of the frame
};

// The one transition screen (never registered).
std::shared_ptr<TCrosser> Crosser();
// Starts a transition from the current screen (a change: asked during a frame, at its end);
// `atSwitch` runs behind the closed iris. While a transition is already running, a new one
// is ignored.
void CrossToScreen(const std::shared_ptr<TScreen>& screen, std::function<void()> atSwitch = nullptr);
// The same, entering the new screen as it was left (not prepared, its pop-ups kept).
void CrossToScreenNoPrepare(const std::shared_ptr<TScreen>& screen, std::function<void()> atSwitch = nullptr);
