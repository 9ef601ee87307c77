/*
 * Runs the chant after a purchase. Start sets the chant's end time and sends the music target to
 * 0. Each Update ends the chant when its time has passed, moves Alpha toward dAlpha, moves the
 * notes and adds new ones from the source point. Draw paints the glow particles first and the
 * tinted notes on top. Destroy restores the music and calls OnEnd once per chant, while Prepare
 * returns to idle without calling it. The note pictures are shared statics loaded by Setup; a note
 * whose picture is missing is not drawn.
 */
#include "campaign/shop/TAuroraEffect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "audio/GlobalSnd.h"
#include "audio/SoundEvents.h"
#include "core/Curves.h"
#include "core/FrameStep.h"
#include "core/GameClock.h"
#include "core/RandomStream.h"
#include "datafiles/GlobalVars.h"
#include "effects/ParticleRecipes.h"
#include "effects/TParticlePackage.h"
#include "platform/AppDirs.h"
#include "platform/Graphics.h"
#include "platform/Image.h"

namespace {
constexpr float kAlphaSpeed = 0.02f;
// The time before a chant's end during which isUpgradeEffectAvailable reports 0.
constexpr int kChantFadeMs = 4000;
// Notes are tinted deep gold (the particle pictures are white) and drawn larger, so they
// read against a bright sky; their glows stay faint so that they do not pool into a blob
// where the notes set off.
constexpr int kNoteR = 214, kNoteG = 150, kNoteB = 30;
constexpr float kNoteScale = 1.4f, kGlowStrength = 0.5f, kGlowFrom = 0.12f;

// A function-local static, so every effect shares one set of pictures and it exists from first
// use.
std::array<std::shared_ptr<Image>, 3>& NotePictures() {
    static std::array<std::shared_ptr<Image>, 3> notes;
    return notes;
}
}  // namespace

// ---------------------------------------------------------------- notes

TAuroraTune TAuroraTune::Rising(int sx, int sy) {
    RandomStream& r = Random::Cosmetic();
    TAuroraTune t;
    // The angle is 310 to 360 degrees, so cos is positive and sin is negative: the note goes right
    // and up. For example, 330 degrees with d 150 gives x2 = x1 + 129 (truncated from 129.9) and
    // y2 = y1 - 75.
    const float a = static_cast<float>(270 + r.Int(40, 90)) * Curves::kDegToRad;
    const float d = static_cast<float>(r.Int(130, 180));
    t.x1 = static_cast<float>(sx);
    t.y1 = static_cast<float>(sy);
    t.x2 = std::trunc(t.x1 + d * std::cos(a));
    t.y2 = std::trunc(t.y1 + d * std::sin(a));
    t.mx1 = std::trunc(t.x1 + (t.x2 - t.x1) * 0.33f);
    t.mx2 = std::trunc(t.x1 + (t.x2 - t.x1) * 0.66f);
    // The x control points sit at a third and two thirds of the way, while the y control points
    // sit at the middle, 32 up and 32 down. This bends the path into an S.
    t.my1 = std::trunc(t.y1 + (t.y2 - t.y1) * 0.5f - 32);
    t.my2 = std::trunc(t.y1 + (t.y2 - t.y1) * 0.5f + 32);
    t.x = t.x1;
    t.y = t.y1;
    // Per grows by Speed * Delta on each update, so at Delta 1 a note takes 100 to 200 updates to
    // arrive.
    t.Speed = r.Float(0.005f, 0.01f);
    t.n = r.Int(0, 2);
    return t;
}

float TAuroraTune::AlphaAt(float per) {
    // For example, Per 0.1 gives alpha 0.5, Per 0.5 gives 1, and Per 0.9 gives 0.5.
    if (per < 0.2f) return per / 0.2f;
    if (per < 0.8f) return 1;
    return 1 - (per - 0.8f) / 0.2f;
}

bool TAuroraTune::Update(int64_t now, TParticlePackage* glows) {
    // The min clamp makes Per reach exactly 1. The note is placed at its end point with an alpha
    // near 0 and reports done on the following update.
    if (Per == 1) return false;
    Per = std::min(1.0f, Per + Speed * Delta);
    Alpha = AlphaAt(Per);
    x = Curves::Cubic(x1, mx1, mx2, x2, Per);
    y = Curves::Cubic(y1, my1, my2, y2, Per);
    // Glows start only after 12% of the way. From then on each note drops one every 80 to 160 ms,
    // moved up to 8 units either way.
    if (now > DropTime && Per > kGlowFrom) {
        RandomStream& r = Random::Cosmetic();
        DropTime = now + r.Int(80, 160);
        if (glows) GlowYellow(static_cast<int>(x + r.Int(-8, 8)), static_cast<int>(y + r.Int(-8, 8)), glows);
    }
    return true;
}

// ---------------------------------------------------------------- the chant

TAuroraEffect::TAuroraEffect() : glows_(std::make_unique<TParticlePackage>(1000)) {}
TAuroraEffect::~TAuroraEffect() = default;

void TAuroraEffect::Setup() {
    for (int i = 0; i < 3; ++i) {
        auto& note = NotePictures()[static_cast<size_t>(i)];
        if (note) continue;
        note =
            Image::Load(AppDirs::BaseDir() + "gfx/effects/particles/Note" + std::to_string(i + 1) + ".png");
        if (note) note->MidHandle();
    }
}

void TAuroraEffect::Prepare() {
    Notes.clear();
    if (glows_) glows_->Clear();
    Alpha = dAlpha = 0;
    WaitTime = 0;
    // Brings the music back only if it was at 0, leaving any other target alone.
    if (GlobalSnd::MusicFactorTarget == 0) GlobalSnd::MusicFactorTarget = 1;
}

void TAuroraEffect::Start(int upgradeId) {
    dAlpha = 1;
    UpgradeId = upgradeId;
    // A second Start only moves the end time; the notes and Alpha carry on.
    WaitTime = GameTimeNow() + Tuning::AuroraChantTime;
    Sfx::AuroraStarts();
    GlobalSnd::MusicFactorTarget = 0;
}

void TAuroraEffect::Destroy() {
    WaitTime = 0;
    dAlpha = 0;
    GlobalSnd::MusicFactorTarget = 1;
    // WaitTime is zeroed before OnEnd is called, so the next Update does not call Destroy again.
    if (OnEnd) OnEnd(UpgradeId);
}

int TAuroraEffect::isUpgradeEffectAvailable() const {
    const int64_t left = WaitTime - GameTimeNow();
    // Example: with 2500 ms left the result is 0. When idle or after the end, WaitTime is 0, so
    // left is negative and the result is 1.
    return left > 0 && left < kChantFadeMs ? 0 : 1;
}

void TAuroraEffect::Update() {
    const int64_t now = GameTimeNow();
    if (WaitTime != 0 && now > WaitTime) Destroy();
    // While the chant runs, the music target is forced back to 0 every frame.
    if (dAlpha == 1) GlobalSnd::MusicFactorTarget = 0;
    Alpha = Approach(Alpha, dAlpha, kAlphaSpeed, -1);
    // Finished notes are removed in place. The remaining notes keep moving after the chant ends,
    // so those in the air complete their paths.
    std::erase_if(Notes, [&](TAuroraTune& t) { return !t.Update(now, glows_.get()); });
    if (Alpha > 0) UpdateMusicNotes(now);
}

void TAuroraEffect::UpdateMusicNotes(int64_t now) {
    // New notes only while the chant plays; those in the air finish their way.
    if (dAlpha != 1 || now <= MusicTime) return;
    RandomStream& r = Random::Cosmetic();
    // A new note appears every 500 to 1000 ms, starting up to 20 units right of the source and 17
    // below it.
    MusicTime = now + 500 + r.Int(0, 500);
    Notes.push_back(
        TAuroraTune::Rising(static_cast<int>(x + r.Int(0, 20)), static_cast<int>(y + r.Int(0, 17))));
}

void TAuroraEffect::Draw() const {
    if (Alpha <= 0 && Notes.empty()) return;
    Graphics::SetScale(1, 1);
    Graphics::SetRotation(0);
    Graphics::SetAlpha(1);
    Graphics::SetColor(255, 255, 255);
    if (glows_) {
        // The glow strength never drops below 0.35 of kGlowStrength, so glows left by notes still
        // in the air stay visible while Alpha fades.
        glows_->PackageAlpha = kGlowStrength * std::max(Alpha, 0.35f);
        glows_->draw();
    }
    Graphics::SetBlend(Blend::Alpha);
    Graphics::SetColor(kNoteR, kNoteG, kNoteB);
    Graphics::SetScale(kNoteScale, kNoteScale);
    for (const TAuroraTune& t : Notes) {
        const auto& pic = NotePictures()[static_cast<size_t>(std::clamp(t.n, 0, 2))];
        if (!pic) continue;
        Graphics::SetAlpha(t.Alpha);
        Graphics::DrawImage(*pic, t.x, t.y);
    }
    // Resets scale, alpha and colour so that later drawing is not enlarged or tinted.
    Graphics::SetScale(1, 1);
    Graphics::SetAlpha(1);
    Graphics::SetColor(255, 255, 255);
}
