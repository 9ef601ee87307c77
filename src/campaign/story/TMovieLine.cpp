/*
 * Scratch lifecycle: UpdateAll adds a scratch whenever the clock passes nextBirth and drops every
 * scratch whose Update returns false, and Draw shows each survivor. Per climbs by PerSpeed each
 * frame step. Alpha rises over Per's first 0.3, holds to 0.7 and falls after that, while each pass
 * of BlinkTime flips BlinkSwitch to hide or show the scratch.
 */
#include "campaign/story/TMovieLine.h"

#include <algorithm>
#include <cmath>

#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

TMovieLine TMovieLine::Born() {
    RandomStream& r = Random::Cosmetic();
    TMovieLine line;
    line.n = r.Int(0, 1);
    line.x = static_cast<float>(r.Int(static_cast<int>(kLeft), static_cast<int>(kRight)));
    // It drifts without leaving the screen: a scratch cut by the edge would look like a
    // fault of the frame rather than of the film.
    line.MoveDist = std::clamp(static_cast<float>(r.Int(-96, 96)), kLeft - line.x, kRight - line.x);
    // At a frame step of 1 a scratch lives about 25 to 67 frames.
    line.PerSpeed = r.Float(0.015f, 0.04f);
    line.BlinkTime = GameTimeNow() + r.Int(1, 4) * 75;
    return line;
}

bool TMovieLine::Update() {
    if (Per >= 1) return false;
    const int64_t now = GameTimeNow();
    if (now > BlinkTime) {
        RandomStream& r = Random::Cosmetic();
        // After this flip, a hidden stretch lasts 275 to 575 ms and a visible one 200 to 350 ms.
        BlinkTime = now + (BlinkSwitch ? r.Int(1, 4) * 50 + 150 : r.Int(1, 5) * 75 + 200);
        BlinkSwitch = 1 - BlinkSwitch;
    }
    Per = std::min(1.0f, Per + PerSpeed * Delta);
    if (Per < 0.3f)
        Alpha = Per / 0.3f;
    else if (Per <= 0.7f)
        Alpha = 1;
    else
        Alpha = 1 - (Per - 0.7f) / 0.3f;
    return true;
}

void TMovieLine::Draw(const std::array<std::shared_ptr<Image>, 2>& pictures) const {
    if (BlinkSwitch || !pictures[n]) return;
    Graphics::SetAlpha(Alpha);
    Graphics::DrawImage(*pictures[n], std::round(x + MoveDist * Per) - 8, 0);
}

void TMovieLine::UpdateAll(std::vector<TMovieLine>& lines, int64_t& nextBirth) {
    const int64_t now = GameTimeNow();
    if (now > nextBirth) {
        nextBirth = now + Random::Cosmetic().Int(250, 300);
        lines.push_back(Born());
    }
    // Update runs on every scratch each frame, and spent ones are removed in that same frame.
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](TMovieLine& l) { return !l.Update(); }),
                lines.end());
}
