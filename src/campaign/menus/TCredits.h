#pragma once
// The credits: the lines of "txt/credits.txt" rising over a backdrop, round and round,
// until a click or Enter, Space or Escape goes back to the screen the credits came from
// (found as it was left, with its pop-ups). A line starting with "#" is a heading, one
// starting with "$" a title; the marker is also dropped from the end of the line.

#include <memory>
#include <string>
#include <vector>

#include "frame/TScreen.h"
#include "resources/TImg.h"
#include "ui/TTextClass.h"

struct TTxtFile;

struct TCreditData {
    std::string txt;
    TTextClassPtr cl;
    // The row centred on the 4:3 screen, its top at y.
    void Draw(float y, float alpha) const;
};

// The rows of a credits file: every line is a row (an empty one leaves a gap), the same
// whether the file ends its lines with LF or CR LF.
std::vector<TCreditData> ParseCredits(const TTxtFile& file);

class TCredits : public TScreen {
  public:
    static constexpr const char* kName = "Credits";
    // Where rows start (just under the screen) and where they come in again.
    static constexpr float kStartY = 768, kLoopY = 800;

    void OnSetup() override;
    void OnPrepare() override;
    void OnUpdate() override;
    // Only the backdrop and the rows: no layout, pop-ups nor fairies.
    void Draw() override;
    void Interface() override;

    void DrawBack();
    void DrawCredits();
    // The rows rise one unit a 60 Hz frame and come in again once all have left the top.
    void UpdateMove();
    // Height of every row together, each with a gap of 2.
    float TotalHeight() const;

    TImgPtr img;
    std::vector<TCreditData> lista;
    float y = kStartY;
    std::shared_ptr<TScreen> ScreenToGo;
    int WasTheGameEnd = 0;
};
