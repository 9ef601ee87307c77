#pragma once
// A keyframe particle: a start state, an end state and a lifetime on the game clock. Its
// state in any frame is a closed-form function of the elapsed fraction of its life, so
// nothing is integrated per frame and a paused clock freezes it exactly.

#include <cstdint>
#include <memory>

#include "resources/TImg.h"

class Image;
class TParticlePackage;

class TParticle {
  public:
    // --- freeing ---
    // Drops the pictures, the follow-up and the pool link.
    void Free();

    // --- updating ---
    // Moves the start and end later by lifeTime x f (whole ms); for particles in use.
    void MoveInTime(float f);
    // Updates and draws at (ax + x, ay + y); 1 when drawn. A particle whose life is over
    // is drawn at its end state once more, then its slot is freed (or handed on).
    int draw(float packageAlpha, float ax, float ay, int printMe);
    // The state for the current game time; ends the particle when its life is over.
    void update();
    // Frees the slot, or lets the follow-up particle take it.
    void destroy();

    void _updatePer(int64_t now);
    void _updateAlpha();
    void _updateScale();
    void _updateRotation();
    void _updateColor();
    void _updatePosition();
    void _updateDistance();
    void _updateRotPosRotation();
    void _updateRotationPosition();
    void _updateDrop(int64_t now);

    // --- settings ---
    // Zeroes times, values, flags and the in-use mark; keeps pictures, blend, follow-up,
    // pool link, slot index and the dropping settings.
    void Clear();
    // Takes the slot: in use, life not yet begun.
    void Reset();

    void SetAlphaAndScaleSin();
    void SetAlphaScaleAndRotationSin();
    void SetAlphaSin() { isAlphaSin = 1; }
    void SetScaleXSin() { isScaleXSin = 1; }
    void SetScaleYSin() { isScaleYSin = 1; }
    void SetScaleSin();
    void SetRotationSin() { isRotationSin = 1; }
    void SetRouteSin() { isRouteSin = 1; }
    void SetColorSin() { isColorSin = 1; }
    void SetRouteRotationSin() { isRouteRotationSin = 1; }
    void SetDistWidthSin() { isDistWidthSin = 1; }
    void SetDistHeightSin() { isDistHeightSin = 1; }
    void SetRouteRotRotationXSin() { isRouteRotRotationXSin = 1; }
    void SetRouteRotRotationYSin() { isRouteRotRotationYSin = 1; }

    int myPackageIndex = 0;
    // Game-clock ms; a follow-up not yet started keeps its delay after the parent here.
    int64_t startTime = 0;
    int lifeTime = 0;
    int64_t endTime = 0;
    float a1 = 0, a2 = 0;
    float sx1 = 0, sx2 = 0, sy1 = 0, sy2 = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    float rot1 = 0, rot2 = 0;
    float r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
    float w1 = 0, w2 = 0, h1 = 0, h2 = 0;
    float posRotX1 = 0, posRotX2 = 0, posRotY1 = 0, posRotY2 = 0;
    float posRotX = 0, posRotY = 0;
    float width = 0, height = 0;
    float ox = 0, oy = 0;
    float alpha = 0, rotation = 0;
    int r = 0, g = 0, b = 0;
    float sx = 0, sy = 0;
    std::shared_ptr<Image> image;  // drawn instead of the list picture when the owner sets it
    TImgPtr img;                   // likewise
    int n = 0;                     // index into ParticleImages()
    float x = 0, y = 0;
    int blend = 0;  // Blend::Alpha or Blend::Light
    int visible = 0;
    std::unique_ptr<TParticle> subPart;  // follow-up particle
    TParticlePackage* package = nullptr;
    float per = 0;
    int PositioningType = 0;    // 0 route, 1 orbit
    int isUsingBothPoints = 0;  // 0 quadratic, 1 cubic, -1 straight line
    int isAlphaSin = 0, isScaleXSin = 0, isScaleYSin = 0, isRotationSin = 0, isRouteSin = 0, isColorSin = 0;
    int isRouteRotationSin = 0;  // kept for completeness; no property uses it
    int isDistWidthSin = 0, isDistHeightSin = 0, isRouteRotRotationXSin = 0, isRouteRotRotationYSin = 0;
    int isOnUse = 0;
    int isDropingParticle = 0;  // leaves small glows behind while it moves
    int isAlphaBack = 0;        // alpha rises to a2 over the first quarter and falls back over the last
    int64_t Droptime = 0;

  private:
    // Steps of update() without ending the particle, so that draw() can show the end
    // state before the slot is freed or handed on.
    void updateState(int64_t now);
};
