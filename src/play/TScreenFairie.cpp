/*
 * Drives the dust specks from static lists. DrawAll spawns one when the game clock passes
 * gNextFairyTime, then has each fairy update and draw, and last drops the finished ones. Updating
 * advances Per, follows the leg's curve and sets alpha and scale. Each leg is a cubic curve from
 * (x1, y1) to (x2, y2), bent by two points that Randomize picks, and Life counts the legs still to
 * come. A fairy whose dust picture is absent still moves but is not drawn.
 */
#include "play/TScreenFairie.h"

#include <algorithm>

#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "core/ScreenGeometry.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"
#include "resources/ImageCache.h"

namespace {
using Curves::CosDeg;
using Curves::SinDeg;

constexpr size_t kMaxFairies = 3;
constexpr float kPeakAlpha = 0.5f;
// Zero lets the first DrawAll after start or Clear spawn at once, as long as the clock reads above
// zero.
int64_t gNextFairyTime = 0;

RandomStream& FairyStream() {
    return Random::Cosmetic();
}
}  // namespace

std::vector<std::unique_ptr<TScreenFairie>>& TScreenFairie::Fairies() {
    static std::vector<std::unique_ptr<TScreenFairie>> fairies;
    return fairies;
}

std::vector<std::shared_ptr<Image>>& TScreenFairie::DustImages() {
    static std::vector<std::shared_ptr<Image>> images;
    return images;
}

void TScreenFairie::Clear() {
    Fairies().clear();
    gNextFairyTime = 0;
}

void TScreenFairie::AddNew() {
    if (Fairies().size() >= kMaxFairies) return;
    auto f = std::make_unique<TScreenFairie>();
    f->x = static_cast<float>(FairyStream().Int(-ScreenGeometry::kWideOffset,
                                                ScreenGeometry::kWidth + ScreenGeometry::kWideOffset));
    f->y = static_cast<float>(FairyStream().Int(0, ScreenGeometry::kHeight));
    // A fairy flies Life + 1 legs: with Life 2, Randomize runs again as each of the first two legs
    // ends, and the end of the third leg finishes it.
    f->Life = f->MaxLife = FairyStream().Int(1, 3);
    f->Randomize();
    f->n = 0;
    Fairies().push_back(std::move(f));
}

void TScreenFairie::DrawAll() {
    const int64_t now = GameTimeNow();
    if (now > gNextFairyTime) {
        gNextFairyTime = now + FairyStream().Int(8000, 12000);
        AddNew();
    }
    for (auto& f : Fairies()) {
        f->Update();
        f->Draw();
    }
    // Erased after the loop so it does not disturb the iteration; a finished fairy is still drawn
    // that frame, at alpha 0, since Per is held at 1.
    std::erase_if(Fairies(), [](const std::unique_ptr<TScreenFairie>& f) { return f->finished; });
}

void TScreenFairie::Randomize() {
    x1 = x, y1 = y;
    x2 = x >= ScreenGeometry::kCentreX ? x - static_cast<float>(FairyStream().Int(0, 512))
                                       : x + static_cast<float>(FairyStream().Int(0, 512));
    y2 = y >= ScreenGeometry::kCentreY ? y - static_cast<float>(FairyStream().Int(0, 384))
                                       : y + static_cast<float>(FairyStream().Int(0, 384));
    // Bends sit 20–35 % and 70–80 % along the straight line, pushed 128–300 along +x (t 0) or +y
    // (t 90). Example: x1 100, x2 400, f1 0.25, d1 200, t1 90 give mx1 175, with my1 200 greater
    // than the line's y there.
    const auto d1 = static_cast<float>(FairyStream().Int(128, 300)),
               d2 = static_cast<float>(FairyStream().Int(128, 300));
    const float t1 = 90.0f - 90.0f * static_cast<float>(FairyStream().Int(0, 1));
    const float t2 = 90.0f - 90.0f * static_cast<float>(FairyStream().Int(0, 1));
    const float f1 = FairyStream().Float(0.2f, 0.35f), f2 = FairyStream().Float(0.7f, 0.8f);
    mx1 = x1 + f1 * (x2 - x1) + d1 * CosDeg(t1);
    my1 = y1 + f1 * (y2 - y1) + d1 * SinDeg(t1);
    mx2 = x1 + f2 * (x2 - x1) + d2 * CosDeg(t2);
    my2 = y1 + f2 * (y2 - y1) + d2 * SinDeg(t2);
    Per = 0;
    Speed = FairyStream().Float(0.00075f, 0.0012f);
    ScaleSpec = FairyStream().Float(0.1f, 0.3f);
}

void TScreenFairie::Update() {
    UpdatePer();
    UpdateRoute();
    UpdateProps();
}

void TScreenFairie::UpdatePer() {
    // A leg lasts 1/Speed units of Delta, about 833 to 1333; the overshoot past 1 is dropped when
    // the next leg starts.
    Per += Speed * Delta;
    if (Per <= 1) return;
    if (Life > 0) {
        Randomize();
        --Life;
        Per = 0;
    } else {
        Per = 1;
        finished = true;
    }
}

void TScreenFairie::UpdateRoute() {
    // The sine eases the flight to a stop at the leg's end; Per 0.5 gives b ≈ 0.71.
    const float b = SinDeg(90 * Per);
    x = Curves::Cubic(x1, mx1, mx2, x2, b);
    y = Curves::Cubic(y1, my1, my2, y2, b);
}

void TScreenFairie::UpdateProps() {
    // Alpha climbs over the first fifth of the leg and falls over the last; Per 0.1 gives 0.25.
    if (Per < 0.2f)
        Alpha = kPeakAlpha * Per / 0.2f;
    else if (Per > 0.8f)
        Alpha = kPeakAlpha * (1 - (Per - 0.8f) / 0.2f);
    else
        Alpha = kPeakAlpha;
    // With ScaleSpec 0.2 the scale goes 0.95, then 0.75 at mid-leg, then 0.55.
    Scale = 0.75f + CosDeg(180 * Per) * ScaleSpec;
}

void TScreenFairie::Draw() {
    if (n < 0 || static_cast<size_t>(n) >= DustImages().size() || !DustImages()[static_cast<size_t>(n)])
        return;
    Graphics::SetColor(255, 255, 255);
    Graphics::SetBlend(Blend::Light);
    Graphics::SetScale(Scale, Scale);
    Graphics::SetAlpha(Alpha);
    Graphics::SetRotation(0);
    Graphics::DrawImage(*DustImages()[static_cast<size_t>(n)], x, y);
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
}

void TFairiesLoader::OnSetup() {
    auto& images = TScreenFairie::DustImages();
    // Cleared so a second setup does not append; a failed picture is still pushed as null, keeping
    // DustN at index N−1, and Draw skips it.
    images.clear();
    for (int i = 1; i <= 3; ++i) {
        auto img =
            ImageCache::Get(AppDirs::BaseDir() + "gfx/effects/Fairie/Dust" + std::to_string(i) + ".png", 6);
        if (img) img->MidHandle();
        images.push_back(img);
    }
}
