#pragma once
// A lightning bolt: a jagged chain of segments between two points, re-shaped at random
// every 40 ms, growing from its start towards its end and, after its life, fading from
// the start. Once it has reached its end it keeps heating up its target chip.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "resources/TImg.h"

struct TLGLine {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float thick = 1;
    float rot = 0;  // degrees
    float odl = 0;  // length
    float a = 0, da = 0;
    int r = 255, g = 255, b = 255;

    void Set(float ax, float ay, float bx, float by);
    // Moves the alpha towards its aim.
    void Update();
    void draw() const;
};

class TLightningBolt {
  public:
    // The bolt a board shows between two chips: pale blue to white, 750 ms, its look drawn
    // from the cosmetic stream.
    static std::unique_ptr<TLightningBolt> BetweenChips(float x1, float y1, float x2, float y2, int64_t now);

    // `atEnd` runs on every frame once the bolt has grown to its end (a board heats the
    // chip it hit); it may be empty.
    TLightningBolt(float x1, float y1, float x2, float y2, float thick, int r, int g, int b, int lifeMs,
                   std::function<void()> atEnd, int64_t now);

    // One frame: re-shapes, grows and fades the bolt and heats its target once grown.
    // True once the bolt has finished (its owner then lets it go).
    bool Update(int64_t now);
    // Draws the bolt as it is; changes nothing.
    void draw() const;
    // Builds a new random shape with this thickness and colour.
    void CreateBasicLine(float thick, int r, int g, int b);

    const std::vector<TLGLine>& Lines() const { return lines_; }
    float Front() const { return n_; }
    float Tail() const { return e_; }

  private:
    void RandomizeMe();

    std::vector<TLGLine> lines_;
    std::function<void()> atEnd_;
    float x1_, y1_, x2_, y2_;
    float length_ = 0;
    float sideRot_ = 0;
    float thick_ = 0;
    int red_, green_, blue_;
    int64_t stepTime_ = 0;
    int64_t lifeTime_ = 0;
    float n_ = 0, e_ = 0;
};

// The three bolt pictures, requested once on first use.
struct LightningImages {
    TImgPtr line[3];
};
const LightningImages& LoadLightningImages();
