#pragma once
// Emitting single particles into a pool. Every function takes a slot of the requested
// blend (Blend::Alpha or Blend::Light) from the pool, or the default pool for null, and
// returns the particle so that the caller can set further fields (isAlphaBack, ...); a full
// pool or another blend emits nothing and returns null.
//
// isSub = 1 makes a follow-up particle instead: it waits, detached, in the pool until a
// later emission names it as its subPart; when that parent ends, the follow-up takes the
// parent's slot and starts `delay` ms later.

#include "effects/TParticle.h"

class TParticlePackage;
class TRGB;

// A particle on a route: quadratic Bezier through (mx1, my1) when isUsingBothPoints is 0,
// cubic through both control points when 1, a straight line when -1.
TParticle* EmitParticle(int isSub, int n, int x1, int y1, int x2, int y2, int mx1, int my1, int mx2, int my2,
                        int r1, int g1, int b1, int r2, int g2, int b2, float a1, float a2, float sx1,
                        float sx2, float sy1, float sy2, float rot1, float rot2, int blend, int delay,
                        int life, TParticlePackage* pool, int isUsingBothPoints, TParticle* subPart = nullptr,
                        int isAlphaSin = 0, int isScaleXSin = 0, int isScaleYSin = 0, int isRotationSin = 0,
                        int isRouteSin = 0, int isColorSin = 0, int unused = 0);

// A particle on an ellipse around (ox, oy): radii w and h and the angles (degrees) of the
// x and y terms move from their start to their end values.
TParticle* EmitOrbitParticle(int isSub, int n, int ox, int oy, float w1, float w2, float h1, float h2,
                             float posRotX1, float posRotX2, float posRotY1, float posRotY2, int r1, int g1,
                             int b1, int r2, int g2, int b2, float a1, float a2, float sx1, float sx2,
                             float sy1, float sy2, float rot1, float rot2, int blend, int delay, int life,
                             TParticlePackage* pool, TParticle* subPart = nullptr, int isAlphaSin = 0,
                             int isScaleXSin = 0, int isScaleYSin = 0, int isRotationSin = 0, int unused1 = 0,
                             int isColorSin = 0, int unused2 = 0, int isDistWidthSin = 0,
                             int isDistHeightSin = 0, int isRouteRotRotationXSin = 0,
                             int isRouteRotRotationYSin = 0);

// A quadratic-route particle of one colour and one scale for both axes, without easing.
TParticle* EmitSimpleParticle(int isSub, int n, int x1, int y1, int x2, int y2, int mx1, int my1,
                              const TRGB& colour, float a1, float a2, float s1, float s2, float rot1,
                              float rot2, int blend, int delay, int life, TParticlePackage* pool);
