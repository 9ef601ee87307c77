/*
 * Runs the ghost of a matched chip along its spiral. Create stores the start as an angle and
 * distance around the centre, sets the chip's myFantom back-pointer and takes the chip off the
 * board with DestroyNow. Each Update advances per and recomputes the position, and Draw shrinks
 * and fades the picture under a light flash. Destroy clears the back-pointer, frees the chip and
 * drops it; the destructor calls it too, and a second call finds no chip and does nothing.
 */
#include "match3/TM3ChipFantom.h"

#include <algorithm>
#include <cmath>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Game.h"
#include "platform/Graphics.h"

namespace {}

std::unique_ptr<TM3ChipFantom> TM3ChipFantom::Create(std::shared_ptr<TM3Chip> chip, float startX,
                                                     float startY, float centreX, float centreY,
                                                     float speed) {
    auto g = std::make_unique<TM3ChipFantom>();
    g->x = startX;
    g->y = startY;
    g->cx = centreX;
    g->cy = centreY;
    g->speed = speed;
    // Angle is kept in degrees so Update can add 360 * per; a start of (10, 0) around (0, 0) gives
    // Angle 0 and Dist 10.
    g->Angle = std::atan2(startY - centreY, startX - centreX) / Curves::kDegToRad;
    g->Dist = std::hypot(startX - centreX, startY - centreY);
    g->c = std::move(chip);
    if (g->c) {
        g->c->myFantom = g.get();
        g->c->DestroyNow();
    }
    return g;
}

TM3ChipFantom::~TM3ChipFantom() {
    Destroy();
}

bool TM3ChipFantom::Update() {
    if (done_) return true;
    // The step that reaches per 1 still leaves the ghost drawn at the centre once; only the next
    // Update releases the chip and reports the ghost as done.
    if (per >= 1) {
        Destroy();
        return true;
    }
    per = std::min(1.0f, per + speed * Delta);
    const float a = (Angle + 360 * per) * Curves::kDegToRad;
    // The radius shrinks linearly with per: at per 0.5 the ghost is half a turn round at half its
    // starting distance, and at per 1 it sits on the centre.
    x = std::cos(a) * Dist * (1 - per) + cx;
    y = std::sin(a) * Dist * (1 - per) + cy;
    return false;
}

void TM3ChipFantom::Draw() const {
    if (done_ || !c || !c->cd) return;
    Graphics::SetAlpha(1 - per);
    Graphics::SetScale(1 - per, 1 - per);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetRotation(0);
    c->cd->Draw(x, y, 0);
    TM3Game* game = c->cd->myM3Game;
    if (game && game->chipLight) {
        // The light peaks at mid-spiral, rising with per up to 0.5 and falling after it.
        Graphics::SetAlpha(per <= 0.5f ? per : 1 - per);
        Graphics::SetBlend(Blend::Light);
        game->chipLight->draw(x, y);
        Graphics::SetBlend(Blend::Alpha);
    }
    Graphics::SetAlpha(1);
    Graphics::SetScale(1, 1);
}

void TM3ChipFantom::Destroy() {
    done_ = true;
    if (!c) return;
    c->myFantom = nullptr;
    c->Free();
    c.reset();
}
