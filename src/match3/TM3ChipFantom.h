#pragma once
// The ghost of a matched chip that spirals into the cell where a power-up chip is born:
// one full turn while its distance to the centre shrinks to nothing.

#include <memory>

class TM3Chip;

class TM3ChipFantom {
  public:
    // Takes the chip off its tile; the caller hands the ghost to the screen's ghost list.
    static std::unique_ptr<TM3ChipFantom> Create(std::shared_ptr<TM3Chip> chip, float startX, float startY,
                                                 float centreX, float centreY, float speed);
    ~TM3ChipFantom();

    // One step; true once the ghost has finished (the owner then drops it).
    bool Update();
    // Draws the ghost as it is; changes nothing.
    void Draw() const;
    // Lets the chip go.
    void Destroy();
    bool isDone() const { return done_; }

    float x = 0, y = 0;
    std::shared_ptr<TM3Chip> c;
    float cx = 0, cy = 0;
    float per = 0;
    float speed = 0;
    float Dist = 0;
    float Angle = 0;

  private:
    bool done_ = false;
};
