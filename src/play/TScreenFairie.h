#pragma once
// Screen fairies: up to three faint specks of dust that drift over every screen on slow
// curves, each fading in and out over every leg of its flight.

#include <memory>
#include <vector>

#include "frame/TScreen.h"

class Image;

class TScreenFairie {
  public:
    void Update();
    void Draw();
    // A new leg from where the fairy is: heading right when left of the centre and down
    // when above it, with two random bends.
    void Randomize();

    float x = 0, y = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    float Per = 0;
    int Life = 0;
    int MaxLife = 0;
    float Speed = 0;
    float ScaleSpec = 0;
    float Alpha = 0, Scale = 1;
    int n = 0;
    bool finished = false;

    // Spawns a fairy now and then, and moves and draws every fairy (after each screen).
    static void DrawAll();
    // One new fairy, unless three fly already.
    static void AddNew();
    static std::vector<std::unique_ptr<TScreenFairie>>& Fairies();
    static std::vector<std::shared_ptr<Image>>& DustImages();
    static void Clear();

  private:
    void UpdatePer();
    void UpdateRoute();
    void UpdateProps();
};

// Loads the dust pictures during loading.
class TFairiesLoader : public TLoader {
  public:
    void OnSetup() override;
};
