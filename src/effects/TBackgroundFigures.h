#pragma once
// The story's people at work in the stage backgrounds, each made of two or three fixed
// pictures: Amethyst waiting, the dwarf at his anvil, the bard at his lute, a chicken
// pecking, an old lady bowing and a horseman's horse tossing its head.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "effects/BackgroundMotion.h"
#include "effects/TBackgroundObject.h"

class Image;

// The pictures of a figure, by path under the data folder, with their handles.
class TBackgroundFigure : public TBackgroundObject {
  public:
    struct Part {
        const char* path;
        float hx, hy;
    };
    void Load() override;
    void Free() override;

  protected:
    virtual std::array<Part, 3> Parts() const = 0;
    // Draws part i (if it loaded) at (x, y) rotated by `rotation`.
    void DrawPart(size_t i, float x, float y, float rotation);
    void Begin() const;
    std::array<std::shared_ptr<Image>, 3> pictures_;
    bool complete_ = false;  // every part it needs loaded
};

// AME: Amethyst, her hands moving gently.
class TBackgroundAme : public TBackgroundFigure {
  public:
    void Load() override;
    void Update() override;
    void Draw() override;
    TBackPulse p;
    // Every Amethyst stands where the last one loaded put her: she is one person.
    static BackgroundMotion::Point& Place();

  protected:
    std::array<Part, 3> Parts() const override;
};

// DWARF: the dwarf hammering, two arms in turn.
class TBackgroundDwarf : public TBackgroundFigure {
  public:
    TBackgroundDwarf();
    void Update() override;
    void Draw() override;
    TBackPulse p1, p2;

  protected:
    std::array<Part, 3> Parts() const override;
};

// BARD: the bard strumming.
class TBackgroundBard : public TBackgroundFigure {
  public:
    TBackgroundBard();
    void Update() override;
    void Draw() override;
    TBackPulse p1, p2;

  protected:
    std::array<Part, 3> Parts() const override;
};

// A figure that bows (or pecks) now and then: p rises to the top and falls back.
class TBackgroundBower : public TBackgroundFigure {
  public:
    void Update() override;
    void StartBehaviour();
    virtual void Behaviour();
    float p = 0;
    int state = 0;  // 0 waiting, 1 rising, 2 falling
    int64_t next = 0;
    float speed = 0.01f;
};

// CHICKEN: bouts of pecks, the body rocking a little as it breathes.
class TBackgroundChicken : public TBackgroundBower {
  public:
    TBackgroundChicken();
    void Update() override;
    void Behaviour() override;
    void Draw() override;
    int pecksLeft = 0;
    float t = 0;  // a 2000 ms loop

  protected:
    std::array<Part, 3> Parts() const override;
};

// OLDLADY: an old lady greeting with a bow.
class TBackgroundOldLady : public TBackgroundBower {
  public:
    void Draw() override;

  protected:
    std::array<Part, 3> Parts() const override;
};

// HORSEMEN: a horse tossing its head.
class TBackgroundHorsemen : public TBackgroundBower {
  public:
    void Draw() override;

  protected:
    std::array<Part, 3> Parts() const override;
};
