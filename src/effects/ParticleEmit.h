#pragma once
// Emitting single particles into a pool. A particle is described by name in a
// RouteParticle or an OrbitParticle, filled in with designated initializers; every field
// left out keeps the default written here (class members carry an explicit {} so that
// GCC does not warn about the ones a recipe leaves out). Emit takes a slot of the particle's blend
// (Blend::Alpha or Blend::Light) from the pool, or the default pool for null, and returns
// the particle so that the caller can set further fields; a full pool or another blend
// emits nothing and returns null.
//
// A detached particle is a follow-up instead: it waits in the pool until a later emission
// names it as its subPart; when that parent ends, the follow-up takes the parent's slot
// and starts `delay` ms later.

#include "effects/TParticle.h"
#include "platform/Graphics.h"

class TParticlePackage;
class TRGB;

struct ParticlePoint {
    int x = 0, y = 0;
};
struct ParticleColour {
    int r = 255, g = 255, b = 255;
};
// A property's value at the start and at the end of the particle's life.
struct ParticleSpan {
    float start = 0, end = 0;
};

// The shapes of a route.
namespace ParticleRoute {
enum : int { Straight = -1, Quadratic = 0, Cubic = 1 };
}

// A particle on a route from `from` to `to`: a quadratic Bezier through control1, a cubic
// one through both control points, or a straight line. A property whose sine flag is set
// eases out (fast start, slow end) instead of moving evenly.
struct RouteParticle {
    int image = 0;
    ParticlePoint from{}, to{}, control1{}, control2{};
    int route = ParticleRoute::Quadratic;
    ParticleColour colour1{}, colour2{};
    ParticleSpan alpha{1, 0};
    ParticleSpan scaleX{1, 1}, scaleY{1, 1};
    ParticleSpan rotation{};  // degrees
    int blend = Blend::Light;
    int delay = 0, life = 0;  // ms
    // Alpha rises to alpha.end over the first quarter of the life and falls back over the last.
    bool alphaBack = false;
    struct {
        bool alpha = false, scaleX = false, scaleY = false, rotation = false, route = false, colour = false;
    } sine = {};
    TParticle* subPart = nullptr;  // a detached particle that follows this one
    bool detached = false;
};

// A particle on an ellipse around `centre`: the radii and the angles (degrees) of the x
// and y terms move from their start to their end values.
struct OrbitParticle {
    int image = 0;
    ParticlePoint centre{};
    ParticleSpan width{}, height{};
    ParticleSpan angleX{}, angleY{};
    ParticleColour colour1{}, colour2{};
    ParticleSpan alpha{1, 0};
    ParticleSpan scaleX{1, 1}, scaleY{1, 1};
    ParticleSpan rotation{};
    int blend = Blend::Light;
    int delay = 0, life = 0;
    struct {
        bool alpha = false, scaleX = false, scaleY = false, rotation = false, colour = false, width = false,
             height = false, angleX = false, angleY = false;
    } sine = {};
    TParticle* subPart = nullptr;
    bool detached = false;
};

// With reduced motion (Settings::ReducedMotion) one emission in kKeepOneIn is kept and
// the others return null, as when a pool is full.
namespace ParticleThinning {
inline constexpr unsigned kKeepOneIn = 4;
}
TParticle* Emit(const RouteParticle& particle, TParticlePackage* pool);
TParticle* Emit(const OrbitParticle& particle, TParticlePackage* pool);

// The same emissions with every value in a long list, in the order the effects were first
// written in; each fills in the description above.
TParticle* EmitParticle(int isSub, int n, int x1, int y1, int x2, int y2, int mx1, int my1, int mx2, int my2,
                        int r1, int g1, int b1, int r2, int g2, int b2, float a1, float a2, float sx1,
                        float sx2, float sy1, float sy2, float rot1, float rot2, int blend, int delay,
                        int life, TParticlePackage* pool, int isUsingBothPoints, TParticle* subPart = nullptr,
                        int isAlphaSin = 0, int isScaleXSin = 0, int isScaleYSin = 0, int isRotationSin = 0,
                        int isRouteSin = 0, int isColorSin = 0, int unused = 0);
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
