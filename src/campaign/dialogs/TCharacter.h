#pragma once
// The seven dialog characters: each a jointed figure with closed eyelids for blinking and
// three mouth shapes, and where it stands and where its speech cloud goes on either side
// (Data/CharsPositions.txt, written for the 1366-wide screen). TChar is a character as a
// dialog shows it: the blink, the lips while a line is spoken and a slow idle sway.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/TBlockFile.h"
#include "frame/TScreen.h"

class TCharacter {
  public:
    static constexpr int kCount = 7;
    // The figure folders of characters 1..7 under gfx/Characters/.
    static const char* FolderOf(int id);

    TCharacter(int id, std::string url);
    virtual ~TCharacter();

    // Loads the figure and finds its eyelids and mouths; a character without them is
    // reported and drawn as nothing.
    void Setup();
    // The positions of a "Char" block; x values come in 1366-wide coordinates.
    void LoadPositions(const TBlockFilePtr& block);
    // 0 closed mouth, 1..3 the shapes A, E and U.
    void ShowLips(int shape);
    void EyesDown();
    void EyesUp();
    // The figure with its feet at (x, y), facing the middle of the screen from `side`, at
    // `sway` (0..1) of its idle animation.
    void Draw(float x, float y, int side, float sway);
    bool HasFigure() const;
    // Readies the figure's pictures before it comes on screen.
    void WarmPictures();

    int CharX(int side) const { return side ? CharRightX : CharLeftX; }
    int TalkX(int side) const { return side ? TalkRightX : TalkLeftX; }
    int TalkY(int side) const { return side ? TalkRightY : TalkLeftY; }

    int id = 0;
    std::string url;
    float MyScale = 1;
    int CharLeftX = 0, CharRightX = 0, CharY = 0;
    int TalkLeftX = 0, TalkRightX = 0, TalkLeftY = 0, TalkRightY = 0;

  private:
    struct Figure;
    std::unique_ptr<Figure> figure_;
};

// Every character, in id order; filled by the characters' loading job.
std::vector<std::unique_ptr<TCharacter>>& Characters();
// Character `id`, or null.
TCharacter* FindCharacter(int id);
// Reads the positions file into the characters; problems are reported with file and line.
void LoadCharsPositions();

// A character as shown by a dialog.
class TChar {
  public:
    explicit TChar(TCharacter* character) : Character(character) {}

    void Draw(float x, float y, int side, float scale, float alpha);
    void Update();
    void UpdateLips();
    void UpdateEyes();
    void Reset();
    void StopLips();
    void StartLips(int ms);

    TCharacter* Character = nullptr;  // not owned
    int LipsFrame = 0;
    int64_t LipsTime = 0;
    int64_t EyesTime = 0;
    int EyesSwitch = 0;
    int isTalking = 0;
    int64_t TalkingTime = 0;
    float Anim = 0;
};

// The loading job that creates the characters and reads where they stand.
class TCharactersLoader : public TLoader {
  public:
    void OnSetup() override;
};
