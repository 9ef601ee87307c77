/*
 * Moves each chip that left the board under fixed gravity with a random sideways drift, bouncing
 * it off the bottom of the screen and fading it after a slow bounce. TM3DropList owns the drops,
 * updates them by index and sweeps the ended ones after the walk. Ending frees the chip only while
 * it still has a kind, and an ended drop returns false from update and draws nothing.
 */
#include "match3/TM3Drop.h"

#include <algorithm>

#include "core/FrameStep.h"
#include "core/RandomStream.h"
#include "core/ScreenGeometry.h"
#include "match3/TM3Chip.h"
#include "match3/TM3Data.h"
#include "match3/TM3Host.h"
#include "platform/Graphics.h"
#include "resources/TImg.h"

namespace {
constexpr float kGravity = 0.2f;
constexpr float kDropMaxSpeed = 18.0f;
constexpr float kDropFadeSpeed = 0.05f;
constexpr int kSparkMs = 25;
// A bounce slower than this is the last: the drop fades out.
constexpr float kLastBounceSpeed = 4.0f;
}  // namespace

TM3Drop::TM3Drop(std::shared_ptr<TM3Chip> chip, float x0, float y0) : x(x0), y(y0), chip_(std::move(chip)) {
    RandomStream& rnd = Random::Cosmetic();
    // Sideways drift of 0.5 to 2 per step, to the left or the right with even odds.
    ax = rnd.Float(0.5f, 2.0f);
    if (rnd.Int(0, 1)) ax = -ax;
}

void TM3Drop::End() {
    if (ended_) return;
    ended_ = true;
    // Free only a chip that is still ours to free.
    if (chip_ && chip_->cd) chip_->Free();
    chip_.reset();
}

void TM3Drop::Repulse() {
    RandomStream& rnd = Random::Cosmetic();
    isRotating = true;
    RotSpeed = rnd.Float(1, 2);
    if (rnd.Int(0, 1)) RotSpeed = -RotSpeed;
    // The test reads the downward speed before it is reversed: hitting at 3.9 sets the fade target
    // to 0, while hitting at 10 sends the drop back up at 5.
    if (speed < kLastBounceSpeed) dAlpha = 0;
    // Each bounce halves the speed, so a drop hitting at the cap of 18 rises at 9, comes back at
    // roughly 9, rises at 4.5, and fades after the hit that follows.
    speed = -speed * 0.5f;
}

bool TM3Drop::update(int64_t now, TM3Host* host) {
    if (ended_) return false;
    const float before = Alpha;
    Alpha = Approach(Alpha, dAlpha, kDropFadeSpeed, -1);
    // Only a fade that has just arrived at a lower target ends the drop; while dAlpha stays 1
    // nothing ends here.
    if (before > dAlpha && Alpha == dAlpha) {
        End();
        return false;
    }
    x += ax * Delta;
    y += speed * Delta;
    speed += kGravity * Delta;
    // Sparks come only while the drop is mostly opaque, at most one per 25 ms of game time,
    // scattered within 8 pixels of it.
    if (Alpha >= 0.75f && now >= PartTime && host) {
        PartTime = now + kSparkMs;
        RandomStream& rnd = Random::Cosmetic();
        host->DropSpark(x + rnd.Float(-8, 8), y + rnd.Float(-8, 8), rnd.Int(0, 100));
    }
    if (isRotating) rot += RotSpeed * Delta;
    // The cap is applied after the move, so the move of the next step uses a speed of at most 18.
    speed = std::min(speed, kDropMaxSpeed);
    // A chip with no kind was freed elsewhere; End then leaves it alone.
    if (!chip_ || !chip_->cd) {
        End();
        return false;
    }
    TImg* frame = chip_->cd->GetGFX(0);
    const float h = frame ? ImgHeight(*frame) : 0.0f;
    // A bounce happens only while moving down and once the drop is a whole picture height below
    // the screen, so it leaves view before rebounding.
    if (speed > 0 && y > static_cast<float>(ScreenGeometry::kHeight) + h) Repulse();
    return true;
}

void TM3Drop::draw() const {
    if (ended_ || !chip_ || !chip_->cd) return;
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(rot);
    Graphics::SetColor(255, 255, 255);
    Graphics::SetAlpha(Alpha);
    chip_->cd->DrawGFX(x, y, 0);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(1);
}

void TM3DropList::Add(std::shared_ptr<TM3Chip> chip, float x, float y, TM3Host* host, int64_t now) {
    if (!chip) return;
    auto drop = std::make_unique<TM3Drop>(std::move(chip), x, y);
    // One immediate update means the drop has already moved, and may have sparked, before it is
    // first drawn.
    drop->update(now, host);
    drops_.push_back(std::move(drop));
}

void TM3DropList::Update(int64_t now, TM3Host* host) {
    // By index: a drop's update may reach the host, which may add drops to this list.
    for (size_t i = 0; i < drops_.size(); ++i) drops_[i]->update(now, host);
    Sweep();
}

void TM3DropList::Draw() const {
    for (const auto& d : drops_) d->draw();
}

void TM3DropList::Sweep() {
    // Removing after the walk keeps valid the indices that the Update loop relies on.
    drops_.erase(std::remove_if(drops_.begin(), drops_.end(), [](const auto& d) { return d->Ended(); }),
                 drops_.end());
}
