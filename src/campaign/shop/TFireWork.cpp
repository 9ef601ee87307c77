/*
 * Moves one rocket per frame along its heading at Speed and drops a trail glow into the pool at
 * most every 10 ms. Its heading turns by dirSpeed toward 180 degrees. When its life of 1150, 1300
 * or 1450 ms is over, it bursts with a sound.
 */
#include "campaign/shop/TFireWork.h"

#include <cmath>

#include "audio/SoundEvents.h"
#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "effects/ParticleRecipes.h"

TFireWork::TFireWork(float px, float py, int d) : x(px), y(py) {
    RandomStream& r = Random::Cosmetic();
    Speed = r.Float(2, 3);
    Dir = static_cast<float>(d);
    // Example: d = 180 becomes 125 to 165 or 195 to 235.
    if (d > 165 && d < 195)
        Dir = r.Int(0, 1) == 1 ? static_cast<float>(165 - r.Int(0, 40))
                               : static_cast<float>(195 + r.Int(0, 40));
    dirSpeed = r.Float(0.5f, 1);
    // Headings from 0 up to but not including 180 turn with a positive dirSpeed and the others
    // with a negative one, so each rocket turns toward 180. For example, 200 turns down toward
    // 180.
    if (!(Dir >= 0 && Dir < 180)) dirSpeed = -dirSpeed;
    const int64_t now = GameTimeNow();
    LifeTime = now + 1000 + r.Int(1, 3) * 150;
    ftime = now + 50;
}

bool TFireWork::Update(int64_t now, TParticlePackage* pool) {
    if (now > LifeTime) {
        if (pool) FireworkBurst(static_cast<int>(x), static_cast<int>(y), pool);
        Sfx::FireworkBursts();
        return false;
    }
    // Dir - 90 maps the heading, where 0 is up, onto ordinary angles. For example, Dir 90 gives
    // cos 0 = 1, which moves the rocket right.
    x += Curves::CosDeg(Dir - 90) * Speed * Delta;
    y += Curves::SinDeg(Dir - 90) * Speed * Delta;
    if (now > ftime) {
        if (pool) GlowFirework(static_cast<int>(x), static_cast<int>(y), pool);
        ftime = now + 10;
    }
    // Every rocket bends toward straight down and stops turning there.
    const float before = Dir;
    Dir += dirSpeed * Delta;
    // A step that crosses 180 snaps to 180, and every later step lands back on it. The rocket then
    // falls straight down instead of swinging past.
    if ((before <= 180 && Dir > 180) || (before >= 180 && Dir < 180)) Dir = 180;
    return true;
}
