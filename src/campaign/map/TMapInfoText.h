#pragma once
// The map's sign: a line of large letters that light up one after another, glow in amber,
// wait, and fade out again, throwing sparkles while they show. Every sign on the map lives
// in one list, emptied each time the map is entered. Letters change only in the update
// step; drawing shows them as they stand.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/TPulsar.h"

class ImageFont;
class TParticlePackage;

// One letter of a sign.
class TMIChar {
  public:
    static constexpr int kWaitMs = 2000;
    static constexpr float kStep = 0.01f;  // showing and hiding, per 60 Hz frame
    static constexpr float kGlowGrowth = 0.05f;
    static constexpr int kSparkleEveryMs = 50;
    static constexpr int kSparkleLifeMs = 1500;

    enum : int { Showing = 0, Waiting = 1, Hiding = 2, Done = 3 };

    // One step of the state; true while the letter shows anything.
    bool Update_Show();
    bool Update_Wait();
    bool Update_Hide();
    // Sparkles into `sparkles` (may be null), then the state's step. The answer is kept
    // for drawing: a letter whose time has not come, or that is done, draws nothing.
    bool Update(TParticlePackage* sparkles);
    void Draw() const;

    std::string T;
    std::array<float, 2> Alpha{};  // [0] the plain letter, [1] its glow
    TPulsar Pulsar = TPulsar::NewPulsar(0.025f, 0);
    TPulsar PulsarScale = TPulsar::NewPulsar(0.005f, 0);
    float Per = 0;
    int State = Showing;
    int64_t Time = 0;
    int x = 0, y = 0;
    int64_t PartTime = 0;
    int w = 0, h = 0;  // the letter's size in the sign's font
    bool Shown = false;

  private:
    void FollowPer();
};

class TMapInfoText {
  public:
    static constexpr int kLift = 100;  // letters stand this far above the y asked for
    static constexpr int kLetterDelayMs = 175;
    static constexpr int kFontSize = 60;
    static constexpr float kBandTop = 220, kBandHeight = 160;

    // Any letter shows anything.
    bool isVisible() const;
    // Every letter's step; true once every letter is done.
    bool Update(TParticlePackage* sparkles);
    void Draw() const;

    std::vector<TMIChar> Text;

    // A sign centred on cx; letter i starts `delayMs` + i x 175 ms from now.
    static TMapInfoText& CreateNew(const std::string& text, int cx, int y, int delayMs);
    // One letter per character of the UTF-8 text, side by side from (x, y).
    static std::vector<TMIChar> ConvertStringToMIChar(const std::string& text, int x, int y);

    // Every sign on the map.
    static std::vector<std::unique_ptr<TMapInfoText>>& List();
    // Steps every sign and removes the finished ones.
    static void UpdateAll(TParticlePackage* sparkles);
    // The dark band behind the letters across the wide screen, at half of `fade` (none at
    // 0); leaves the drawing state plain (white, opaque, alpha blending, unturned), as
    // DrawAll sets it for the letters.
    static void DrawBand(float fade);
    static void DrawAll();
    static bool AnyVisible();
    // The signs' font ("gfx/font.ttf" at 60, from the font cache; null draws and measures
    // with the built-in font).
    static std::shared_ptr<ImageFont>& Font();
    static int TextWidth(const std::string& text);
    static int TextHeight();
};
