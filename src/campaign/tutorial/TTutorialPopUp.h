#pragma once
// The tutorial: every tip of "Data/Tutorial.txt", and the one being shown. It is a pop-up
// by registration only: the game screen, the map and the shop drive it through the two
// hooks below, which do nothing while the player has turned tips off. A tip comes up the
// first time all its conditions hold, runs its actions, and leaves the profile's pending
// list once its band shows; a click on the fully shown band sends it away.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "campaign/tutorial/TTip.h"
#include "frame/TScreen.h"

class TTutorialPopUp : public TPopUp {
  public:
    static constexpr const char* kName = "Tutorial";

    // The registered tutorial, or null.
    static std::shared_ptr<TTutorialPopUp> Find();
    // The shop answers whether any upgrade can be bought now (false until it says).
    static std::function<bool()>& CanAffordUpgrade();
    // The shop tells where the spark of an upgrade the player can pay for is (false for none).
    static std::function<bool(float&, float&)>& AffordableSpark();

    // Reads the tips (problems reported, bad tips skipped) and declares their ids.
    void OnSetup() override;
    // The same from a file; `texts` gives line n of the tip texts.
    void LoadTips(const std::string& path, const std::function<std::string(int)>& texts,
                  const TTipWorld& world);

    // One frame of the hook: the current tip runs, or the pending ones are tried in order;
    // nothing while the world has something else on show.
    void Step(TTipWorld& world);
    void DrawTip() const;
    // Tries one tip: when its conditions hold it becomes current.
    bool CheckTip(TTip& tip, TTipWorld& world);

    TTip* CurrTip = nullptr;
    const TTip* FindTip(int id) const;
    const std::vector<std::unique_ptr<TTip>>& Tips() const { return tips_; }

  private:
    std::vector<std::unique_ptr<TTip>> tips_;
    std::shared_ptr<class Image> arrow_;
    const void* tipScreen_ = nullptr;  // where the current tip came up
};

// The hooks the three screens call each frame: the update in their update step, the draw
// when they draw (the game screen and the map last of all, the shop after its upgrade
// buttons).
void TutorialUpdate();
void TutorialDraw();

// The world tips see in the running game: the current screen, the current profile, the
// game screen's board and slots, and the shop's answer.
TTipWorld& GameTipWorld();
